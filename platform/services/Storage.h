#pragma once

#include "platform/base/Files.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace services {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One named key-value store. Changes show at once to readers, and reach the device together at the next flush.
class Store {
public:
    virtual ~Store() = default;

    /// None when the key is absent or holds the other kind of value.
    virtual std::optional<std::string> getText(std::string_view key) const = 0;
    virtual std::optional<base::Bytes> getBytes(std::string_view key) const = 0;

    virtual void setText(std::string_view key, std::string text) = 0;
    virtual void setBytes(std::string_view key, base::Bytes bytes) = 0;
    virtual void remove(std::string_view key) = 0;

    /// Atomic and durable. Throws StorageError; the changes then wait for the next flush.
    virtual void flush() = 0;
};

/// The application's local stores.
class Storage {
public:
    virtual ~Storage() = default;

    /// The store of that name, empty at first; it lives as long as the storage. Throws StorageError.
    virtual Store& open(std::string_view name) = 0;
};

} // namespace services
