/*
 * Answers questions about the device from one shared state that the setters change. Model and
 * system name fall back to the settings, read anew at each call, until a setter has given a value;
 * the language is passed through from SystemLanguage.
 */
#include "engine/platform/DeviceInfo.h"

#include <optional>

#include "engine/io/Settings.h"
#include "engine/platform/SystemLanguage.h"

namespace {
struct State {
    // Unset differs from empty: a model set to empty text is returned as it is, without asking the
    // settings.
    std::optional<std::string> model;
    std::optional<std::string> os;
    float battery = -1.0f;
    bool reachable = true;
};

State& Current() {
    static State state;
    return state;
}
}  // namespace

std::string DeviceInfo::deviceModel() {
    return Current().model ? *Current().model : Settings::GetString("device.model", "Local Desktop");
}

std::string DeviceInfo::operatingSystem() {
    return Current().os ? *Current().os : Settings::GetString("device.os", "Android");
}

int DeviceInfo::systemLanguage() {
    return SystemLanguage::Get();
}

float DeviceInfo::batteryLevel() {
    return Current().battery;
}

bool DeviceInfo::internetReachable() {
    return Current().reachable;
}

void DeviceInfo::SetBatteryLevel(float level) {
    Current().battery = level;
}

void DeviceInfo::SetInternetReachable(bool reachable) {
    Current().reachable = reachable;
}

void DeviceInfo::SetDeviceModel(const std::string& model) {
    Current().model = model;
}

void DeviceInfo::SetOperatingSystem(const std::string& os) {
    Current().os = os;
}

void DeviceInfo::ResetForTests() {
    // Drops both overrides, so model and system name follow the settings again.
    Current() = State();
}
