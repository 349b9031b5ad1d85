/*
 * Shows a battery, clock and stage screen and switches the application's target frame rate as it
 * appears, is touched and goes away. Enabling the component lowers the rate and disabling it
 * restores the normal one. Update runs the slider check first, because that check can hide the
 * pop-up, and refreshes the texts afterwards.
 */
#include "ui/PowerSavePop.h"

#include <algorithm>
#include <string>

#include "data/Data.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/text/Formatter.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiInput.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
// Nothing reads the flag; its initialiser is there for the Register call, which runs during static
// initialisation and files Template under this key.
[[maybe_unused]] const bool registered = PopupRegistry::Register("powerSavePop", PowerSavePop::Template);

// The name serves twice, as the object's name and as the end of its layout key: "dateTxt" is
// placed by "PowerSavePop.dateTxt".
RichText& Line(GameObject& parent, const char* name) {
    RichText& text = GameObject::Create(name, &parent).AddComponent<RichText>();
    UiLayout::Place(text.rectTransform(), std::string("PowerSavePop.") + name);
    return text;
}
}  // namespace

void PowerSavePop::Template(GameObject& root) {
    root.name = "powerSavePop";
    PowerSavePop& pop = root.AddComponent<PowerSavePop>();
    pop.isCanBack = true;
    UiLayout::Stretch(pop.rectTransform());
    Image& cover = root.AddComponent<Image>();
    cover.color = Color(0, 0, 0, 1);
    pop.batteryTxt = &Line(root, "batteryTxt");
    pop.dateTxt = &Line(root, "dateTxt");
    pop.timeTxt = &Line(root, "timeTxt");
    pop.stageTxt = &Line(root, "stageTxt");
    Slider& slider = GameObject::Create("slider", &root).AddComponent<Slider>();
    UiLayout::Place(slider.rectTransform(), "PowerSavePop.slider");
    pop.slider = &slider;
}

void PowerSavePop::Show(int /*sortOrder*/) {
    PlaceInTopArea();
    // Last among its siblings, it draws over whatever else sits under the same parent.
    gameObject().SetAsLastSibling();
}

void PowerSavePop::SetFrameRate(int rate) {
    Application::SetTargetFrameRate(rate);
}

void PowerSavePop::OnEnable() {
    SetFrameRate(SavingFrameRate);
}
void PowerSavePop::OnDisable() {
    SetFrameRate(NormalFrameRate);
}

int PowerSavePop::chapter() {
    return Data::pbData.newUserInfo.userChapter;
}
int PowerSavePop::stage() {
    return Data::pbData.newUserInfo.userStage;
}

// The level is a fraction: 0.5 reads "50%".
std::string PowerSavePop::BatteryText(float level) {
    std::string text = Formatter::FormatNumber(level, "0%");
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return text;
}

void PowerSavePop::Update() {
    CheckSlider();
    // CheckSlider may just have hidden the pop-up, and then there are no texts to refresh.
    if (!gameObject().activeSelf()) return;
    // One reading serves both lines, so the date and the time cannot fall on different sides of
    // midnight.
    const DateTime now = DateTime::Now();
    if (batteryTxt) batteryTxt->text = BatteryText(DeviceInfo::batteryLevel());
    if (dateTxt) dateTxt->text = Formatter::Format("{0:MM-dd-yyyy}", {now});
    if (timeTxt) timeTxt->text = Formatter::Format("{0:HH:mm:ss}", {now});
    if (stageTxt) stageTxt->text = "Stage " + std::to_string(chapter()) + "-" + std::to_string(stage());
}

void PowerSavePop::CheckSlider() {
    const bool touching = UiInput::touchCount() > 0;
    // A finger down raises the rate so that the drag looks smooth. The slider is judged only once
    // no touch is left, so passing the threshold and sliding back before letting go does not close
    // the screen.
    if (touching) {
        SetFrameRate(NormalFrameRate);
    } else if (slider && slider->value() != 0) {
        _OnChangedSlider();
    }
}

// The value is read before the reset. A release at 0.96 passes 0.95 and hides the pop-up; one at
// 0.5 returns the slider to 0 and the rate to 10. With the slider back at 0, the next CheckSlider
// does not call this again for the same drag.
void PowerSavePop::_OnChangedSlider() {
    if (!slider) return;
    const float v = slider->value();
    slider->SetValue(0);
    if (v >= LeaveValue) {
        SetFrameRate(NormalFrameRate);
        Hide();
    } else {
        SetFrameRate(SavingFrameRate);
    }
}
