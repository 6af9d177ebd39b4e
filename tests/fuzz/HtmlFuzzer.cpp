#include "platform/base/Text.h"
#include "platform/ui/text/Html.h"

#include <cstdint>
#include <cstdlib>

/// Any input parses, and escaped it comes back as itself, unstyled and without a link.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ui::StyleSheet styles{{"a", {.color = 0x000099}}, {".small", {.size = 9}}};
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ui::parseHtml(input, {}, styles);

    const auto runs = ui::parseHtml(ui::escapeHtml(input), {}, styles);
    if (size > 0 && (runs.size() != 1 || runs[0].text != base::decodeUtf8(input) || !runs[0].href.empty()))
        std::abort();
    return 0;
}
