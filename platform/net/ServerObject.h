#pragma once

#include "platform/base/Files.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace net {

struct Field;
struct Value;

using ServerArray = std::vector<Value>;

/// A tree of typed values under text keys, which keep their order. A value of another type than the one asked for
/// counts as missing.
class ServerObject {
public:
    ServerObject();
    ServerObject(std::initializer_list<Field> fields);

    /// A key that is there already keeps its place.
    void put(std::string key, Value value);

    /// Null when missing.
    template <typename T>
    const T* find(std::string_view key) const;
    /// A copy; none when missing.
    template <typename T>
    std::optional<T> get(std::string_view key) const {
        const T* value = find<T>(key);
        return value ? std::optional<T>(*value) : std::nullopt;
    }
    /// The objects in the array under the key; its other elements are passed over.
    std::vector<const ServerObject*> objectsIn(std::string_view key) const;

    bool contains(std::string_view key) const { return findValue(key) != nullptr; }
    const std::vector<Field>& fields() const { return _fields; }

    bool operator==(const ServerObject& other) const;

private:
    const Value* findValue(std::string_view key) const;

    std::vector<Field> _fields;
};

struct Value : std::variant<bool, std::int32_t, std::int64_t, std::string, base::Bytes, ServerObject, ServerArray> {
    using Variant = variant;
    using variant::variant;

    /// Null when the value is of another type.
    template <typename T>
    const T* as() const {
        return std::get_if<T>(this);
    }
};

struct Field {
    std::string key;
    Value value;
};

template <typename T>
const T* ServerObject::find(std::string_view key) const {
    const Value* value = findValue(key);
    return value ? value->as<T>() : nullptr;
}

} // namespace net
