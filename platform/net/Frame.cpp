#include "platform/net/Frame.h"

#include <algorithm>

namespace net {
namespace {

constexpr std::size_t LENGTH_SIZE = 4;

/// Of the first frame, once its length has arrived.
std::optional<std::size_t> sizeOfFirst(std::string_view bytes) {
    if (bytes.size() < LENGTH_SIZE)
        return std::nullopt;
    std::size_t size = 0;
    for (const char byte : bytes.substr(0, LENGTH_SIZE))
        size = size << 8U | static_cast<unsigned char>(byte);
    return size;
}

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
    const std::string_view kept = waiting();
    const std::size_t needed = kept.size() + bytes.size();
    if (_taken == 0 && needed <= _buffer.capacity()) {
        _buffer += bytes;
        return;
    }
    // What has been taken gives its room back. The room grows as a string's would, but not past the frame that is
    // coming in, so that what is held stays close to what has arrived.
    std::size_t room = _taken > 0 ? needed : std::max(needed, 2 * _buffer.capacity());
    std::string head(kept.substr(0, LENGTH_SIZE));
    head += bytes.substr(0, LENGTH_SIZE - head.size());
    if (const auto size = sizeOfFirst(head))
        room = std::max(needed, std::min(room, LENGTH_SIZE + *size));
    std::string buffer;
    buffer.reserve(room);
    buffer.append(kept).append(bytes);
    _buffer = std::move(buffer);
    _taken = 0;
}

bool FrameReader::hasMessage() const {
    const std::optional<std::size_t> size = sizeOfFirst(waiting());
    return size && *size <= _maxSize && waiting().size() >= LENGTH_SIZE + *size;
}

std::optional<std::string_view> FrameReader::next() {
    if (_taken == _buffer.size()) {
        // An idle connection does not keep the room that its last picture took.
        std::string().swap(_buffer);
        _taken = 0;
    }
    if (!hasMessage())
        return std::nullopt;
    const std::string_view message = waiting().substr(LENGTH_SIZE, *sizeOfFirst(waiting()));
    _taken += LENGTH_SIZE + message.size();
    return message;
}

bool FrameReader::isBroken() const {
    const std::optional<std::size_t> size = sizeOfFirst(waiting());
    return size && *size > _maxSize;
}

void FrameReader::compact() {
    std::string(waiting()).swap(_buffer);
    _taken = 0;
}

} // namespace net
