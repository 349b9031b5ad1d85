/*
 * Works out what the next purchase of an upgrade row costs, shows it, and carries it out. A
 * refresh first sums the cost over the levels the purchase can cover, then sets the button and the
 * texts from that sum. A press checks only the button's interactable flag, so a refresh has to
 * follow each change of gold, level or purchase size. A purchase pays, adds the levels and has the
 * panel refresh its rows, this one included. While the button is held, the frame update repeats
 * the purchase, and it also feeds levels to the tutorial quests.
 */
#include "growth/Upgrade_object.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "data/StartMissionProgress.h"
#include "data/UpgradeCostData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "growth/UpgradeBoxFx.h"
#include "growth/UpgradeFx.h"
#include "growth/Upgrade_panel.h"
#include "guide/TutorialQuestManager.h"
#include "ui/AlarmRed.h"
#include "ui/SoundManager.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

namespace {
// Starting missions of this kind count upgrade levels bought.
constexpr int UpgradeMissionKind = 6;
constexpr Color CannotBuyCostColor{0.8f, 0.8f, 0.8f, 1.0f};
// The position in this table is the upgradeIndex, and the text is the key handed to the
// translator, so neither the order nor the wording can change on its own.
const char* const NameKeys[Upgrade_object::UpgradeCount] = {
    "Attack Damage", "Attack Speed", "Critical Damage", "Critical Percent", "Hp", "Attack Damage +", "Life +"};

// Products in single precision, rounded to the nearest whole number with halves to the even one.
float Nearest(float value) {
    // llrint follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5
    // gives 4, where std::round would give 3 and 4.
    return static_cast<float>(std::llrint(static_cast<double>(value)));
}

// Value gained per level. The live party's numbers win; the table store answers only while there
// is no Player. With neither, or with an unknown index, the result is 0.
float Interval(int index) {
    if (const Player* party = Player::Instance()) {
        switch (index) {
            case 0:
                return party->UPGRADE_ATTACK_INTERVAL;
            case 1:
                return party->UPGRADE_ATTACKSPEED_INTERVAL;
            case 2:
                return party->UPGRADE_CRITICALDAMAGE_INTERVAL;
            case 3:
                return party->UPGRADE_CRITICALPERCENT_INTERVAL;
            case 4:
                return party->UPGRADE_HP_INTERVAL;
            case 5:
                return party->UPGRADE_ATTACK_PLUS_INTERVAL;
            case 6:
                return party->UPGRADE_HP_PLUS_INTERVAL;
            default:
                return 0.0f;
        }
    }
    const DBManager* store = DBManager::Instance();
    if (!store) return 0.0f;
    const UpgradeCostInfo& info = store->upgradeCostInfo;
    switch (index) {
        case 0:
            return info.adInterval;
        case 1:
            return info.asInterval;
        case 2:
            return info.crdInterval;
        case 3:
            return info.crpInterval;
        case 4:
            return info.lifeInterval;
        case 5:
            return info.adPlusInterval;
        case 6:
            return info.lifePlusInterval;
        default:
            return 0.0f;
    }
}

Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}
}  // namespace

// Points at the shared cost list without copying it. Entry n is the price of going from level n to
// n + 1. An unknown index gives null, which SetUpgradeCost turns into a cost of 0 and no levels.
const std::vector<int64_t>* Upgrade_object::CostList() const {
    switch (upgradeIndex) {
        case 0:
            return &UpgradeCostData::atkList;
        case 1:
            return &UpgradeCostData::atkSpeedList;
        case 2:
            return &UpgradeCostData::criticalDamageList;
        case 3:
            return &UpgradeCostData::criticalPercentList;
        case 4:
            return &UpgradeCostData::hpList;
        case 5:
            return &UpgradeCostData::atkPlusList;
        case 6:
            return &UpgradeCostData::hpPlusList;
        default:
            return nullptr;
    }
}

// Without the table store the cap is 0, so no level fits under it and the row reads "MAX" with its
// button off.
int Upgrade_object::GetMaxLevel() const {
    const DBManager* store = DBManager::Instance();
    if (!store) return 0;
    switch (upgradeIndex) {
        case 0:
            return store->upgradeAttackDamageMax;
        case 1:
            return store->attackSpeedMax;
        case 2:
            return store->attackCriticalDamage_max;
        case 3:
            return store->attackCriticalPercentMax;
        case 4:
            return store->lifeMax;
        case 5:
            return store->upgradeAttackDamagePlusMax;
        case 6:
            return store->lifePlusMax;
        default:
            return 0;
    }
}

