#include "platform/net/detail/ValueCount.h"

#include "wire.pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <array>
#include <optional>

namespace net::detail {
namespace {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;

/// The messages of wire.proto that lie on a way from a request to its values.
enum class Kind { Request, Extension, Object, Field, Value, Array };

struct Step {
    Kind from;
    int field;
    Kind to;
};

/// Every field that can lead to a value. All others hold none, and are skipped as protobuf skips what it does not know.
constexpr std::array STEPS{
    Step{Kind::Request, wire::Request::kExtensionFieldNumber, Kind::Extension},
    Step{Kind::Extension, wire::Request::Extension::kParametersFieldNumber, Kind::Object},
    Step{Kind::Object, wire::Object::kFieldsFieldNumber, Kind::Field},
    Step{Kind::Field, wire::Object::Field::kValueFieldNumber, Kind::Value},
    Step{Kind::Value, wire::Value::kObjectFieldNumber, Kind::Object},
    Step{Kind::Value, wire::Value::kArrayFieldNumber, Kind::Array},
    Step{Kind::Array, wire::Array::kValuesFieldNumber, Kind::Value},
};

std::optional<Kind> stepInto(Kind from, std::uint32_t tag) {
    // A known number with another wire type is an unknown field to protobuf.
    if (WireFormatLite::GetTagWireType(tag) != WireFormatLite::WIRETYPE_LENGTH_DELIMITED)
        return std::nullopt;
    for (const Step& step : STEPS) {
        if (step.from == from && step.field == WireFormatLite::GetTagFieldNumber(tag))
            return step.to;
    }
    return std::nullopt;
}

class Walker {
public:
    Walker(std::string_view bytes, int maxValues, int maxDepth)
        : _input(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size())),
          _valuesLeft(maxValues) {
        _input.SetRecursionLimit(maxDepth);
    }

    /// Reads the rest of a message of that kind. False as soon as it finds it malformed, too deep or a value too many.
    bool walk(Kind kind) {
        while (const std::uint32_t tag = _input.ReadTag()) {
            const std::optional<Kind> inner = stepInto(kind, tag);
            if (inner ? !enter(*inner) : !WireFormatLite::SkipField(&_input, tag))
                return false;
        }
        return _input.ConsumedEntireMessage();
    }

private:
    bool enter(Kind kind) {
        if (kind == Kind::Value && --_valuesLeft < 0)
            return false;
        int length = 0;
        if (!_input.ReadVarintSizeAsInt(&length) || !_input.IncrementRecursionDepth())
            return false;
        const CodedInputStream::Limit outer = _input.PushLimit(length);
        // The bytes may end before the length that the message promised.
        const bool isWhole = walk(kind) && _input.BytesUntilLimit() == 0;
        _input.PopLimit(outer);
        _input.DecrementRecursionDepth();
        return isWhole;
    }

    CodedInputStream _input;
    int _valuesLeft;
};

} // namespace

bool holdsAtMostValues(std::string_view request, int maxValues, int maxDepth) {
    return Walker(request, maxValues, maxDepth).walk(Kind::Request);
}

} // namespace net::detail
