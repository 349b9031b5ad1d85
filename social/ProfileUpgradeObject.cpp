/*
 * Runs one stat row: shows the level and its value before and after the next point, and spends
 * points while the button is held. A press spends through Upgrade and starts the hold, Update
 * repeats Upgrade on a timer, and EndHold closes the hold with the party recalculation and the
 * save. InitObject decides whether the button is usable, and Upgrade trusts that flag, so the row
 * must be redrawn after each change of level or points. Levels and points live in Data::pbData,
 * not in the row.
 */
#include "social/ProfileUpgradeObject.h"

#include <algorithm>

#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "social/ProfilePanel.h"
#include "ui/AlarmRed.h"
#include "ui/SoundManager.h"

namespace {
// Describes one stat. The member pointer names its level field in the save, so Level and AddLevel
// work on the same field without a switch over the slots.
struct StatRow {
    const char* nameKey;
    int32_t NewUserInfo::*level;
    float perPoint;
    // Percent rows show value × 100 with one decimal.
    bool percent;
    const char* suffix;
};

// The order is the slot number. Cap relies on it too: slot 3 must stay the cooldown and slot 4 the
// move speed.
const StatRow Rows[ProfileUpgradeObject::SlotCount] = {
    {"AttackDamage", &NewUserInfo::userStatAttackDamage, static_cast<float>(PlayerFrame::STAT_ATTACK_INTERVAL), false,
     " "},
    {"CriticalDamage", &NewUserInfo::userStatCriticalDamage, PlayerFrame::STAT_CRITICALDAMAGE_INTERVAL, false, "%"},
    {"HP", &NewUserInfo::userStatLife, static_cast<float>(PlayerFrame::STAT_HP_INTERVAL), false, " "},
    {"Cooldown", &NewUserInfo::userStatCooldown, PlayerFrame::STAT_COOLDOWN_INTERVAL, true, "% "},
    {"MoveSpeed", &NewUserInfo::userStatMoveSpeed, PlayerFrame::STAT_MOVESPEED_INTERVAL, true, "% "},
};
// Slots from this one on have a cap; the same border picks the argument EndHold gives to
// PlayerInit.
constexpr int FirstCappedSlot = 3;
constexpr const char* NameFormat = " (+<color=#ff821e>{0}</color>)";

// Out-of-range slots use the nearest row: -1 reads row 0 and 7 reads row 4.
const StatRow& RowOf(int slot) {
    return Rows[std::clamp(slot, 0, ProfileUpgradeObject::SlotCount - 1)];
}

// The value is the step times the level. For a percent row with a step of 0.001, level 5 gives
// 0.005, shown as 0.5 before the suffix.
std::string ValueText(const StatRow& row, int level) {
    const float value = row.perPoint * static_cast<float>(level);
    const std::string number =
        row.percent ? Formatter::FormatNumber(value * 100.0f, "N1") : Formatter::FormatNumber(value, "");
    return number + row.suffix;
}

void SetText(const ObjectRef<TextMeshPro_OutlineObject>& widget, const std::string& text) {
    if (TextMeshPro_OutlineObject* live = widget.Get()) live->SetText(text);
}
}  // namespace

ProfileUpgradeObject& ProfileUpgradeObject::Create(GameObject& parent, int slot) {
    using namespace GrowthUi;
    GameObject& object = GameObject::Create("ProfileUpgradeObject" + std::to_string(slot), &parent);
    ProfileUpgradeObject& row = object.AddComponent<ProfileUpgradeObject>();
    row.slotIndex = slot;
    row.nameText = &Label("nameText", object, "ProfileUpgradeObject.name");
    row.beforeText = &Label("beforeText", object, "ProfileUpgradeObject.before");
    row.arrowText = &Label("arrowText", object, "ProfileUpgradeObject.arrow");
    SetText(row.arrowText, ArrowText);
    row.afterText = &Label("afterText", object, "ProfileUpgradeObject.after");
    // Press and hold only: a tap's click would spend a second point.
    Button& button = TapButton("upgradeButton", object, row.buttonSprites[0], "ProfileUpgradeObject.button", {});
    // The listeners hold a reference that is tested at each event, so an event that comes after
    // the row is gone does nothing.
    const ObjectRef<ProfileUpgradeObject> self(&row);
    button.onPointerDown.AddListener([self] {
        if (ProfileUpgradeObject* live = self.Get()) live->PointerDownUpgrade();
    });
    button.onPointerUp.AddListener([self] {
        if (ProfileUpgradeObject* live = self.Get()) live->PointerUpUpgrade();
    });
    row.upgradeButton = &button;
    row.buttonText = &Label("buttonText", button.gameObject(), "ProfileUpgradeObject.buttonText", "+1");
    return row;
}