int Upgrade_object::GetUpgradeLevel() const {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    switch (upgradeIndex) {
        case 0:
            return user.upgradeAttackDamage;
        case 1:
            return user.upgradeAttackSpeed;
        case 2:
            return user.upgradeCriticalDamage;
        case 3:
            return user.upgradeCriticalPercent;
        case 4:
            return user.upgradeLife;
        case 5:
            return user.upgradeAttackDamagePlus;
        case 6:
            return user.upgradeLifePlus;
        default:
            Debug::Log("강화 레벨 가져오기 실패");
            return 0;
    }
}

std::string Upgrade_object::GetUpgradeName() const {
    if (upgradeIndex < 0 || upgradeIndex >= UpgradeCount) return "";
    return NameKeys[upgradeIndex];
}

// True while at least one more level fits under the cap: with a cap of 100, level 99 passes and
// level 100 does not. It looks at neither gold nor the cost list; CheckUpgradeCost adds those two
// conditions.
bool Upgrade_object::IsAvailableUpgradeWithMaxlevel() const {
    if (upgradeIndex < 0 || upgradeIndex >= UpgradeCount) return false;
    return GetUpgradeLevel() + 1 <= GetMaxLevel();
}

// Interval times level, with the flat amounts (0, 4, 5, 6) rounded to whole numbers: an interval
// of 0.5 at level 5 gives 2.5, shown as 2 before any offset. Attack speed and critical percent
// keep their fraction, and critical damage starts from 30 at level 0.
float Upgrade_object::ValueAt(int level) const {
    const float product = Interval(upgradeIndex) * static_cast<float>(level);
    switch (upgradeIndex) {
        case 0:
        case 4:
        case 5:
        case 6:
            return Nearest(product);
        case 1:
        case 3:
            return product;
        case 2:
            return product + 30.0f;
        default:
            return 0.0f;
    }
}

// Attack damage and life show the value plus a base of 1, so level 0 reads 1. Attack speed is a
// fraction on top of 1: a value of 0.25 reads 125%. The remaining kinds, both plus rows among
// them, are already in percent.
std::string Upgrade_object::ValueText(float value) const {
    switch (upgradeIndex) {
        case 0:
        case 4:
            return Formatter::Format("{0}", {value + 1.0f});
        case 1:
            return Formatter::Format("{0:#,0.###}%", {(value + 1.0f) * 100.0f});
        default:
            return Formatter::Format("{0:#,0.###}%", {value});
    }
}

// The value after the purchase depends on currentUpgradeLevel, so SetUpgradeCost must have run for
// the present level and unit.
float Upgrade_object::GetUpgradeValue(bool isGetAfterValue) const {
    return ValueAt(GetUpgradeLevel() + (isGetAfterValue ? currentUpgradeLevel : 0));
}

// Adds to upgrade_cost without clearing it; SetUpgradeCost zeroes it beforehand.
void Upgrade_object::UpcostLoop(int upgrade_Level, const std::vector<int64_t>& list) {
    currentUpgradeLevel = 0;
    // Only the levels up to the cap are charged: a purchase never pays for a level it cannot give.
    const int maxLevel = GetMaxLevel();
    // Stops at whichever comes first: the unit, the cap or the end of the list. At level 8 with a
    // cap of 10 and a unit of 5, it sums entries 8 and 9 and leaves currentUpgradeLevel at 2.
    while (currentUpgradeLevel < upgradeUnit && upgrade_Level + currentUpgradeLevel < maxLevel &&
           static_cast<std::size_t>(upgrade_Level + currentUpgradeLevel) < list.size()) {
        upgrade_cost += list[static_cast<std::size_t>(upgrade_Level + currentUpgradeLevel)];
        ++currentUpgradeLevel;
    }
}

// Both results are zeroed first, so a row at its cap or without a list ends with cost 0 and 0
// levels, not with the numbers of the last purchase.
void Upgrade_object::SetUpgradeCost() {
    upgrade_cost = 0;
    currentUpgradeLevel = 0;
    const int level = GetUpgradeLevel();
    const std::vector<int64_t>* list = CostList();
    if (list && GetMaxLevel() >= level + 1) UpcostLoop(level, *list);
}

