/*
 * Checks what DeviceDetails makes of a system description and a second identifying text.
 * describe() flattens its answers into one string, so a table row can state them together.
 */
#include "DeviceDetails.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Takes the first device kind that answers yes, so a row shows one kind at most. A "-" stands for
// an absent version.
std::string describe(const DeviceDetails& device) {
    std::string text = device.iOS() ? "iOS " : "";
    text += device.iPhone()    ? "iPhone "
            : device.iPad()    ? "iPad "
            : device.iPod()    ? "iPod "
            : device.android() ? "Android "
                               : "";
    return text + std::string(device.version().value_or("-")) + (device.isTooSlowForFades() ? " slow" : "");
}

TEST(DeviceDetails, ReadsTheModelFromTheEndOfTheSystemsText) {
    // The end of the text decides: "iPhone OS 7.1 iPad2,5" is an iPad despite its beginning. A
    // bare "iPhone" there still counts as iOS, but with no kind and the version "Unknown".
    for (const auto& [system, expected] : {std::pair{"iPhone OS 7.1 iPhone5,2", "iOS iPhone 5"},
                                           {"iPhone OS 7.1 iPhone3,3", "iOS iPhone 4 slow"},
                                           {"iPhone OS 7.1 iPad2,5", "iOS iPad Mini 1"},
                                           {"iPhone OS 7.1 iPad4,3", "iOS iPad -"},
                                           {"iPad1,1", "iOS iPad 1 slow"},
                                           {"iPhone OS 6 iPod4,1", "iOS iPod 4 slow"},
                                           {"iPhone OS 9 iPod7,1", "iOS iPod -"},
                                           {"iPhone OS 7.1 iPhone", "iOS Unknown"},
                                           {"Linux 6.1", "-"}})
        EXPECT_EQ(describe(DeviceDetails(system, "")), expected) << system;
    EXPECT_EQ(describe(DeviceDetails("Linux 3.4", "ANDROID Linux")), "Android -");
}

} // namespace
} // namespace game
