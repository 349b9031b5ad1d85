#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;
class TextMeshPro_OutlineObject;

// The loading scene's maintenance notice: its window and kind; closing it ends the app.
class MaintenancePop final : public UiBehaviour {
public:
    static constexpr float ScheduledStartHour = 12.0f;

    ObjectRef<GameObject> panelBG;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<TextMeshPro_OutlineObject> timeText;

    // A start of 0 ticks is the scheduled maintenance, from 12:00 of the server's date; any other start is a
    // temporary one. Shows the pop-up.
    void Initialize(int hour, DateTime startTime);
    // "yy/M/d H:mm ~ H:mm [hour hours]" in the current language.
    static std::string TimeText(int hour, DateTime start);

    void _OnClickCloseButton();
    void _OnClickResetButton();

    void OnEnable() override;
    void Update() override;
};
