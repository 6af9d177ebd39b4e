#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace net::detail {

/// No client sends a longer hello: the game's is under 2 KiB.
inline constexpr std::size_t MAX_HELLO_SIZE = std::size_t{16} << 10U;

/// Follows the handshake messages that a TLS client sends in the clear, across as many records as they take, and the
/// length that each announces, which a TLS library makes room for as soon as it has read it. In TLS 1.3 these are its
/// hello and, if the server asks again, its second hello. It keeps a few bytes of state, whatever it is fed.
class HelloLength {
public:
    /// What the handshake records carry, in the order it came; nothing is looked at once a message is too long.
    void feed(std::string_view bytes);
    /// The length that a message announced, once that was more than MAX_HELLO_SIZE.
    std::optional<std::size_t> tooLong() const { return _tooLong; }

private:
    static constexpr std::size_t HEADER_SIZE = 4;

    std::array<std::uint8_t, HEADER_SIZE> _header{};
    std::size_t _headerBytes = 0;
    /// Of the message's body.
    std::size_t _bodyLeft = 0;
    std::optional<std::size_t> _tooLong;
};

} // namespace net::detail