int ProfileUpgradeObject::Level() const {
    return Data::pbData.newUserInfo.*RowOf(slotIndex).level;
}

int ProfileUpgradeObject::Cap() const {
    if (slotIndex < FirstCappedSlot) return -1;
    // A stand-in store would take over the table store's single instance, so the caps' defaults are written here.
    constexpr int DefaultCap = 200;
    const DBManager* db = DBManager::Instance();
    if (!db) return DefaultCap;
    return slotIndex == FirstCappedSlot ? db->statCooldownMax : db->statMoveSpeedMax;
}

void ProfileUpgradeObject::InitObject() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const StatRow& row = RowOf(slotIndex);
    const int level = Level();
    bool usable = user.userStatPoint > 0;
    std::string caption = "+1";
    const int cap = Cap();
    // Tests the level the next point would reach. With a cap of 200, level 199 can still take a
    // point, while level 200 shows the translated "Complete" and turns the button off even if
    // points remain.
    if (cap >= 0 && cap < level + 1) {
        usable = false;
        caption = LanguageManager::TranslateSingleWord("Complete");
    }
    if (Button* button = upgradeButton.Get()) {
        // This flag is what Upgrade tests, so it stops a running hold as well as new presses.
        button->interactable = usable;
        if (Image* image = button->gameObject().GetComponent<Image>()) image->sprite = buttonSprites[usable ? 0 : 1];
    }
    SetText(buttonText, caption);
    SetText(nameText, LanguageManager::TranslateSingleWord(row.nameKey) + Formatter::Format(NameFormat, {level}));
    SetText(beforeText, ValueText(row, level));
    SetText(afterText, ValueText(row, level + 1));
}

void ProfileUpgradeObject::PointerDownUpgrade() {
    // A refused press never sets isClickUpgrade, so Update stays idle. The timer is set only after
    // the first point is spent, which gives the longer wait before repeating.
    if (!Upgrade()) return;
    upgradeInterval = UPGRADE_INTERVAL_MAX;
    upgradeTime = UPGRADE_INTERVAL_MAX;
    isClickUpgrade = true;
}

void ProfileUpgradeObject::PointerUpUpgrade() {
    EndHold();
    AlarmRed::Check();
}

// Runs on release and also when Upgrade finds the button unusable. The flag makes the second of
// the two calls return at once, so a hold that ran out of points is not saved again on release.
void ProfileUpgradeObject::EndHold() {
    if (!isClickUpgrade) return;
    isClickUpgrade = false;
    if (Player* party = Player::Instance()) party->PlayerInit(slotIndex < FirstCappedSlot);
    Data::SaveLocal();
}

void ProfileUpgradeObject::AddLevel() {
    int32_t& level = Data::pbData.newUserInfo.*RowOf(slotIndex).level;
    const int cap = Cap();
    // A cap of -1 means none, so the level just rises by one. With a cap of 200, 199 becomes 200
    // and a higher level is brought back to 200.
    level = cap >= 0 && level >= cap ? cap : level + 1;
    Data::pbData.newUserInfo.userStatPoint -= 1;
}

bool ProfileUpgradeObject::Upgrade() {
    Button* button = upgradeButton.Get();
    if (!button || !button->interactable) {
        EndHold();
        return false;
    }
    AddLevel();
    if (SoundManager* sound = SoundManager::instance.Get()) sound->On_powerup_sfx_sound();
    GrowthUi::PlayButton(button);
    // Redrawing here refreshes the button's flag before the next repeat. After the last point it
    // turns false, and the next Upgrade call ends the hold.
    InitObject();
    ProfilePanel::InitProfilePanel();
    AlarmRed::Check();
    return true;
}

void ProfileUpgradeObject::OnClickUpgradeButton() {
    AddLevel();
    Data::SaveLocal();
    InitObject();
    ProfilePanel::InitProfilePanel();
    AlarmRed::Check();
}

void ProfileUpgradeObject::Update() {
    if (!isClickUpgrade) return;
    upgradeTime -= Time::deltaTime();
    if (upgradeTime > 0.0f) return;
    Upgrade();
    // The wait drops from 0.3 to 0.1 after the first repeat and is held there by the minimum.
    upgradeInterval = std::max(upgradeInterval - UPGRADE_INTERVAL_GAP, UPGRADE_INTERVAL_MIN);
    // Adding to the timer instead of setting it carries a late frame over: at -0.02 the next wait
    // is 0.08 s. At most one point is spent per frame.
    upgradeTime += upgradeInterval;
}
