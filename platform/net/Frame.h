#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace net {

inline constexpr std::size_t MAX_REQUEST_SIZE = 1U << 20U;
inline constexpr std::size_t MAX_REPLY_SIZE = 8U << 20U;

/// One message behind its length, ready for the wire. Any number of connections can send the same one.
using Frame = std::shared_ptr<const std::string>;

Frame makeFrame(std::string_view message);

/// Cuts a stream of bytes into messages. It holds only what has arrived, whatever a length promises.
class FrameReader {
public:
    explicit FrameReader(std::size_t maxSize) : _maxSize(maxSize) {}

    void feed(std::string_view bytes);
    /// Whether next() would give a message.
    bool hasMessage() const;
    /// The next whole message; it stays valid until the reader is used again.
    std::optional<std::string_view> next();
    /// A frame is too large. Nothing more comes out.
    bool isBroken() const;
    /// The memory that it takes for bytes that have not been taken as messages; 0 when it has none.
    std::size_t held() const { return _taken == _buffer.size() ? 0 : _buffer.capacity(); }
    /// Gives back the memory of the messages that have been taken.
    void compact();

private:
    std::string_view waiting() const { return std::string_view(_buffer).substr(_taken); }

    std::size_t _maxSize;
    std::string _buffer;
    std::size_t _taken = 0;
};

} // namespace net
