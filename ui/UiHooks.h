#pragma once
#include <functional>

// Calls the UI makes into subsystems that are not built yet. Each subsystem sets its own hook when it starts; an
// empty hook means the call does nothing.
struct UiHooks {
    // The relic view's own open handler (RelicPanel._OnClickRelic), for the library button's last tab 4.
    static inline std::function<void()> openRelicView;
    // Hides the dungeon hub's pop-ups (boss-dungeon friend profile, friend pick, boss and gold dungeon info), each
    // through its own SetVisiblePanel(0), when the dungeon button closes the hub.
    static inline std::function<void()> closeDungeonPopups;
    // The camera component of the main canvas: CallCameraShake(intensity, duration) and StopCameraShake.
    static inline std::function<void(float intensity, float duration)> callCameraShake;
    static inline std::function<void()> stopCameraShake;

    static void Reset() {
        openRelicView = nullptr;
        closeDungeonPopups = nullptr;
        callCameraShake = nullptr;
        stopCameraShake = nullptr;
    }
};
