#pragma once

#include "platform/net/Codec.h"
#include "platform/net/Protocol.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <utility>

/// Turns a fuzzer's input into traffic. Random bytes alone would seldom get past the decoder, so most of it is good
/// messages with something changed.
class Spoiler : public FuzzedDataProvider {
public:
    using FuzzedDataProvider::FuzzedDataProvider;

    /// True once in so many times, and never after the input has run out.
    bool oneIn(int times) { return ConsumeIntegralInRange(1, times) == times; }

    /// Whole pictures take a hundred times as long as anything else, so an input gets one at most, and seldom.
    bool wantsPicture() { return oneIn(200) && !std::exchange(_hadPicture, true); }

    template <typename T>
    const T& pick(const std::vector<T>& choices) {
        return choices[ConsumeIntegralInRange<std::size_t>(0, choices.size() - 1)];
    }

    void spoil(net::ServerObject& object) {
        net::ServerObject spoiled;
        for (auto [key, value] : object.fields()) {
            if (oneIn(16))
                continue;
            spoil(value);
            spoiled.put(key, std::move(value));
        }
        object = std::move(spoiled);
    }

    /// The frame as it is, with one byte changed, or something else in its place.
    std::string bytesFor(const net::Frame& frame) {
        if (oneIn(32))
            return ConsumeRandomLengthString();
        if (oneIn(8))
            return *net::makeFrame(ConsumeRandomLengthString());
        std::string bytes = *frame;
        if (oneIn(8))
            bytes[ConsumeIntegralInRange<std::size_t>(0, bytes.size() - 1)] = ConsumeIntegral<char>();
        return bytes;
    }

private:
    void spoil(net::Value& value) {
        if (oneIn(8)) {
            value = anyValue();
        } else if (auto* object = std::get_if<net::ServerObject>(&value)) {
            spoil(*object);
        } else if (auto* array = std::get_if<net::ServerArray>(&value)) {
            for (net::Value& element : *array)
                spoil(element);
        }
    }

    net::Value anyValue() {
        // Broken UTF-8 is left to the changed bytes: the encoder would complain of it.
        std::string text = ConsumeRandomLengthString(80);
        for (char& letter : text)
            letter &= 0x7F;
        return pick<net::Value>({ConsumeBool(), ConsumeIntegral<std::int32_t>(), ConsumeIntegral<std::int64_t>(), text,
                                 base::Bytes(ConsumeIntegralInRange<std::size_t>(0, 64)), net::ServerObject(),
                                 net::ServerArray{text}});
    }

    bool _hadPicture = false;
};
