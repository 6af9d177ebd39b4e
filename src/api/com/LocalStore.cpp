/*
 * Keeps named texts in a store on the device, or in a map in memory when that store cannot be
 * opened. The constructor settles which of the two is used, and every later read and write follows
 * that choice. Lists are built on top of the same texts: each object is encoded, put into Base64
 * and ended with a line break, so the list methods go through text and setText and work in both
 * cases.
 */
#include "api/com/LocalStore.h"

#include "platform/base/Log.h"
#include "platform/net/Codec.h"
#include "platform/net/Crypto.h"
#include "platform/services/Services.h"

namespace api {
namespace {

std::string toLine(const net::ServerObject& entry) {
    return net::toBase64(net::encodeObject(entry)) + '\n';
}

} // namespace

// When opening throws, _store stays null, and that alone sends later calls to the map.
LocalStore::LocalStore(std::string_view name) {
    try {
        _store = &services::Services::current().storage->open(name);
    } catch (const services::StorageError& error) {
        base::warn("[CommMgr] ", error.what());
    }
}

std::string LocalStore::text(const std::string& field) const {
    if (_store)
        return _store->getText(field).value_or("");
    return _withoutStore.contains(field) ? _withoutStore.at(field) : "";
}

void LocalStore::setText(const std::string& field, std::string text) {
    if (_store)
        _store->setText(field, std::move(text));
    else
        _withoutStore[field] = std::move(text);
}

void LocalStore::flush() {
    try {
        if (_store)
            _store->flush();
    } catch (const services::StorageError& error) {
        base::warn("[CommMgr] ", error.what());
    }
}

std::vector<net::ServerObject> LocalStore::list(const std::string& field) const {
    std::vector<net::ServerObject> entries;
    std::istringstream lines(text(field));
    for (std::string line; std::getline(lines, line);) {
        const auto bytes = net::fromBase64(line);
        // A line that fails either decoding step is skipped, so the result can be shorter than the
        // stored text.
        if (auto entry = bytes ? net::decodeObject(*bytes) : std::nullopt)
            entries.push_back(std::move(*entry));
    }
    return entries;
}

void LocalStore::append(const std::string& field, const net::ServerObject& entry) {
    std::string lines = text(field);
    // A last line that was cut short must not swallow the new one.
    if (!lines.empty() && !lines.ends_with('\n'))
        lines += '\n';
    setText(field, std::move(lines) + toLine(entry));
}

void LocalStore::setList(const std::string& field, const std::vector<net::ServerObject>& entries) {
    std::string lines;
    for (const net::ServerObject& entry : entries)
        lines += toLine(entry);
    // An empty list is stored as an empty text, which reads back just like an absent field.
    setText(field, std::move(lines));
}

} // namespace api
