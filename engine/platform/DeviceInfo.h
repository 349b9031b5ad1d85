#pragma once
#include <string>

// Facts of the device the game runs on, as the phone platform reports them. Local runs take them from the
// settings "device.model" and "device.os"; the defaults describe the phone build this stands in for. Tests set
// them. Main thread only.
class DeviceInfo {
public:
    static std::string deviceModel();
    // The platform's name as the backend's settings call takes it: "Android".
    static std::string operatingSystem();
    // The platform's language number (SystemLanguage).
    static int systemLanguage();
    // The battery's charge, 0 to 1; -1 when the device cannot tell, as on a desktop.
    static float batteryLevel();
    // Whether the device has a way to the internet; a desktop always has.
    static bool internetReachable();

    static void SetDeviceModel(const std::string& model);
    static void SetOperatingSystem(const std::string& os);
    static void SetBatteryLevel(float level);
    static void SetInternetReachable(bool reachable);
    static void ResetForTests();
};
