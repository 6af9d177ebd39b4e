/*
 * Parses XML text into a pugixml tree and turns problems with it into a base::InputError that
 * starts with the source's name. The tree belongs to the reader, so nodes taken from it are valid
 * only while it lives. The source's name is held as a view, so the caller's string must outlive
 * the reader too.
 */
#pragma once

#include "platform/base/Files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <cmath>

namespace display {

/// A parsed document whose errors name their source.
class XmlReader {
public:
    XmlReader(std::string_view text, std::string_view source) : _source(source) {
        if (const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size()); !result)
            fail(fmt::format("broken XML at byte {}: {}", result.offset, result.description()));
    }

    pugi::xml_node root(const char* name) const {
        const pugi::xml_node node = _document.child(name);
        if (!node)
            fail(fmt::format("there is no <{}> element", name));
        return node;
    }

    double number(pugi::xml_node node, const char* attribute, double absent = 0) const {
        constexpr double LARGEST = 1e7;
        const double value = node.attribute(attribute).as_double(absent);
        // The negated test refuses NaN as well, since NaN compares false with everything.
        if (!(std::abs(value) < LARGEST))
            fail(fmt::format("\"{}\" of a <{}> is out of range", attribute, node.name()));
        return value;
    }

    [[noreturn]] void fail(std::string_view problem) const {
        throw base::InputError(fmt::format("{}: {}", _source, problem));
    }

private:
    std::string_view _source;
    pugi::xml_document _document;
};

} // namespace display
