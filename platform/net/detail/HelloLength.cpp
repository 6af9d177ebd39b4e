#include "platform/net/detail/HelloLength.h"

#include <algorithm>

namespace net::detail {

void HelloLength::feed(std::string_view bytes) {
    while (!bytes.empty() && !_tooLong) {
        // The body is the library's to read; only the length matters here.
        if (_bodyLeft > 0) {
            const std::size_t skipped = std::min(_bodyLeft, bytes.size());
            _bodyLeft -= skipped;
            bytes.remove_prefix(skipped);
            continue;
        }
        _header.at(_headerBytes++) = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        if (_headerBytes < HEADER_SIZE)
            continue;
        _headerBytes = 0;
        // After the message's type, three bytes of length.
        _bodyLeft = std::size_t{_header[1]} << 16U | std::size_t{_header[2]} << 8U | _header[3];
        if (_bodyLeft > MAX_HELLO_SIZE)
            _tooLong = _bodyLeft;
    }
}

} // namespace net::detail
