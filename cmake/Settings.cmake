# The ids and addresses of outside services. Each is a cache variable PERKWELL_<NAME> (cmake -DPERKWELL_<NAME>=...)
# and a constant settings::<NAME> in the generated BuildSettings.h.

set(settings_declarations "")
macro(perkwell_setting type name default description)
    set(PERKWELL_${name} "${default}" CACHE STRING "${description}")
    if("${type}" STREQUAL "TEXT")
        set(declaration "const char* ${name} = R\"setting(${PERKWELL_${name}})setting\"")
    elseif("${type}" STREQUAL "NUMBER")
        set(declaration "int ${name} = ${PERKWELL_${name}}")
    elseif(PERKWELL_${name})
        set(declaration "bool ${name} = true")
    else()
        set(declaration "bool ${name} = false")
    endif()
    string(APPEND settings_declarations "/// ${description}\ninline constexpr ${declaration};\n")
endmacro()

perkwell_setting(FLAG USEHD OFF "Use the double-size art names and fonts.")
perkwell_setting(FLAG DEBUG_MODE OFF "Show the display's statistics and run the rating prompt in its test mode.")

perkwell_setting(TEXT SERVER_HOST "127.0.0.1" "The game server's address.")
perkwell_setting(NUMBER SERVER_PORT 9933 "The game server's port.")
perkwell_setting(TEXT GAMEAPI_ID "7C0FFEE5-2B1D-4E6A-9A35-5E1F0C8D42B7" "The game's id at the game server.")

perkwell_setting(TEXT FB_APP_ID "100000000000001" "The game's Facebook application id.")
perkwell_setting(TEXT FACEBOOK_SHARE_URL "https://facebook.example.com/share?text="
    "Facebook's share page, to which the message is appended; empty turns it off.")
perkwell_setting(TEXT TWITTER_SHARE_URL "https://twitter.example.com/share?text=" "Twitter's share page, likewise.")

perkwell_setting(TEXT ADPROVIDER_ID "perkwell-house" "The video-ad service's application id.")
perkwell_setting(TEXT ADPROVIDER_REWARDKEY "perkwell-espresso" "The zone of the rewarded video.")

perkwell_setting(TEXT ANALYTICS_PROPERTY_ID "" "The analytics property; empty turns analytics off.")
perkwell_setting(NUMBER CATALOGUE_NUMBER 1 "The game's number in analytics hits.")

perkwell_setting(TEXT STORE_URL "" "The game's store page; empty turns the rating prompt off.")

perkwell_setting(TEXT MAKER_URL "https://www.example.com/" "The maker's web site.")
perkwell_setting(TEXT TERMS_URL "https://www.example.com/terms-of-service.html" "The maker's terms of service.")
perkwell_setting(TEXT PRIVACY_URL "https://www.example.com/privacy-policy.html" "The maker's privacy policy.")
perkwell_setting(TEXT MAKER_SITE_NAME "example.com" "What that site is called.")
perkwell_setting(TEXT MAKER_FACEBOOK_URL "https://facebook.example.com/zantoro" "The maker's Facebook page.")
perkwell_setting(TEXT MAKER_TWITTER_URL "https://twitter.example.com/zantoro" "The maker's Twitter page.")
perkwell_setting(TEXT GAME_URL "https://perkwell.example.com" "The game's web address, which ends a shared message.")
perkwell_setting(TEXT GAME_FACEBOOK_URL "https://facebook.example.com/perkwell" "The game's Facebook page.")
perkwell_setting(TEXT GAME_TWITTER_URL "https://twitter.example.com/perkwell" "The game's Twitter page.")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/BuildSettings.h" @ONLY CONTENT
"// Generated from cmake/Settings.cmake.
#pragma once

namespace settings {

inline constexpr const char* VERSION = \"@PROJECT_VERSION@\";
@settings_declarations@
} // namespace settings
")
