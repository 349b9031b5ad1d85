#pragma once
#include <string>

#include "data/Data.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/text/Formatter.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RichText.h"

// The countdown of a timed package offer on the HUD: the days and hours left; at zero the offer ends (state 2 of
// packagePopList) and the button hides.
class PackageTimeButton : public Behaviour {
public:
    ObjectRef<RichText> timeText;
    TimeSpan shown;
    int updates = 0;

    void UpdateTime(TimeSpan remaining) {
        shown = remaining;
        ++updates;
        if (!timeText) timeText = &GameObject::Create("timeText", &gameObject()).AddComponent<RichText>();
        timeText->text = Formatter::Format("{0}D {1}H", {remaining.Days(), remaining.Hours()});
        auto& states = Data::pbData.newUserInfo.packagePopList;
        if (PackageIndex() >= static_cast<int>(states.size())) return;
        if (remaining.TotalSeconds() <= 0) {
            states[PackageIndex()] = 2;
            gameObject().SetActive(false);
        }
    }

protected:
    virtual int PackageIndex() const = 0;
};
