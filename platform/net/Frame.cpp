#include "platform/net/Frame.h"

namespace net {
namespace {

constexpr std::size_t LENGTH_SIZE = 4;

} // namespace

Frame makeFrame(std::string_view message) {
    std::string frame;
    frame.reserve(LENGTH_SIZE + message.size());
    for (std::size_t byte = LENGTH_SIZE; byte-- > 0;)
        frame += static_cast<char>(message.size() >> (8 * byte));
    frame += message;
    return std::make_shared<const std::string>(std::move(frame));
}

void FrameReader::feed(std::string_view bytes) {
    _buffer.erase(0, _taken);
    _taken = 0;
    _buffer += bytes;
}

std::optional<std::string_view> FrameReader::next() {
    if (_taken == _buffer.size()) {
        // An idle connection does not keep the room that its last picture took.
        std::string().swap(_buffer);
        _taken = 0;
    }
    const std::string_view waiting = std::string_view(_buffer).substr(_taken);
    if (waiting.size() < LENGTH_SIZE)
        return std::nullopt;

    std::size_t size = 0;
    for (const char byte : waiting.substr(0, LENGTH_SIZE))
        size = size << 8U | static_cast<unsigned char>(byte);
    _broken = size > _maxSize;
    if (_broken || waiting.size() < LENGTH_SIZE + size)
        return std::nullopt;
    _taken += LENGTH_SIZE + size;
    return waiting.substr(LENGTH_SIZE, size);
}

} // namespace net