// Recomputes the cost, then sets the button and cost text to match. Upgrade() relies on this state
// and does not compare gold with the cost itself.
void Upgrade_object::CheckUpgradeCost() {
    SetUpgradeCost();
    Button* button = upgradeButton.Get();
    Image* buttonImage = button ? button->GetComponent<Image>() : nullptr;
    TextMeshPro_OutlineObject* cost = upgradeCostText.Get();
    UIManager* root = UIManager::Instance();
    const std::string costText = root ? root->ChangeNum(upgrade_cost) : std::to_string(upgrade_cost);
    // A level without a cost entry is not for sale (the plus rows past their list): it reads "MAX".
    const bool priced = currentUpgradeLevel > 0;
    // The purchase is all or nothing: with a unit of 10 and gold for only 9 levels the button goes
    // off; it does not fall back to 9.
    if (IsAvailableUpgradeWithMaxlevel() && priced && Data::pbData.newUserInfo.gold >= upgrade_cost) {
        if (button) button->interactable = true;
        if (buttonImage) buttonImage->sprite = upgradeButtonImageList[0];
        if (cost) {
            cost->SetColor(Color::white());
            cost->SetText(costText);
        }
    } else {
        if (button) button->interactable = false;
        if (buttonImage) buttonImage->sprite = upgradeButtonImageList[1];
        if (cost) {
            cost->SetColor(CannotBuyCostColor);
            // Two cases end here: a price that gold does not reach stays visible in grey, while a
            // row at its cap or past its cost list has no price and reads "MAX".
            cost->SetText(IsAvailableUpgradeWithMaxlevel() && priced ? costText : "MAX");
        }
        AlarmRed::dungeonBools[0] = true;
    }
}

// The cost check comes first because the value after the purchase and its "MAX" case read the
// currentUpgradeLevel it sets.
void Upgrade_object::UpgradeObjectSetting() {
    CheckUpgradeCost();
    if (GameObject* cover = coverImage.Get()) cover->SetActive(false);
    if (TextMeshPro_OutlineObject* name = upgradeNameText.Get())
        name->SetText(LanguageManager::TranslateSingleWord(GetUpgradeName()));
    if (TextMeshPro_OutlineObject* level = upgradeLevelText.Get())
        level->SetText("Lv." + std::to_string(GetUpgradeLevel()));
    if (TextMeshPro_OutlineObject* before = upgradeBeforeValueText.Get())
        before->SetText(ValueText(GetUpgradeValue(false)));
    if (TextMeshPro_OutlineObject* after = upgradeAfterValueText.Get()) {
        const bool atMax = !IsAvailableUpgradeWithMaxlevel() || currentUpgradeLevel == 0;
        after->SetText(atMax ? "MAX" : ValueText(GetUpgradeValue(true)));
    }
}

// The argument is a change in levels, not a new level; Upgrade() also passes a negative one to
// take levels back.
void Upgrade_object::AddLevels(int32_t levels) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    switch (upgradeIndex) {
        case 0:
            user.GetUpgradeAttackDamage(levels);
            break;
        case 1:
            user.GetUpgradeAttackSpeed(levels);
            break;
        case 2:
            user.GetUpgradeCriticalDamage(levels);
            break;
        case 3:
            user.GetUpgradeCriticalPercent(levels);
            break;
        case 4:
            user.GetUpgradeLife(levels);
            break;
        case 5:
            user.GetUpgradeAttackDamagePlus(levels);
            break;
        case 6:
            user.GetUpgradeLifePlus(levels);
            break;
        default:
            break;
    }
}

// Returns false without touching gold or levels when the button is off. Ending the press there
// also stops a held button as soon as gold runs out or the cap is reached.
bool Upgrade_object::Upgrade() {
    Button* button = upgradeButton.Get();
    if (!button || !button->interactable) {
        PointerUpUpgrade();
        return false;
    }
    // The purchase gains the levels its cost covers, never more: a level past the cost list is not given free.
    const int gained = currentUpgradeLevel;
    // Payment and levels are settled before the panel refresh below, which overwrites upgrade_cost
    // and currentUpgradeLevel with the numbers of the next purchase.
    Data::pbData.newUserInfo.GetGold(-upgrade_cost);
    AddLevels(gained);
    // Takes back whatever lies above the cap: level 102 with a cap of 100 gives over = 2 and
    // removes 2 levels.
    const int over = GetUpgradeLevel() - GetMaxLevel();
    if (over > 0) AddLevels(-over);

    if (StartMissionProgress* missions = StartMissionProgress::Installed())
        missions->AddMissionProgress(UpgradeMissionKind, upgradeUnit);
    if (SoundManager* sound = SoundManager::instance.Get()) sound->On_powerup_sfx_sound();
    if (Player* party = Player::Instance()) party->PlayUpgradeEffect();
    if (Uianimation_contorller* animations = Animations()) animations->Play_Button_animation(&button->rectTransform());

    Upgrade_panel* panel = Upgrade_panel::Instance();
    if (Top_panel* top = Top_panel::Instance())
        top->UserGoodsSetting();
    else if (panel)
        panel->InitializeUpgradeCost();
    // All rows are refreshed, not just this one, because the gold spent here may put another row's
    // price out of reach.
    if (panel) panel->Initialize_upgrade_panel();

    // Limits the effects during fast repeats: a purchase made before the countdown, restarted at
    // the current upgradeInterval, has run out still counts but plays none. Pooled effects arrive
    // inactive, so they are switched on before they are initialized.
    if (upEffectTime <= 0.0f && panel) {
        upEffectTime = upgradeInterval;
        if (Image* icon = upgradeImage.Get()) {
            UpgradeFx& fx = panel->GetUpgradeFx();
            fx.gameObject().SetActive(true);
            fx.InitializeFx(upgradeIndex, icon->rectTransform().position());
        }
        UpgradeBoxFx& box = panel->GetUpgradeBoxFx();
        box.gameObject().SetActive(true);
        box.InitializeBoxFx(upgradeIndex, rectTransform().position());
    }
    return true;
}

