/*
 * Builds and runs the pop-up that starts three timed buffs. A click either starts the buff at
 * once, in a free opening, or stores a reward action with ADManager and asks it for an
 * advertisement; both ways end in StartBuff, which sets the game manager's live timer and the
 * saved one. Update polls about once a second through TimeCheck to redraw the covers, and
 * BuffTimeOut offers a button again after its buff ends. The button, cover and text lists are
 * parallel and share the buff index 0 to 2, which is also the index of the timers.
 */
#include "shop/AdBuffPanel.h"

#include <algorithm>
#include <cstddef>

#include "backend/QuorFunnel.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Time.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "shop/ADManager.h"
#include "ui/AlarmRed.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
// Initialising this constant is what registers the template under the name; the value itself is
// not read.
[[maybe_unused]] const bool registered = PopupRegistry::Register(AdBuffPanel::Name, AdBuffPanel::Template);

constexpr int WatchAdQuest = 2;
constexpr int BuffMission = 11;
constexpr int BuffTutorialStep = 41;
constexpr int AttackBuff = 1;
// The three buff placements are consecutive in ADTYPE, so placement = 5 + buff index: index 2
// gives 7, BuffExp. Reordering them there would pair a buff with the wrong advertisement.
constexpr int FirstBuffPlacement = static_cast<int>(ADTYPE::BuffBone);

// Keeps the panel attached last. The reference can come back empty, so callers test Get() before
// use.
ObjectRef<AdBuffPanel>& Last() {
    static ObjectRef<AdBuffPanel> last;
    return last;
}

Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}

Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, const std::string& key) {
    Image& image = UiLayout::AddPlaced<Image>(parent, name, key);
    image.sprite = sprite;
    return image;
}

// Adds the step only when it is absent, so repeated buffs do not grow the list. It changes the
// data in memory and leaves saving to the caller.
void MarkTutorialStep() {
    std::vector<int32_t>& cleared = Data::pbData.newUserInfo.tutorialClearList;
    if (std::find(cleared.begin(), cleared.end(), BuffTutorialStep) == cleared.end())
        cleared.push_back(BuffTutorialStep);
}
}  // namespace

void AdBuffPanel::Template(GameObject& root) {
    AdBuffPanel& pop = root.AddComponent<AdBuffPanel>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& frame = Picture(root, "backgroundImage", "popup_box", "AdBuffPanel.backgroundImage").gameObject();
    pop.backgroundImage = &frame;
    // The listeners hold this reference and not a pointer to the panel, so a click that comes
    // after the panel is gone does nothing.
    const ObjectRef<AdBuffPanel> self(&pop);
    Button& close =
        Picture(frame, "closeButton", "close_button", "AdBuffPanel.closeButton").gameObject().AddComponent<Button>();
    close.onClick.AddListener([self] {
        if (AdBuffPanel* live = self.Get()) live->_OnClickClose();
    });
    pop.closeButton = &close;
    // Each pass appends exactly one entry to every list, which keeps entry i of each list on the
    // same buff. The other methods index these lists without a size check and rely on this.
    for (int i = 0; i < BuffCount; ++i) {
        const std::string number = std::to_string(i);
        GameObject& slot = GameObject::Create("buff" + number, &frame);
        UiLayout::Place(RectTransform::Of(slot), "AdBuffPanel.buff" + number);
        Picture(slot, "icon", "buff_icon_" + number, "AdBuffPanel.icon");
        Button& button =
            Picture(slot, "button", pop.buttonSpriteList[0], "AdBuffPanel.button").gameObject().AddComponent<Button>();
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        button.onClick.AddListener([self, i] {
            if (AdBuffPanel* live = self.Get()) live->OnClickWatchButton(i);
        });
        pop.buttonList.push_back(&button);
        pop.buttonText.push_back(
            &UiLayout::AddPlaced<RichText>(button.gameObject(), "buttonText", "AdBuffPanel.buttonText"));
        pop.adImageList.push_back(&Picture(button.gameObject(), "adImage", "ad_icon", "AdBuffPanel.adImage"));
        GameObject& cover = Picture(slot, "cover", "buff_cover", "AdBuffPanel.cover").gameObject();
        // Covers start hidden; TimeCheck decides on the first Update after an opening which of
        // them show.
        cover.SetActive(false);
        pop.coverImageList.push_back(&cover);
        pop.coverTextList.push_back(&UiLayout::AddPlaced<RichText>(cover, "coverText", "AdBuffPanel.coverText"));
    }
}

