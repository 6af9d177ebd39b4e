#pragma once

#include "platform/ui/text/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// Reads the little HTML that messages use: elements styled by name and class, `<a href>`, `<br>`, and the entities
/// that escapeHtml() writes. White space and newlines are kept. Any input is accepted: unknown elements add nothing
/// but their content, and what is no tag or entity stands for itself.
std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base, const StyleSheet& styles);

/// The HTML that shows `text` as it stands.
std::string escapeHtml(std::string_view text);

} // namespace ui
