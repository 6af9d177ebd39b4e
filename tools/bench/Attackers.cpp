#include "tools/bench/Attackers.h"

#include "platform/net/Codec.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/Tls.h"

#include <arpa/inet.h>
#include <sys/resource.h>

#include <array>
#include <memory>
#include <system_error>
#include <utility>

namespace bench {
namespace {

/// Of `again`, in one push, so that a server that takes all it is sent does not keep the others waiting.
constexpr int ROUNDS_PER_PUSH = 16;
/// Of the answers, in one push.
constexpr int READS_PER_PUSH = 64;

/// Besides the attackers': the players', the pipe's, the standard streams.
constexpr rlim_t SPARE_FILES = 64;

} // namespace

std::string Origins::at(int index) const {
    std::array<unsigned char, sizeof(in6_addr)> bytes{};
    const int family = first.find(':') == std::string::npos ? AF_INET : AF_INET6;
    const std::size_t size = family == AF_INET ? sizeof(in_addr) : bytes.size();
    if (inet_pton(family, first.c_str(), bytes.data()) != 1)
        throw std::invalid_argument(first + " is not an IP address");
    if (lowBits < 0 || lowBits % 8 != 0 || static_cast<std::size_t>(lowBits / 8) >= size)
        throw std::invalid_argument("an address has no index above its lowest " + std::to_string(lowBits) + " bits");
    // Added to the address as a number, from the byte above the low bits.
    auto carry = static_cast<unsigned>(index % count);
    for (std::size_t at = size - static_cast<std::size_t>(lowBits / 8); carry > 0 && at-- > 0; carry >>= 8U) {
        carry += bytes.at(at);
        bytes.at(at) = static_cast<unsigned char>(carry & 0xFFU);
    }
    std::array<char, INET6_ADDRSTRLEN> text{};
    return inet_ntop(family, bytes.data(), text.data(), text.size());
}

void allowFiles(int attackers) {
    const rlim_t count = static_cast<rlim_t>(attackers) + SPARE_FILES;
    if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < count) {
        limit.rlim_cur = std::min(limit.rlim_max, count);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::string attackerAddress(int index, int addresses) {
    return Origins{.count = addresses}.at(index);
}

Bytes framed(const std::vector<net::Request>& requests) {
    std::string bytes;
    for (const net::Request& request : requests)
        bytes += *net::encodeRequest(request);
    return std::make_shared<const std::string>(std::move(bytes));
}

Bytes greetingAnd(const net::Request& request, int count) {
    std::string bytes = *framed({net::Hello{}});
    const net::Frame frame = net::encodeRequest(request);
    for (int sent = 0; sent < count; ++sent)
        bytes += *frame;
    return std::make_shared<const std::string>(std::move(bytes));
}

std::function<Bytes()> always(Bytes bytes) {
    return [bytes = std::move(bytes)] { return bytes; };
}

std::function<Bytes()> newSignups() {
    return [count = std::make_shared<int>(0)] {
        return framed({testserver::samples::signup("intruder" + std::to_string(++*count))});
    };
}

Bytes halfSent(bool greets) {
    std::string frame(4 + net::MAX_REQUEST_SIZE - 1, '\0');
    frame[1] = static_cast<char>(net::MAX_REQUEST_SIZE >> 16U);
    return std::make_shared<const std::string>(greets ? *framed({net::Hello{}}) + frame : frame);
}

Bytes clientHello() {
    return std::make_shared<const std::string>(testserver::clientHello());
}

Bytes clientHelloHeader() {
    return std::make_shared<const std::string>(testserver::clientHelloHeader());
}

Bytes clientHelloWithoutKeyShare() {
    return std::make_shared<const std::string>(testserver::clientHelloWithoutKeyShare());
}

Bytes secondClientHelloHeader() {
    return std::make_shared<const std::string>(testserver::secondClientHelloHeader());
}

Attacker::Attacker(const net::Address& server, const std::string& from, Script script)
    : _connection(server, from), _script(std::move(script)), _sending(_script.opening) {}

void Attacker::push() {
    for (int reads = 0; _script.waitsForAnswers && reads < READS_PER_PUSH && _connection.nextMessage(); ++reads) {
        ++_answers;
        ++_due;
    }
    if (_script.reply && !_sending && _connection.received() > 0 && !std::exchange(_hasReplied, true)) {
        _sending = _script.reply;
        _sent = 0;
    }
    for (int rounds = 0; rounds <= ROUNDS_PER_PUSH; ++rounds) {
        if (!_sending) {
            if (!_script.again || (_script.rounds && _rounds == *_script.rounds) ||
                (_script.waitsForAnswers && _due == 0))
                return;
            _due -= _script.waitsForAnswers ? 1 : 0;
            _sending = _script.again();
            _sent = 0;
            ++_rounds;
        }
        _sent += _connection.write(std::string_view(*_sending).substr(_sent));
        if (_sent < _sending->size())
            return;
        _sending = nullptr;
    }
}

bool Attacker::isDone() const {
    const bool sentAll = !_sending && _script.rounds && _rounds == *_script.rounds;
    if (_script.waitsForAnswers)
        return sentAll && _answers > _rounds;
    return sentAll && (!_script.awaitsReply || _connection.received() > 0);
}

Crowd::Crowd(net::Address server, int size, Script script, Origins from, int most)
    : _server(std::move(server)), _size(size), _script(std::move(script)), _from(std::move(from)), _most(most) {
    recruit();
}

void Crowd::push() {
    for (auto member = _members.begin(); member != _members.end();) {
        member->push();
        const bool isDone = member->isDone();
        // Reading finds a closed connection; those that read their answers have found it already.
        if (isDone || (_script.waitsForAnswers ? member->wasClosed() : member->isClosed())) {
            _closed += isDone ? 0 : 1;
            _goneAnswers += member->answers();
            member = _members.erase(member);
        } else {
            ++member;
        }
    }
    recruit();
}

int Crowd::answers() const {
    int answers = _goneAnswers;
    for (const Attacker& member : _members)
        answers += member.answers();
    return answers;
}

void Crowd::recruit() {
    while (static_cast<int>(_members.size()) < _size && _arrivals < _most) {
        try {
            _members.emplace_back(_server, _from.at(_arrivals), _script);
        } catch (const std::system_error&) {
            // The system has run short of something, such as ports; the next push tries again.
            return;
        }
        ++_arrivals;
    }
}

} // namespace bench
