/*
 * Shows the maintenance notice and quits the app when it is closed. Initialize writes the title
 * and time and then activates the object, OnEnable translates the texts and plays the opening, and
 * Update switches the object off once its background is hidden. Both animations use the unscaled
 * clock, so they do not depend on the game's time scale.
 */
#include "ui/MaintenancePop.h"

#include <string>

#include "backend/ServerManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTween.h"
#include "shop/New_shop_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
constexpr float SmallScale = 0.3f;
constexpr float OpenSeconds = 0.5f;
constexpr float CloseSeconds = 0.3f;
}  // namespace

// With a start at 12:00 and hour 3, the time range reads "12:00 ~ 15:00", followed by the
// duration, 3, and the translated word for hours in brackets.
std::string MaintenancePop::TimeText(int hour, DateTime start) {
    return Formatter::FormatDateTime(start, "yy/M/d H:mm") + " ~ " +
           Formatter::FormatDateTime(start.AddHours(hour), "H:mm") +
           Formatter::Format(" [{0} {1}]", {hour, LanguageManager::TranslateSingleWord("hours")});
}

void MaintenancePop::Initialize(int hour, DateTime startTime) {
    const bool scheduled = startTime.Ticks() == 0;
    // Date() drops the time of day, so adding 12 hours gives noon of the server's current date,
    // whatever the device clock says.
    const DateTime start = scheduled ? ServerManager::ServerTime().Date().AddHours(ScheduledStartHour) : startTime;
    if (TextMeshPro_OutlineObject* title = titleText.Get())
        title->SetText(
            LanguageManager::TranslateSingleWord(scheduled ? "Scheduled Maintenance" : "Temporary Maintenance"));
    if (TextMeshPro_OutlineObject* time = timeText.Get()) time->SetText(TimeText(hour, start));
    // Activated last, so that the texts are already set when OnEnable hands them to the
    // translation.
    gameObject().SetActive(true);
}

void MaintenancePop::OnEnable() {
    GameObject* background = panelBG.Get();
    if (!background) return;
    background->SetActive(true);
    // Stays empty: both widgets here hold rich text, but the translation call takes the two kinds
    // of list together.
    std::vector<Text*> texts;
    std::vector<RichText*> richTexts;
    for (const auto& widget : {titleText, timeText})
        if (TextMeshPro_OutlineObject* shown = widget.Get())
            if (RichText* text = shown->text.Get()) richTexts.push_back(text);
    LanguageManager::TranslateExternalText(texts, richTexts, "MaintenancePop");
    RectTransform& rect = RectTransform::Of(*background);
    // The window grows from 0.3 to 1.0 in half a second; OutBack carries it slightly past full
    // size before it settles.
    rect.localScale = Vector3(SmallScale, SmallScale, 0.0f);
    UiTween::Scale(rect, 1.0f, OpenSeconds).SetEase(Ease::OutBack).SetClock(TweenClock::Unscaled);
}

void MaintenancePop::Update() {
    GameObject* background = panelBG.Get();
    if (!background || !background->activeSelf()) gameObject().SetActive(false);
}

void MaintenancePop::_OnClickCloseButton() {
    GameObject* background = panelBG.Get();
    if (!background) {
        Application::Quit();
        return;
    }
    RectTransform& rect = RectTransform::Of(*background);
    // The shrink runs from full size to 0.3, whatever scale the window had when it was clicked.
    rect.localScale = Vector3(1.0f, 1.0f, 0.0f);
    Sequence close = Sequence::Create();
    close.SetClock(TweenClock::Unscaled);
    close.Append(UiTween::Scale(rect, SmallScale, CloseSeconds).SetEase(Ease::Linear));
    // Fires at 0.3 seconds, just as the shrink ends. The window is held by ObjectRef because it
    // may be destroyed meanwhile; the app quits either way.
    close.InsertCallback(CloseSeconds, [panel = ObjectRef<GameObject>(background)] {
        if (GameObject* shown = panel.Get()) shown->SetActive(false);
        Application::Quit();
    });
}

void MaintenancePop::_OnClickResetButton() {
    // With a background present, the quit comes only after the closing animation, so the reroll
    // below runs before it.
    _OnClickCloseButton();
    // The shop lives in the game scene: from the loading scene there is no set to draw.
    if (New_shop_panel* shop = New_shop_panel::Instance()) {
        shop->ResetBoneShopProduct();
    } else {
        Debug::LogError("MaintenancePop: no shop screen to reroll the bone shop in");
    }
}
