# Fails the build when a file includes one from a folder that it may not use, or when a public header of the
# platform shows a third-party library. Run as a script, with ROOT set to the top of the source tree.
cmake_minimum_required(VERSION 3.25)

# Each entry is "files=what they may include", both as regular expressions; the first that matches a file holds.
set(application "platform/(audio|base|display|services)/|src/([^/]+$|animation/|game/|managers/|api/ZantoroAPI.h)")
set(arrows
    "platform/base/=platform/base/"
    "platform/audio/=platform/(audio|base)/"
    "platform/net/=platform/(base|net)/"
    "platform/display/=platform/(audio|base|display)/"
    "platform/services/=platform/(base|display|services)/"
    "platform/ui/=platform/(base|display|services|ui)/"
    "platform/desktop/=platform/"
    "server/=server/|platform/(base|net)/"
    "src/api/=src/api/|platform/(base|display|net|services|ui)/"
    "src/main.cpp=${application}|platform/desktop/"
    "src/=${application}")

function(check_file file allowed)
    file(STRINGS "${ROOT}/${file}" includes REGEX "^#include ")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "[<\"](.*)[>\"]" _ "${line}")
        set(header "${CMAKE_MATCH_1}")
        if(EXISTS "${ROOT}/src/${header}")
            set(header "src/${header}")
        endif()
        if(EXISTS "${ROOT}/${header}")
            if(NOT header MATCHES "^(${allowed})")
                message(SEND_ERROR "${file} may not include ${header}")
            endif()
            if(header MATCHES "^(.*)/detail/")
                if(NOT file MATCHES "^${CMAKE_MATCH_1}/(detail/.*|.*\\.cpp)$")
                    message(SEND_ERROR "${file} includes the private ${header}")
                endif()
            endif()
        elseif(file MATCHES "^platform/[^/]+/[^/]+\\.h$" AND line MATCHES "<.*[./].*>")
            message(SEND_ERROR "the public header ${file} shows ${header}")
        endif()
    endforeach()
endfunction()

file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/platform/*.h" "${ROOT}/platform/*.cpp" "${ROOT}/server/*.h"
    "${ROOT}/server/*.cpp" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
foreach(file IN LISTS files)
    foreach(arrow IN LISTS arrows)
        string(REPLACE "=" ";" ends "${arrow}")
        list(GET ends 0 from)
        list(GET ends 1 to)
        if(file MATCHES "^${from}")
            check_file("${file}" "${to}")
            break()
        endif()
    endforeach()
endforeach()