// Prefers the panel recorded by OnAttach and goes to the registry only when there is none. Returns
// null without a registry, without a registered template, or when the pop-up found is of another
// type.
AdBuffPanel* AdBuffPanel::inst() {
    if (AdBuffPanel* live = Last().Get()) return live;
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(Name)) return nullptr;
    return dynamic_cast<AdBuffPanel*>(registry->GetPopup(Name));
}

void AdBuffPanel::OnAttach() {
    Popups::OnAttach();
    Last() = this;
}

// A month ends at its exact tick: when the server time equals autobuffmonth the auto buff is
// already off.
bool AdBuffPanel::CheckAutoBuff() {
    const auto& user = Data::pbData.newUserInfo;
    return user.autoBuff == 1 || ServerManager::ServerTime().Ticks() < user.autobuffmonth;
}

bool AdBuffPanel::Running(int index) {
    return GameManager::AdBuffTimeLeft(index) > 0;
}

void AdBuffPanel::OpenAdBuffPanel() {
    gameObject().SetActive(true);
    Show(SortOrder);
}

void AdBuffPanel::Show(int sortOrder) {
    Popups::Show(sortOrder);
    // The frame must be active again before the next Update, which takes an inactive frame as a
    // finished close and hides the pop-up.
    if (GameObject* frame = backgroundImage.Get()) frame->SetActive(true);
    // A copy taken once per opening. The first free buff clears the saved flag but not this copy,
    // so the other buffs stay free until the pop-up is shown again.
    isFirst = Data::pbData.newUserInfo.isFirstBuff;
    // Zero makes the next Update call TimeCheck at once, so no old cover text lingers for a
    // second.
    checkTime = 0;
    InitBuffPanel();
    if (Uianimation_contorller* animations = Animations())
        if (GameObject* frame = backgroundImage.Get()) animations->Play_Panel_animation(&RectTransform::Of(*frame), 1);
}

void AdBuffPanel::_OnClickClose() {
    PopupPanel::Close(backgroundImage.Get(), 1);
}

void AdBuffPanel::Update() {
    if (state == PopupState::Show) {
        // Second half of closing: _OnClickClose acts on the frame only, and the pop-up itself is
        // hidden here once the frame is inactive.
        if (GameObject* frame = backgroundImage.Get(); frame && !frame->activeSelf()) {
            Hide();
            return;
        }
    }
    checkTime -= Time::deltaTime();
    if (checkTime <= 0) TimeCheck();
}

void AdBuffPanel::InitBuffPanel() {
    const bool autoBuff = CheckAutoBuff();
    for (int i = 0; i < BuffCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // An auto buff locks all three buttons; otherwise only a running buff locks its own. The
        // same flag picks the sprite, entry 1 when locked.
        const bool off = autoBuff || Running(i);
        if (Button* button = buttonList[at].Get()) {
            button->interactable = !off;
            if (Image* image = button->gameObject().GetComponent<Image>())
                image->sprite = buttonSpriteList[off ? 1 : 0];
        }
        if (RichText* text = buttonText[at].Get())
            text->text = LanguageManager::TranslateSingleWord(isFirst ? "Free now!" : "Watch AD");
        if (Image* icon = adImageList[at].Get()) icon->gameObject().SetActive(!isFirst);
    }
}

// Redraws the covers only; the buttons are set by InitBuffPanel, StartBuff and BuffTimeOut.
void AdBuffPanel::TimeCheck() {
    checkTime = 1;
    const bool autoBuff = CheckAutoBuff();
    for (int i = 0; i < BuffCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        GameObject* cover = coverImageList[at].Get();
        RichText* text = coverTextList[at].Get();
        if (autoBuff) {
            if (cover) cover->SetActive(true);
            if (text) text->text = "Auto";
            continue;
        }
        const float left = GameManager::AdBuffTimeLeft(i);
        if (cover) cover->SetActive(left > 0);
        // Whole minutes, rounded down: 900 seconds show as "15m", 899.5 as "14m" and 59 as "0m".
        // At zero the text is left as it was, since its cover is hidden.
        if (text && left > 0) text->text = std::to_string(static_cast<int>(left) / 60) + "m";
    }
    // With the auto buff on, the wait is dropped and the check runs on every Update, so the covers
    // change as soon as the month ends.
    if (autoBuff) checkTime = 0;
}

