/*
 * Keeps the fields in a vector and searches it from the front, so a lookup takes longer the more
 * fields there are.
 */
#include "platform/net/ServerObject.h"

#include <algorithm>

namespace net {

ServerObject::ServerObject() = default;

// Keys are not compared here: one given twice stays twice, and lookups and put() reach only the
// first.
ServerObject::ServerObject(std::initializer_list<Field> fields) : _fields(fields) {}

void ServerObject::put(std::string key, Value value) {
    for (Field& field : _fields) {
        if (field.key == key) {
            field.value = std::move(value);
            return;
        }
    }
    // Growth may move the fields, so pointers from find() or objectsIn() must not be kept across a
    // put().
    _fields.push_back({std::move(key), std::move(value)});
}

std::vector<const ServerObject*> ServerObject::objectsIn(std::string_view key) const {
    std::vector<const ServerObject*> objects;
    if (const auto* array = find<ServerArray>(key)) {
        for (const Value& element : *array) {
            if (const auto* object = element.as<ServerObject>())
                objects.push_back(object);
        }
    }
    return objects;
}

// Order counts: the same fields put in another order make an unequal object.
bool ServerObject::operator==(const ServerObject& other) const {
    return std::equal(_fields.begin(), _fields.end(), other._fields.begin(), other._fields.end(),
                      [](const Field& a, const Field& b) { return a.key == b.key && a.value == b.value; });
}

const Value* ServerObject::findValue(std::string_view key) const {
    for (const Field& field : _fields) {
        if (field.key == key)
            return &field.value;
    }
    return nullptr;
}

} // namespace net
