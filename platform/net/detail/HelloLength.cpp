#include "platform/net/detail/HelloLength.h"

namespace net::detail {
namespace {

constexpr std::uint8_t HANDSHAKE_RECORD = 22;

std::size_t bigEndian(const std::uint8_t* bytes, std::size_t count) {
    std::size_t value = 0;
    for (std::size_t index = 0; index < count; ++index)
        value = value << 8U | bytes[index];
    return value;
}

} // namespace

void HelloLength::feed(std::string_view bytes) {
    for (std::size_t index = 0; index < bytes.size() && !_announced; ++index)
        take(static_cast<std::uint8_t>(bytes[index]));
}

void HelloLength::take(std::uint8_t byte) {
    if (_recordLeft == 0) {
        _record.at(_recordHeaderBytes++) = byte;
        if (_recordHeaderBytes == RECORD_HEADER_SIZE) {
            _recordHeaderBytes = 0;
            _isHandshake = _record[0] == HANDSHAKE_RECORD;
            _recordLeft = bigEndian(&_record[3], 2);
        }
        return;
    }
    --_recordLeft;
    // Other records, such as alerts, carry none of the message; the library refuses them in its own time.
    if (!_isHandshake)
        return;
    _message.at(_messageHeaderBytes++) = byte;
    if (_messageHeaderBytes == MESSAGE_HEADER_SIZE)
        _announced = bigEndian(&_message[1], 3);
}

} // namespace net::detail
