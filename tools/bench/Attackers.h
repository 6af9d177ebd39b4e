#pragma once

#include "platform/net/Messages.h"
#include "tests/testserver/RawConnection.h"

#include <functional>
#include <list>
#include <memory>

// Clients that misbehave on purpose, from the attackers' addresses: by default 127.0.0.2 to 127.0.0.9.
namespace bench {

/// So that the limit per address is not all that holds.
inline constexpr int ADDRESSES = 8;

/// Where attackers come from: `count` addresses in a row, IPv4 or IPv6, from `first` on.
struct Origins {
    std::string first = "127.0.0.2";
    int count = ADDRESSES;
    /// The index counts above so many bits of the address, a multiple of 8: 0 for addresses in a row, 64 for an IPv6
    /// /64 of its own to each.
    int lowBits = 0;

    /// The address of that index, which goes round all of them.
    std::string at(int index) const;
};

/// Lets this process open enough files for that many attackers, and its own besides.
void allowFiles(int attackers);

/// The attackers' address of that index, which goes round that many of them from 127.0.0.2 on.
std::string attackerAddress(int index, int addresses = ADDRESSES);

using Bytes = std::shared_ptr<const std::string>;

/// The requests, each as a frame, one after the other.
Bytes framed(const std::vector<net::Request>& requests);
/// A greeting, and then the request so many times.
Bytes greetingAnd(const net::Request& request, int count = 1);
/// The same bytes in every round.
std::function<Bytes()> always(Bytes bytes);
/// A sign-up under a new name each time, "intruder1", "intruder2" and so on, whichever attacker sends it.
std::function<Bytes()> newSignups();
/// A length of a mebibyte, then a mebibyte less one byte, with or without a greeting first.
Bytes halfSent(bool greets);
/// The first message of a TLS client, always the same: the server does a handshake's work for each copy.
Bytes clientHello();
/// The header alone of a ClientHello that announces 131,000 bytes.
Bytes clientHelloHeader();
/// A ClientHello that offers groups with no key share, so that the server asks for another...
Bytes clientHelloWithoutKeyShare();
/// ...and the header alone of a second ClientHello that announces 131,000 bytes.
Bytes secondClientHelloHeader();

/// What an attacker sends: its opening, and then what `again` makes, over and over, for `rounds` rounds at most (none:
/// no end).
struct Script {
    Bytes opening;
    std::function<Bytes()> again = nullptr;
    /// Whether it sends `again` once for each message that the server sends, the greeting's among them, or as fast as
    /// the server takes it, reading nothing.
    bool waitsForAnswers = false;
    std::optional<int> rounds;
    /// For one that reads no messages, with `rounds`: whether it stays, once all is sent, until the server has sent it
    /// something, which it drops.
    bool awaitsReply = false;
    /// For one that reads no messages: what it sends once the server has sent it something, which it drops, as a TLS
    /// client answers the server's hello.
    Bytes reply;
};

/// A connection that follows its script as fast as the server lets it.
class Attacker {
public:
    /// Throws std::system_error.
    Attacker(const net::Address& server, const std::string& from, Script script);

    /// Sends what it can at once, and reads what it is meant to read.
    void push();
    /// Whether the server has closed it. What it has sent meanwhile is read and dropped, so only for those that are
    /// sent next to nothing.
    bool isClosed() { return _connection.isClosed(); }
    /// Whether writing or reading has found it closed.
    bool wasClosed() const { return _connection.wasClosed(); }
    /// Whether its script is played to the end: all sent, and with `waitsForAnswers` the last answer read.
    bool isDone() const;
    /// The messages that the server has sent it, when it reads them.
    int answers() const { return _answers; }

private:
    testserver::RawConnection _connection;
    Script _script;
    /// Of the bytes it sends now, the opening or `again`.
    Bytes _sending;
    std::size_t _sent = 0;
    /// Of `again` that are due but have not started.
    int _due = 0;
    int _rounds = 0;
    int _answers = 0;
    bool _hasReplied = false;
};

/// Attackers that keep coming: whenever one is done, or closed by the server, another takes its place, up to a number
/// in all, so that the crowd stays its size. They come from all the origins in turn. Over TLS where the server's
/// address asks for it (see testserver::RawConnection).
class Crowd {
public:
    Crowd(net::Address server, int size, Script script, Origins from = {}, int most = 1'000'000);

    /// Each of them pushes; those that have gone are replaced.
    void push();
    /// Those that have come so far, and those that the server has closed.
    int arrivals() const { return _arrivals; }
    int closed() const { return _closed; }
    /// The answers that they have read, those that have gone included.
    int answers() const;

private:
    void recruit();

    net::Address _server;
    int _size;
    Script _script;
    Origins _from;
    int _most;
    std::list<Attacker> _members;
    int _arrivals = 0;
    int _closed = 0;
    int _goneAnswers = 0;
};

} // namespace bench
