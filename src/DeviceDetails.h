#pragma once

#include <optional>
#include <string_view>

namespace game {

/// What kind of device the game runs on.
class DeviceDetails {
public:
    /// On iOS the system's text ends with the model identifier, such as "iPhone5,2".
    DeviceDetails(std::string_view operatingSystem, std::string_view manufacturer);

    /// The details of this device, probed on the first call.
    static const DeviceDetails& getDeviceDetails();

    bool iOS() const { return _iOS; }
    bool iPhone() const { return _kind == Kind::IPhone; }
    bool iPad() const { return _kind == Kind::IPad; }
    bool iPod() const { return _kind == Kind::IPod; }
    bool android() const { return _kind == Kind::Android; }
    /// The generation of an iOS model, such as "4S"; none for a model that is not listed.
    std::optional<std::string_view> version() const { return _version; }

    /// The oldest iOS models cannot fade many pictures at once and keep their frame rate.
    bool isTooSlowForFades() const;

private:
    enum class Kind { Unknown, IPhone, IPod, IPad, Android };

    Kind _kind = Kind::Unknown;
    bool _iOS = false;
    std::optional<std::string_view> _version;
};

} // namespace game
