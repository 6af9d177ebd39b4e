#pragma once

#include "platform/net/detail/HelloLength.h"

namespace net::detail {

/// Follows the records that a TLS peer sends as far as their bounds, and while it is asked to, the lengths of the
/// handshake messages in those that come in the clear. It keeps a few bytes of state, whatever it is fed.
class TlsRecords {
public:
    /// The bytes in the order they came.
    void feed(std::string_view bytes);
    /// Whether a record has begun to come, and not all of it has: the library holds what has, and can give none of it.
    bool isMidRecord() const { return _headerBytes > 0 || _bodyLeft > 0; }

    /// From now on, as a server does with its client's while the handshake lasts. All that a TLS 1.3 client sends after
    /// its hellos is encrypted, in records that do not show what they hold, so every handshake record is one in the
    /// clear until then.
    void followHellos() { _hellos.emplace(); }
    void stopFollowingHellos() { _hellos.reset(); }
    /// The length that a handshake message announced, when that was too much: what follows it is not looked at.
    std::optional<std::size_t> refusedHello() const { return _hellos ? _hellos->tooLong() : std::nullopt; }

private:
    static constexpr std::size_t HEADER_SIZE = 5;

    std::array<std::uint8_t, HEADER_SIZE> _header{};
    std::size_t _headerBytes = 0;
    /// Of the record's body.
    std::size_t _bodyLeft = 0;
    std::optional<HelloLength> _hellos;
};

} // namespace net::detail