// The index must already be within 0 to 2, because the saved list and buttonList are indexed
// directly; OnClickWatchButton checks it. Time is set to 900 seconds, not added to what is left.
void AdBuffPanel::StartBuff(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (GameManager* manager = GameManager::Instance(); manager && at < manager->adBuffTimeArray.size())
        manager->adBuffTimeArray[at] = BuffSeconds;
    std::vector<float>& saved = Data::pbData.newUserInfo.adBuffTimeList;
    // A shorter list from the save is filled with zeros, meaning not running, so that the write
    // below stays in bounds.
    if (saved.size() < static_cast<std::size_t>(BuffCount)) saved.resize(BuffCount, 0.0f);
    saved[at] = BuffSeconds;
    if (Button* button = buttonList[at].Get()) {
        button->interactable = false;
        if (Image* image = button->gameObject().GetComponent<Image>()) image->sprite = buttonSpriteList[1];
    }
    // Called after the timers are set; the argument is true for buff 1 alone.
    if (Player* player = Player::Instance()) player->PlayerInit(index == AttackBuff);
}

void AdBuffPanel::OnClickWatchButton(int index) {
    // The button state can be behind the timers, so the click checks again and a running buff is
    // not bought twice.
    if (index < 0 || index >= BuffCount || CheckAutoBuff() || Running(index)) return;
    const auto at = static_cast<std::size_t>(index);
    // Shared by both paths. It holds a reference and an index by value, because the reward action
    // may call it long after this method has returned.
    auto pressAnimation = [self = ObjectRef<AdBuffPanel>(this), at] {
        AdBuffPanel* live = self.Get();
        Uianimation_contorller* animations = Animations();
        if (!live || !animations) return;
        if (Button* button = live->buttonList[at].Get()) animations->Play_Button_animation(&button->rectTransform());
    };
    if (isFirst) {
        StartBuff(index);
        // StartBuff does not touch the covers, so this shows the new one without waiting for the
        // next poll.
        TimeCheck();
        if (DailyQuestPanel* quests = DailyQuestPanel::inst()) {
            quests->DailyQuestUpdate(WatchAdQuest, 1);
            quests->WeeklyQuestUpdate(WatchAdQuest, 1);
        }
        if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(BuffMission, 1);
        pressAnimation();
        Data::pbData.newUserInfo.isFirstBuff = false;
        Data::SaveLocal();
        AlarmRed::Check();
        MarkTutorialStep();
        return;
    }
    // The action has to be in place before ShowAd is called. It does its work only if the panel
    // still exists when it runs.
    ADManager::rewardAction = [self = ObjectRef<AdBuffPanel>(this), index, pressAnimation] {
        AdBuffPanel* live = self.Get();
        if (!live) return;
        live->StartBuff(index);
        MarkTutorialStep();
        if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(BuffMission, 1);
        // Saved after the buff time, tutorial step and mission progress have changed, so one write
        // covers them all.
        Data::SaveLocal();
        live->TimeCheck();
        pressAnimation();
        if (!ADManager::IsRemoveAd()) QuorFunnel::LogAD("Buff" + std::to_string(index));
        ADManager::SetAdTerm(static_cast<ADTYPE>(FirstBuffPlacement + index), 0);
        AlarmRed::Check();
    };
    ADManager::ShowAd(FirstBuffPlacement + index);
}

void AdBuffPanel::BuffTimeOut(int index) {
    if (index < 0 || index >= BuffCount) return;
    const auto at = static_cast<std::size_t>(index);
    // The size tests allow a call on a panel whose lists have not been filled.
    if (Button* button = buttonList.size() > at ? buttonList[at].Get() : nullptr) {
        button->interactable = true;
        if (Image* image = button->gameObject().GetComponent<Image>()) image->sprite = buttonSpriteList[0];
    }
    std::vector<float>& saved = Data::pbData.newUserInfo.adBuffTimeList;
    if (saved.size() > at) saved[at] = GameManager::AdBuffTimeLeft(index);
    Data::SaveLocal();
    AlarmRed::Check();
    // TimeCheck indexes all three covers, so it is called only once the list is complete.
    if (coverImageList.size() == static_cast<std::size_t>(BuffCount)) TimeCheck();
}