// The first purchase happens at once, and only its success starts the hold. The repeat timer is
// reset here, so each hold begins with the long 0.3 s wait whatever speed the last one reached.
void Upgrade_object::PointerDownUpgrade() {
    if (!Upgrade()) return;
    upgradeInterval = UPGRADE_INTERVAL_MAX;
    upgradeTime = UPGRADE_INTERVAL_MAX;
    isClickUpgrade = true;
}

// A press can be ended by Upgrade() and again by the real pointer release. The flag lets just the
// first one recompute the party and save; a press that bought nothing does neither.
void Upgrade_object::PointerUpUpgrade() {
    if (!isClickUpgrade) return;
    isClickUpgrade = false;
    upgradeIntervalDecrease = 0.0f;
    if (Player* party = Player::Instance()) party->PlayerInit(true);
    Data::SaveLocal();
}

void Upgrade_object::Update() {
    const float delta = Time::deltaTime();
    upEffectTime -= delta;
    // A frame makes at most one repeat purchase, however long it took, since the timer is set anew
    // and not caught up.
    if (isClickUpgrade) {
        upgradeTime -= delta;
        if (upgradeTime <= 0.0f) {
            Upgrade();
            if (upgradeInterval > UPGRADE_INTERVAL_MIN)
                upgradeInterval -= UPGRADE_INTERVAL_GAP;
            else if (upgradeInterval < UPGRADE_INTERVAL_MIN)
                upgradeInterval = UPGRADE_INTERVAL_MIN;
            // Each repeat adds 1% of the interval to the running decrease. After the first repeat
            // the interval drops from 0.3 to 0.1, the decrease is 0.001 and the next wait is 0.099
            // s. Once the interval rests at 0.075, each wait is 0.00075 s shorter than the one
            // before.
            const float d = upgradeIntervalDecrease + upgradeInterval * 0.01f;
            upgradeTime = upgradeInterval - d;
            upgradeIntervalDecrease = d;
        }
    }
    // Runs every frame, held or not, so a quest also sees a level that was reached before it
    // began.
    CheckQuestLevel();
}

void Upgrade_object::CheckQuestLevel() {
    // A reference into the user data, so pulling the index back changes the stored quest: 25 with
    // a last quest of 20 becomes 20.
    int32_t& quest = Data::pbData.userTutorialData.Index;
    // Until the quest table is read there is no last quest to pull the index back to.
    if (TutorialQuestManager::maxTutoCount >= 0 && quest > TutorialQuestManager::maxTutoCount)
        quest = TutorialQuestManager::maxTutoCount;
    const NewUserInfo& user = Data::pbData.newUserInfo;
    // Pairs each quest list with the level it watches. The two plus upgrades have no entry, so
    // their levels are not reported.
    const std::pair<const std::vector<int32_t>*, int32_t> quests[] = {
        {&TutorialQuestManager::upgradeAttackDamageList, user.upgradeAttackDamage},
        {&TutorialQuestManager::upgradeAttackSpeedList, user.upgradeAttackSpeed},
        {&TutorialQuestManager::upgradeCriticalDamageList, user.upgradeCriticalDamage},
        {&TutorialQuestManager::upgradeCriticalPercentList, user.upgradeCriticalPercent},
        {&TutorialQuestManager::upgradeLifeList, user.upgradeLife},
    };
    for (const auto& [list, level] : quests) {
        if (std::find(list->begin(), list->end(), quest) != list->end()) TutorialQuestManager::TutorialUpdate(level);
    }
}
