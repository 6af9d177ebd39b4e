#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ui {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    /// A name given to registerFont(). An unknown one gets the first font that was registered.
    std::string family;
    double size = 12;
    std::uint32_t color = 0x000000;
    /// Takes the font registered as the family's name plus "Bold", where there is one.
    bool bold = false;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextFormat&) const = default;
};

/// What an HTML element changes of the format around it.
struct StyleRule {
    std::optional<std::string> family;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<TextAlign> align;

    bool operator==(const StyleRule&) const = default;
};

/// Rules by selector: an element's name ("body", "a") or a class (".small").
using StyleSheet = std::map<std::string, StyleRule, std::less<>>;

/// A stretch of text in one format.
struct TextRun {
    std::u32string text;
    TextFormat format;
    /// The address that the run links to, or empty.
    std::string href;

    bool operator==(const TextRun&) const = default;
};

} // namespace ui
