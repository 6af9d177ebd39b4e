#pragma once

#include "platform/net/ServerObject.h"

#include <map>

namespace services {
class Store;
}

namespace api {

/// One of the online layer's stores on the device. It throws nothing: when the device fails, that is logged, and what
/// was written lasts for this run.
class LocalStore {
public:
    explicit LocalStore(std::string_view name);

    /// Empty when the field is absent.
    std::string text(const std::string& field) const;
    void setText(const std::string& field, std::string text);
    void flush();

    // A list of objects is kept as one line of text for each, so that damage to one spares the others.

    std::vector<net::ServerObject> list(const std::string& field) const;
    void append(const std::string& field, const net::ServerObject& entry);
    void setList(const std::string& field, const std::vector<net::ServerObject>& entries);

private:
    services::Store* _store = nullptr;
    std::map<std::string, std::string> _withoutStore;
};

} // namespace api
