// Puts the device in a fixed time zone (a POSIX zone text such as "XXX-3" for UTC+3)
// for one scope and restores the zone it found, so the kept offset of
// Helper::getTimeZone follows.
#pragma once

#include "foundation/Helper.h"

#include <cstdlib>
#include <ctime>
#include <string>

class DeviceZone {
public:
    explicit DeviceZone(const char* posixZone) {
        const char* old = std::getenv("TZ");
        _hadZone = old != nullptr;
        _oldZone = old ? old : "";
        setenv("TZ", posixZone, 1);
        tzset();
        Helper::resetTimeZone();
    }

    ~DeviceZone() {
        if (_hadZone) {
            setenv("TZ", _oldZone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        Helper::resetTimeZone();
    }

    DeviceZone(const DeviceZone&) = delete;
    DeviceZone& operator=(const DeviceZone&) = delete;

private:
    bool _hadZone = false;
    std::string _oldZone;
};
