/*
 * Turns a small subset of HTML into runs of formatted text, and escapes plain text for it. The
 * parser walks the input once, taking either a tag or a stretch of text at each step. Tags push
 * and pop a stack of open elements, each holding its complete format and link, and text goes into
 * a run with the format of the innermost one. Malformed input is kept as text rather than
 * reported.
 */
#include "platform/ui/text/Html.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <array>

namespace ui {
namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;
constexpr std::string_view BLANKS = " \t\r\n";
/// Deeper elements are ignored, which keeps the search for a closing tag's partner short.
constexpr std::size_t MAX_DEPTH = 32;

struct Entity {
    std::string_view name;
    char character;
};
constexpr std::array<Entity, 5> ENTITIES{
    {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};

// Goes through the input once and never reads its own output again, so "&amp;lt;" becomes "&lt;"
// and not "<".
std::string unescape(std::string_view html) {
    std::string text;
    while (!html.empty()) {
        const auto* entity = std::ranges::find_if(ENTITIES, [&](const Entity& e) { return html.starts_with(e.name); });
        const bool found = entity != ENTITIES.end();
        text += found ? entity->character : html.front();
        html.remove_prefix(found ? entity->name.size() : 1);
    }
    return text;
}

/// The length of the tag that `html` starts with, brackets included; 0 when it starts with none.
std::size_t tagLength(std::string_view html) {
    const std::size_t nameStart = html.starts_with("</") ? 2 : 1;
    if (!html.starts_with('<') || html.size() <= nameStart)
        return 0;
    const char first = html[nameStart];
    if ((first < 'a' || first > 'z') && (first < 'A' || first > 'Z'))
        return 0;
    // Another '<' before the '>' means that this one opens no tag: in "<a <b>" the first part is
    // text and "<b>" is the tag. A '>' inside a quoted value ends the tag as well.
    const std::size_t end = html.find_first_of("<>", 1);
    return end != NOT_FOUND && html[end] == '>' ? end + 1 : 0;
}

/// The value of a quoted attribute, or empty.
std::string attribute(std::string_view tag, std::string_view name) {
    // Goes from one quoted value to the next, so a name inside another value is not mistaken for
    // an attribute. In `a title="href" href='x'` the first value belongs to "title" and is
    // skipped, and the second yields "x". `name` must be given in lower case.
    for (std::size_t open = tag.find_first_of("'\""); open != NOT_FOUND; open = tag.find_first_of("'\"")) {
        const std::size_t close = tag.find(tag[open], open + 1);
        if (close == NOT_FOUND)
            break;
        const std::string_view before = tag.substr(0, tag.find_last_not_of(" =", open - 1) + 1);
        if (base::toLower(before.substr(before.find_last_of(BLANKS) + 1)) == name)
            return unescape(tag.substr(open + 1, close - open - 1));
        tag.remove_prefix(close + 1);
    }
    return {};
}

class Parser {
public:
    Parser(const TextFormat& base, const StyleSheet& styles) : _styles(styles), _open{{"", base, ""}} {}

    std::vector<TextRun> parse(std::string_view html) && {
        while (!html.empty()) {
            std::size_t length = tagLength(html);
            if (length > 0) {
                readTag(html.substr(1, length - 2));
            } else {
                // The search starts at 1 because the first character may be a '<' that opens no
                // tag. This also makes each step take at least one character, so the loop ends.
                length = std::min(html.find('<', 1), html.size());
                append(base::decodeUtf8(unescape(html.substr(0, length))));
            }
            html.remove_prefix(length);
        }
        return std::move(_runs);
    }

private:
    struct Element {
        std::string name;
        TextFormat format;
        std::string href;
    };

    void readTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        tag.remove_prefix(closing ? 1 : 0);
        const std::string name = base::toLower(tag.substr(0, tag.find_first_of(" \t\r\n/")));
        // A closing tag is handled whatever the depth, while an opening one needs room on the
        // stack. The base element counts towards that limit, which leaves 31 nested elements.
        if (closing)
            close(name);
        else if (name == "br")
            append(U"\n");
        else if (!tag.ends_with('/') && _open.size() < MAX_DEPTH)
            open(name, tag);
    }

    void open(const std::string& name, std::string_view tag) {
        // The format and link are copied from the enclosing element, so bold text inside a link
        // still leads to its address.
        Element element{name, _open.back().format, name == "a" ? attribute(tag, "href") : _open.back().href};
        apply(name, element.format);
        // Comes after the element's own rule, so the class wins where both set the same property.
        apply("." + attribute(tag, "class"), element.format);
        _open.push_back(std::move(element));
    }

    void close(const std::string& name) {
        const auto element = std::ranges::find(_open.rbegin(), _open.rend(), name, &Element::name);
        // Also drops elements left open inside: in "<a><b></a>" both end here. A tag without a
        // partner changes nothing. The base element has an empty name, which tagLength() lets no
        // tag have, so the stack never runs empty.
        if (element != _open.rend())
            _open.erase(std::prev(element.base()), _open.end());
    }

    void apply(const std::string& selector, TextFormat& format) const {
        const auto found = _styles.find(selector);
        if (found == _styles.end())
            return;
        const StyleRule& rule = found->second;
        format.family = rule.family.value_or(format.family);
        format.size = rule.size.value_or(format.size);
        format.color = rule.color.value_or(format.color);
        format.align = rule.align.value_or(format.align);
    }

    void append(std::u32string_view text) {
        const Element& element = _open.back();
        // Neighbouring pieces of one format and link share a run, but links to different addresses
        // stay apart even when they look alike.
        if (_runs.empty() || _runs.back().format != element.format || _runs.back().href != element.href)
            _runs.push_back({{}, element.format, element.href});
        _runs.back().text += text;
    }

    const StyleSheet& _styles;
    std::vector<Element> _open;
    std::vector<TextRun> _runs;
};

} // namespace

std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base, const StyleSheet& styles) {
    return Parser(base, styles).parse(html);
}

std::string escapeHtml(std::string_view text) {
    std::string html;
    for (const char character : text) {
        const auto* entity = std::ranges::find(ENTITIES, character, &Entity::character);
        html += entity != ENTITIES.end() ? entity->name : std::string_view(&character, 1);
    }
    return html;
}

} // namespace ui
