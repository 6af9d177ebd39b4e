#include "platform/net/detail/TlsRecords.h"

#include <algorithm>

namespace net::detail {
namespace {

constexpr std::uint8_t HANDSHAKE_RECORD = 22;

} // namespace

void TlsRecords::feed(std::string_view bytes) {
    while (!bytes.empty()) {
        if (_bodyLeft == 0) {
            _header.at(_headerBytes++) = static_cast<std::uint8_t>(bytes.front());
            bytes.remove_prefix(1);
            if (_headerBytes == HEADER_SIZE) {
                _headerBytes = 0;
                // After the type and the version, two bytes of length.
                _bodyLeft = std::size_t{_header[3]} << 8U | _header[4];
            }
            continue;
        }
        const std::size_t taken = std::min(_bodyLeft, bytes.size());
        // Other records, such as alerts and change_cipher_spec, carry none of the handshake.
        if (_hellos && _header[0] == HANDSHAKE_RECORD)
            _hellos->feed(bytes.substr(0, taken));
        _bodyLeft -= taken;
        bytes.remove_prefix(taken);
    }
}

} // namespace net::detail
