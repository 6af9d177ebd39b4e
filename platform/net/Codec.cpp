/*
 * Translates requests, replies and stored objects to protobuf messages and back. Encoding visits
 * the variant and fills the matching wire message; decoding parses within a depth limit, then
 * rebuilds the plain value through the read() overloads. Those throw Malformed for what the parser
 * accepts but this protocol does not, and decode() turns it into an empty result. The overloads
 * for objects and values call each other, so nesting is followed by recursion.
 */
#include "platform/net/Codec.h"

#include "platform/net/detail/ValueCount.h"
#include "wire.pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/stubs/logging.h>

namespace net {
namespace {

// Counted for each object by itself, not over a whole message. The limit is checked on reading
// alone, so whoever builds an object must keep to it: one of 65 fields is encoded, but the other
// end refuses it.
constexpr int MAX_FIELDS = 64;
/// In messages, of which an object within an object takes three.
constexpr int MAX_DEPTH = 48;

// Carries a refusal out of any depth of read() calls; decode() catches it, so callers of the codec
// never see it.
struct Malformed {};

void write(const ServerObject& object, wire::Object* out);

// Each alternative sets its own kind, so the exact type survives the trip: a 32-bit 5 comes back
// as 32-bit, not as 64-bit.
void write(const Value& value, wire::Value* out) {
    std::visit(Overloaded{
                   [out](bool flag) { out->set_flag(flag); },
                   [out](std::int32_t number) { out->set_int_(number); },
                   [out](std::int64_t number) { out->set_long_(number); },
                   [out](const std::string& text) { out->set_text(text); },
                   [out](const base::Bytes& bytes) {
                       out->mutable_bytes()->assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                   },
                   [out](const ServerObject& object) { write(object, out->mutable_object()); },
                   [out](const ServerArray& array) {
                       // Asking for the mutable array sets the kind even when there are no
                       // elements. Without that an empty array would arrive as a value of no kind,
                       // which read() refuses.
                       wire::Array* elements = out->mutable_array();
                       for (const Value& element : array)
                           write(element, elements->add_values());
                   },
               },
               static_cast<const Value::Variant&>(value));
}

// Fields are written in the order in which the object lists them.
void write(const ServerObject& object, wire::Object* out) {
    for (const Field& field : object.fields()) {
        wire::Object::Field* written = out->add_fields();
        written->set_key(field.key);
        write(field.value, written->mutable_value());
    }
}

// Joins and variable updates share this wire message; for a join it holds all variables, for an
// update just the changed ones.
void write(const std::string& room, const ServerObject& variables, wire::Reply::Room* out) {
    out->set_name(room);
    write(variables, out->mutable_variables());
}

base::Bytes toBytes(const std::string& text) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(text.data());
    return {first, first + text.size()};
}

ServerObject read(const wire::Object& object);

// Recursion here needs no depth check of its own, because the parser has already refused anything
// nested deeper than MAX_DEPTH.
Value read(const wire::Value& value) {
    switch (value.kind_case()) {
    case wire::Value::kFlag: return value.flag();
    case wire::Value::kInt: return value.int_();
    case wire::Value::kLong: return value.long_();
    case wire::Value::kText: return value.text();
    case wire::Value::kBytes: return toBytes(value.bytes());
    case wire::Value::kObject: return read(value.object());
    case wire::Value::kArray: {
        ServerArray array;
        for (const wire::Value& element : value.array().values())
            array.push_back(read(element));
        return array;
    }
    // Reached when no kind is set, which is also how a kind that this wire.proto does not know
    // appears after parsing.
    default: throw Malformed();
    }
}

ServerObject read(const wire::Object& object) {
    // Checked before anything is built, so an oversized object costs no more than its parsing.
    if (object.fields_size() > MAX_FIELDS)
        throw Malformed();
    ServerObject result;
    for (const wire::Object::Field& field : object.fields())
        result.put(field.key(), read(field.value()));
    return result;
}

// Fields that the sender left out read as protobuf's defaults: a login without a password gives an
// empty string, and an extension request without parameters an empty object. Only a missing or
// unknown kind is refused here.
Request read(const wire::Request& in) {
    switch (in.kind_case()) {
    case wire::Request::kHello: return Hello{in.hello().version()};
    case wire::Request::kLogin: return LoginRequest{in.login().user_name(), in.login().password(), in.login().zone()};
    case wire::Request::kLogout: return LogoutRequest{};
    case wire::Request::kJoin: return JoinRoomRequest{in.join().room()};
    case wire::Request::kExtension:
        return ExtensionRequest{in.extension().command(), read(in.extension().parameters()), in.extension().room()};
    default: throw Malformed();
    }
}

Reply read(const wire::Reply& in) {
    switch (in.kind_case()) {
    case wire::Reply::kWelcome: return Welcome{};
    case wire::Reply::kLogin: return Login{in.login().user_name(), in.login().is_guest(), read(in.login().data())};
    case wire::Reply::kLoginError: return LoginError{in.login_error().message()};
    case wire::Reply::kLogout: return Logout{};
    case wire::Reply::kRoomJoin: return RoomJoin{in.room_join().name(), read(in.room_join().variables())};
    case wire::Reply::kRoomJoinError: return RoomJoinError{in.room_join_error().message()};
    case wire::Reply::kRoomVariables:
        return RoomVariablesUpdate{in.room_variables().name(), read(in.room_variables().variables())};
    case wire::Reply::kExtension: return ExtensionResponse{in.extension().command(), read(in.extension().parameters())};
    default: throw Malformed();
    }
}

// Message is what gets parsed, and its type selects the read() overload whose return value becomes
// the Result. The size must fit an int, which is what the stream takes.
template <typename Result, typename Message>
std::optional<Result> decode(const void* bytes, std::size_t size) {
    // What a peer sends must not reach our standard error.
    const google::protobuf::LogSilencer silencer;
    google::protobuf::io::CodedInputStream input(static_cast<const std::uint8_t*>(bytes), static_cast<int>(size));
    // Stops deep nesting during the parse, before it can use up the stack. In an extension request
    // the parameters lie two messages down, an object within them at five and the next at eight.
    input.SetRecursionLimit(MAX_DEPTH);
    Message message;
    // The parser can succeed yet stop early, at a tag that ends a group, so the second test
    // refuses messages with bytes left over.
    if (!message.ParseFromCodedStream(&input) || !input.ConsumedEntireMessage())
        return std::nullopt;
    try {
        return read(message);
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace

Frame encodeRequest(const Request& request) {
    wire::Request out;
    std::visit(Overloaded{
                   [&](const Hello& hello) { out.mutable_hello()->set_version(hello.version); },
                   [&](const LoginRequest& login) {
                       out.mutable_login()->set_user_name(login.userName);
                       out.mutable_login()->set_password(login.password);
                       out.mutable_login()->set_zone(login.zone);
                   },
                   [&](const LogoutRequest&) { out.mutable_logout(); },
                   [&](const JoinRoomRequest& join) { out.mutable_join()->set_room(join.room); },
                   [&](const ExtensionRequest& extension) {
                       out.mutable_extension()->set_command(extension.command);
                       write(extension.parameters, out.mutable_extension()->mutable_parameters());
                       out.mutable_extension()->set_room(extension.room);
                   },
               },
               request);
    return makeFrame(out.SerializeAsString());
}

std::optional<Request> decodeRequest(std::string_view message) {
    // Counting reads the bytes once and builds nothing, so it comes first.
    if (!detail::holdsAtMostValues(message, MAX_REQUEST_VALUES, MAX_DEPTH))
        return std::nullopt;
    return decode<Request, wire::Request>(message.data(), message.size());
}

// Mirrors encodeRequest(): exactly one kind is set for each reply, even for those without content,
// such as Welcome and Logout.
Frame encodeReply(const Reply& reply) {
    wire::Reply out;
    std::visit(Overloaded{
                   [&](const Welcome&) { out.mutable_welcome(); },
                   [&](const Login& login) {
                       out.mutable_login()->set_user_name(login.userName);
                       out.mutable_login()->set_is_guest(login.isGuest);
                       write(login.data, out.mutable_login()->mutable_data());
                   },
                   [&](const LoginError& error) { out.mutable_login_error()->set_message(error.message); },
                   [&](const Logout&) { out.mutable_logout(); },
                   [&](const ExtensionResponse& response) {
                       out.mutable_extension()->set_command(response.command);
                       write(response.parameters, out.mutable_extension()->mutable_parameters());
                   },
                   [&](const RoomJoin& join) { write(join.room, join.variables, out.mutable_room_join()); },
                   [&](const RoomJoinError& error) { out.mutable_room_join_error()->set_message(error.message); },
                   [&](const RoomVariablesUpdate& update) {
                       write(update.room, update.changed, out.mutable_room_variables());
                   },
               },
               reply);
    return makeFrame(out.SerializeAsString());
}

// Replies are not held to MAX_REQUEST_VALUES; the depth limit and the limit on fields per object
// still apply.
std::optional<Reply> decodeReply(std::string_view message) {
    return decode<Reply, wire::Reply>(message.data(), message.size());
}

// The object is the outermost message, with no envelope to name its type or version. Objects
// already stored stay readable only while wire.proto keeps its field numbers and types.
base::Bytes encodeObject(const ServerObject& object) {
    wire::Object out;
    write(object, &out);
    return toBytes(out.SerializeAsString());
}

// An object without fields encodes to no bytes at all, so empty input gives an empty object, not
// none.
std::optional<ServerObject> decodeObject(const base::Bytes& bytes) {
    return decode<ServerObject, wire::Object>(bytes.data(), bytes.size());
}

} // namespace net
