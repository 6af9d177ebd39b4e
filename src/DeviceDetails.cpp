/*
 * Works out the device from two texts of the system services. An Apple device name in the
 * operating system's text marks iOS, and the last word of that text then gives kind and model;
 * otherwise only Android is recognised, from the manufacturer. getDeviceDetails does this once and
 * keeps the result.
 */
#include "DeviceDetails.h"

#include "platform/base/Text.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

struct Model {
    std::string_view identifier;
    std::string_view version;
};

// Identifiers must match exactly. Versions such as "4" recur among the kinds, so a version means
// something only together with its kind.
constexpr auto MODELS = std::to_array<Model>({
    {"iPhone1,1", "1"},    {"iPhone1,2", "3G"}, {"iPhone2,1", "3GS"}, {"iPhone3,1", "4"},    {"iPhone3,2", "4"},
    {"iPhone3,3", "4"},    {"iPhone4,1", "4S"}, {"iPhone5,1", "5"},   {"iPhone5,2", "5"},    {"iPhone5,3", "5C"},
    {"iPhone5,4", "5C"},   {"iPhone6,1", "5S"}, {"iPhone6,2", "5S"},  {"iPad1,1", "1"},      {"iPad2,1", "2"},
    {"iPad2,2", "2"},      {"iPad2,3", "2"},    {"iPad2,4", "2"},     {"iPad2,5", "Mini 1"}, {"iPad2,6", "Mini 1"},
    {"iPad2,7", "Mini 1"}, {"iPad3,1", "3"},    {"iPad3,2", "3"},     {"iPad3,3", "3"},      {"iPad3,4", "4"},
    {"iPad3,5", "4"},      {"iPad3,6", "4"},    {"iPad4,1", "Air"},   {"iPad4,2", "Air"},    {"iPad4,4", "Mini 2"},
    {"iPad4,5", "Mini 2"}, {"iPod1,1", "1"},    {"iPod2,1", "2"},     {"iPod3,1", "3"},      {"iPod4,1", "4"},
    {"iPod5,1", "5"},
});

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

DeviceDetails::DeviceDetails(std::string_view operatingSystem, std::string_view manufacturer) {
    const auto kindNamedIn = [](std::string_view text) {
        if (contains(text, "iPhone"))
            return Kind::IPhone;
        if (contains(text, "iPod"))
            return Kind::IPod;
        return contains(text, "iPad") ? Kind::IPad : Kind::Unknown;
    };

    _iOS = kindNamedIn(operatingSystem) != Kind::Unknown;
    if (!_iOS) {
        if (contains(base::toLower(manufacturer), "android"))
            _kind = Kind::Android;
        return;
    }

    // Without a space rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken.
    const std::string_view identifier = operatingSystem.substr(operatingSystem.rfind(' ') + 1);
    // "iPhone5,2" is cut to "iPhone5" and gives IPhone. Without a comma the kind stays Unknown,
    // although iOS() is true.
    if (contains(identifier, ","))
        _kind = kindNamedIn(identifier.substr(0, identifier.find(',')));
    if (_kind == Kind::Unknown)
        _version = "Unknown";
    else if (const auto* model = std::ranges::find(MODELS, identifier, &Model::identifier); model != MODELS.end())
        _version = model->version;
}

const DeviceDetails& DeviceDetails::getDeviceDetails() {
    const services::System& system = *services::Services::current().system;
    static const DeviceDetails details(system.operatingSystem(), system.manufacturer());
    return details;
}

bool DeviceDetails::isTooSlowForFades() const {
    // An unlisted model has no version, and an empty optional equals no text, so it is not slow.
    // The iPod line compares with !=, which an empty optional would satisfy, hence its check
    // first.
    switch (_kind) {
    case Kind::IPhone: return _version == "1" || _version == "3GS" || _version == "4";
    case Kind::IPod: return _version && _version != "5";
    case Kind::IPad: return _version == "1";
    default: return false;
    }
}

} // namespace game
