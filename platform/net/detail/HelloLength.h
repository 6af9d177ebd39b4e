#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace net::detail {

/// No client sends a longer first TLS message: the game's is under 2 KiB.
inline constexpr std::size_t MAX_HELLO_SIZE = std::size_t{16} << 10U;

/// Follows the bytes that a TLS client sends first, through as many records as it takes, as far as the length that
/// its first handshake message announces, which a TLS library makes room for as soon as it has read it. It keeps a
/// few bytes of state, whatever it is fed.
class HelloLength {
public:
    /// The bytes in the order they came; those after the length are not looked at.
    void feed(std::string_view bytes);
    /// Once the first handshake message's header has come whole.
    std::optional<std::size_t> announced() const { return _announced; }

private:
    static constexpr std::size_t RECORD_HEADER_SIZE = 5;
    static constexpr std::size_t MESSAGE_HEADER_SIZE = 4;

    void take(std::uint8_t byte);

    std::array<std::uint8_t, RECORD_HEADER_SIZE> _record{};
    std::size_t _recordHeaderBytes = 0;
    /// Of the record's body.
    std::size_t _recordLeft = 0;
    bool _isHandshake = false;
    std::array<std::uint8_t, MESSAGE_HEADER_SIZE> _message{};
    std::size_t _messageHeaderBytes = 0;
    std::optional<std::size_t> _announced;
};

} // namespace net::detail
