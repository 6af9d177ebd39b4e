#pragma once

#include "platform/audio/output/Channel.h"
#include "platform/audio/output/Decoder.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>

namespace audio {

/// An OpenAL source that follows a channel, kept supplied with the next half second or more of its file.
class Stream {
public:
    using Time = std::chrono::duration<double>;

    /// Throws base::InputError.
    explicit Stream(std::shared_ptr<const Channel> channel);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void service(Time now);

    bool isSounding() const { return _phase == Phase::Sounding; }
    bool isFinished() const { return _phase == Phase::Finished; }

private:
    enum class Phase { Sounding, Held, Finished };

    static constexpr int BUFFERS = 6;
    static constexpr std::size_t BUFFER_FRAMES = 4096;

    void play();
    void hush(Time now, Channel::State state);
    /// Does nothing at the end of the file.
    void queue(unsigned buffer);
    int property(int name) const;

    std::shared_ptr<const Channel> _channel;
    Decoder _decoder;
    unsigned _source = 0;
    std::array<unsigned, BUFFERS> _buffers{};
    Phase _phase = Phase::Sounding;
    std::optional<Time> _hushedAt;
};

} // namespace audio
