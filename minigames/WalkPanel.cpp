/*
 * Runs the walking and digging minigame: the puppy stays in place while ground, items and pits
 * scroll past, and a press digs at whatever lies under the aim. OnClickDiggingButton spends a dig
 * and remembers the item hit; ResolveDig pays it from Update, and Move then sets the puppy running
 * again. Winnings go to the user at once and are also summed per walk for the result panel and the
 * ad reward. CheckTime refills digs from a server time stamp, independently of the panel.
 */
#include "minigames/WalkPanel.h"

#include <algorithm>
#include <cmath>

#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "battle/Monster.h"
#include "data/Data.h"
#include "data/ItemWatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "growth/GrowthUi.h"
#include "minigames/RambleMenu.h"
#include "minigames/WalkUpgrade.h"
#include "shop/ADManager.h"
#include "ui/AlarmRed.h"
#include "ui/MainCanvasRef.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/SoundManager.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
using Kind = DiggingObject::RewardList;
constexpr int ShopButton = 5;
// Pits open a little ahead of the puppy; reward texts start high over the field.
constexpr float PitShift = 50.0f;
constexpr float RewardTextRise = 600.0f;
// The upper bounds are exclusive: the bone multiplier is 15 to 24, meat pays 5 to 15, and tickets
// and extra digs pay 1 to 3.
constexpr int BoneMin = 15, BoneMaxExclusive = 25;
constexpr int MeatMin = 5, MeatMaxExclusive = 16;
constexpr int TicketMin = 1, TicketMaxExclusive = 4;

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

// The sweep's automatic digs, kept by the ramble menu.
int& AutoCount() {
    // Lets callers get a reference when there is no menu. It stays 0 because the writes in this
    // file first test for a count above 0.
    static int none = 0;
    RambleMenu* menu = RambleMenu::Find();
    return menu ? menu->autoCount_TH : none;
}

// The first number of a layout row: the item spawn point, the half widths of the casts under the puppy (the dig's
// box is wide, the automatic check's a sliver).
float LayoutValue(const char* key) {
    const auto values = UiLayout::Values(key);
    return values && !values->empty() ? values->front() : 0.0f;
}

void Redraw() {
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
}

std::string Total(float value) {
    return Formatter::FormatNumber(value, "");
}

// An inactive object counts as free, so hiding an item, pit or text is all it takes to return it
// to its pool.
template <typename T>
T* FirstHidden(std::vector<ObjectRef<T>>& pool) {
    for (const ObjectRef<T>& ref : pool)
        if (T* item = ref.Get(); item && !item->gameObject().activeSelf()) return item;
    return nullptr;
}

// A new entry made from the pool's prefab under parent, added to the pool.
template <typename T>
T* Grow(std::vector<ObjectRef<T>>& pool, const Prefab& prefab, RectTransform* parent) {
    // Without a prefab or parent nothing is made; callers must be ready for a null result.
    if (!prefab || !parent) return nullptr;
    GameObject& made = GameObject::Instantiate(prefab, &parent->gameObject());
    T* entry = made.GetComponent<T>();
    pool.emplace_back(entry);
    return entry;
}
}  // namespace

void WalkPanel::Register() {
    if (MenuPanelRegistry::Find(PanelName)) return;
    // A toggle of 1 shows the panel and other values hide it. An object without the component is
    // simply switched on or off.
    MenuPanelRegistry::Register(PanelName, Template, [](GameObject& object, int toggle) {
        if (auto* panel = object.GetComponent<WalkPanel>()) {
            panel->SetVisiblePanel(toggle == 1);
        } else {
            object.SetActive(toggle == 1);
        }
    });
}

WalkPanel* WalkPanel::Instance() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject* object = holder ? holder->walkPanel() : nullptr;
    return object ? object->GetComponent<WalkPanel>() : nullptr;
}

// Unlike Instance, gives the panel only while it is active on screen, parents included.
WalkPanel* WalkPanel::Shown() {
    WalkPanel* walk = current.Get();
    return walk && walk->gameObject().activeInHierarchy() ? walk : nullptr;
}

void WalkPanel::SetVisiblePanel(bool toggle) {
    if (!toggle) {
        gameObject().SetActive(false);
        return;
    }
    // Showing starts a new walk; one shown already starts again.
    if (gameObject().activeSelf()) {
        Initialize();
    } else {
        gameObject().SetActive(true);
    }
}

// Must match the ground tile width laid out in Initialize, because items and pits move by this
// width and would otherwise slide over the ground. A panel 1000 high gives 1000 * 0.5 * 1.3 = 650.
float WalkPanel::TileWidth() const {
    return RectTransform::Of(gameObject()).rect().height * 0.5f * 1.3f;
}

// Resets a walk completely, whether or not one was running. The button stays disabled and isStart
// false until Move has brought the puppy in from one tile to the left.
void WalkPanel::Initialize() {
    isStart = false;
    isRun = true;
    if (Button* button = digButton.Get()) button->interactable = false;
    isDigging = false;
    HideFanfare();
    fanfareTime = 0;
    const float height = RectTransform::Of(gameObject()).rect().height;
    const auto lay = [](std::vector<ObjectRef<RectTransform>>& tiles, float width, float tileHeight) {
        float x = 0;
        for (const ObjectRef<RectTransform>& ref : tiles) {
            RectTransform* tile = ref.Get();
            if (!tile) continue;
            tile->sizeDelta = {width, tileHeight};
            tile->anchoredPosition.x = x;
            x += width;
        }
    };
    lay(groundObjectList, height * 0.5f * 1.3f, height * 0.5f);
    lay(backgroundRectList, height / 1.9f * 1.3f, height / 1.9f);
    for (const auto& item : itemObjectList)
        if (DiggingObject* live = item.Get()) live->gameObject().SetActive(false);
    for (const auto& pit : diggingPitList)
        if (RectTransform* live = pit.Get()) live->gameObject().SetActive(false);
    for (const auto& text : rewardTextList)
        if (DigRewardText* live = text.Get()) live->gameObject().SetActive(false);
    if (SkeletonAnimator* puppy = puppyObject.Get()) {
        puppy->SetSkeletonData("puppy");
        RectTransform::Of(puppy->gameObject()).anchoredPosition.x = -TileWidth();
    }
    PlayPuppy("run", MOVE_SPEED_RATIO);
    // Drops a hit that has not been resolved yet, so it cannot pay into the totals of the new
    // walk.
    currentDigItem = nullptr;
    if (SkeletonAnimator* effect = digAnimation.Get()) effect->gameObject().SetActive(false);
    digEffectTime = 0;
    itemGenerateTime = Random::Range(0.0f, FirstSpawnMax);
    WriteDigCount();
    SetAimLook(0, 0);
    // These sums cover one walk; the goods themselves were already handed over when they were won.
    boneValue = meatValue = skillTicketValue = puppyTicketValue = equipTicketValue = 0;
}

void WalkPanel::PlayPuppy(const char* animation, float speed) {
    SkeletonAnimator* puppy = puppyObject.Get();
    if (!puppy) return;
    puppy->SetAnimation(0, animation, true);
    puppy->timeScale = speed;
}

// The order matters. A dig started by AutoCheck is resolved and the run resumed within the same
// frame, while one started by the key below keeps isDigging set through Move and is resolved in
// the next frame.
void WalkPanel::Update() {
    const float dt = Time::deltaTime();
    AutoCheck();
    ResolveDig();
    buttonInitTime -= dt;
    // The label is rewritten every second because CheckTime adds digs without touching the panel.
    if (buttonInitTime <= 0) {
        buttonInitTime = 1.0f;
        WriteDigCount();
    }
    if (Input::GetKeyDown(KeyCode::DownArrow)) OnClickDiggingButton();
    Move(dt);
    if (fanfareTime <= 0) {
        HideFanfare();
    } else {
        fanfareTime -= dt;
    }
    // The countdown sits inside the condition, so the effect is hidden once, in the frame the
    // timer crosses zero, and then left alone.
    if (digEffectTime > 0 && (digEffectTime -= dt) <= 0) {
        if (SkeletonAnimator* effect = digAnimation.Get()) effect->gameObject().SetActive(false);
    }
    if (aimLookTime > 0 && (aimLookTime -= dt) <= 0) SetAimLook(0, 0);
    // Checked every frame, so the result panel appears with the last dig spent and goes away as
    // soon as a refill arrives.
    ShowResult(User().digCount < 1);
}

// Works in three phases: the puppy walks in to x = 0, then the field scrolls under it, and after a
// dig or with no digs left everything stands still until the run can resume.
void WalkPanel::Move(float dt) {
    RectTransform* puppy = puppyObject.Get() ? &RectTransform::Of(puppyObject->gameObject()) : nullptr;
    const float tile = TileWidth();
    if (!isStart && puppy) {
        // The walk-in covers one tile at ground speed, so it takes 1 / MOVE_SPEED_RATIO seconds.
        if (puppy->anchoredPosition.x < 0) puppy->anchoredPosition.x += tile * MOVE_SPEED_RATIO * dt;
        if (puppy->anchoredPosition.x >= 0) {
            puppy->anchoredPosition.x = 0;
            isStart = true;
            // Arriving without digs leaves the puppy idle; the last branch of this method starts
            // it once a refill comes in.
            if (User().digCount < 1) {
                isRun = false;
                if (Button* button = digButton.Get()) button->interactable = false;
                PlayPuppy("idle", 1.0f);
            } else if (Button* button = digButton.Get()) {
                button->interactable = true;
            }
        }
    }
    if (!isStart) return;
    if (isRun) {
        const auto scroll = [dt](std::vector<ObjectRef<RectTransform>>& tiles, float ratio) {
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                RectTransform* rect = tiles[i].Get();
                if (!rect) continue;
                const float width = rect->sizeDelta.x;
                rect->anchoredPosition.x -= width * ratio * dt;
                // A tile a full width left of zero is placed right behind its predecessor in the
                // list, which keeps the row free of gaps. With width 100 and a step of 2, tiles at
                // -99, 1, 101 put tile 0 at 101 + 100 - 2 = 199, just where the last tile will end
                // at 99.
                if (rect->anchoredPosition.x > -width) continue;
                if (i == 0) {
                    // The last tile moves later in this frame; tile 0 goes where it will stand.
                    if (RectTransform* last = tiles.back().Get())
                        rect->anchoredPosition.x = last->anchoredPosition.x + last->sizeDelta.x - width * ratio * dt;
                } else if (RectTransform* before = tiles[i - 1].Get()) {
                    rect->anchoredPosition.x = before->anchoredPosition.x + before->sizeDelta.x;
                }
            }
        };
        scroll(groundObjectList, MOVE_SPEED_RATIO);
        scroll(backgroundRectList, BACKGROUND_SPEED_RATIO);
        // Items and pits move at the ground's speed, so they look fixed to it. Two tiles left of
        // zero they are hidden, which frees them for reuse.
        const auto drift = [&](GameObject& object) {
            RectTransform& rect = RectTransform::Of(object);
            rect.anchoredPosition.x -= tile * MOVE_SPEED_RATIO * dt;
            if (rect.anchoredPosition.x <= -2 * tile) object.SetActive(false);
        };
        for (const auto& item : itemObjectList)
            if (DiggingObject* live = item.Get(); live && live->gameObject().activeSelf()) drift(live->gameObject());
        for (const auto& pit : diggingPitList)
            if (RectTransform* live = pit.Get(); live && live->gameObject().activeSelf()) drift(live->gameObject());
        // Counts down only while the puppy runs, so standing still does not pile up items at the
        // spawn point.
        itemGenerateTime -= dt;
        if (itemGenerateTime <= 0) SpawnItem();
    } else if (!isDigging && User().digCount > 0) {
        isRun = true;
        if (Button* button = digButton.Get()) button->interactable = true;
        PlayPuppy("run", 0.5f);
    }
}

void WalkPanel::SpawnItem() {
    DiggingObject* item = FirstHidden(itemObjectList);
    if (!item) item = Grow(itemObjectList, itemObjectPrefab, itemObjects.Get());
    // Set before the null check, so a failed spawn waits for the next interval instead of being
    // retried every frame.
    itemGenerateTime = Random::Range(SpawnMin, SpawnMax);
    if (!item) return;
    item->SetItemIndex();
    item->gameObject().SetActive(true);
    RectTransform::Of(item->gameObject()).anchoredPosition = {LayoutValue("WalkPanel.itemSpawn"), 0.0f};
}

// Compares horizontal distances in two stages. With a cast half width of 40 and an item 60 wide,
// items closer than 70 are found; with an aim 120 wide, the nearest must also be closer than 60.
// An item at 65 is therefore found but gives null, as does finding nothing.
DiggingObject* WalkPanel::ItemInAim(float castHalfWidth) const {
    const SkeletonAnimator* puppy = puppyObject.Get();
    const RectTransform* aim = aimRect.Get();
    if (!puppy || !aim) return nullptr;
    const float puppyX = RectTransform::Of(puppy->gameObject()).anchoredPosition.x;
    const float window = aim->sizeDelta.x * 0.5f;
    DiggingObject* found = nullptr;
    float nearest = 0;
    for (const auto& ref : itemObjectList) {
        DiggingObject* item = ref.Get();
        // Items already dug stay visible while they drift off, so they must be skipped or they
        // could pay twice.
        if (!item || !item->gameObject().activeSelf() || item->IsDug()) continue;
        const RectTransform& rect = RectTransform::Of(item->gameObject());
        const float distance = std::fabs(rect.anchoredPosition.x - puppyX);
        if (distance >= castHalfWidth + rect.sizeDelta.x * 0.5f) continue;
        if (!found || distance < nearest) {
            found = item;
            nearest = distance;
        }
    }
    // The cast finds the nearest item under the puppy; it pays only inside the aim.
    return found && nearest < window ? found : nullptr;
}

DiggingObject* WalkPanel::ItemUnderAim() const {
    return ItemInAim(LayoutValue("WalkPanel.digCast"));
}

// Automatic digging is on through either the user's own setting or a running sweep with digs left
// to make.
bool WalkPanel::IsAuto() {
    return User().autoDig > 0 || AutoCount() > 0;
}

// Shares autoTime with the button, so neither the sprite nor the automatic check is touched until
// the pause after a press is over.
void WalkPanel::AutoCheck() {
    if (Time::time() < autoTime) return;
    const bool automatic = IsAuto();
    if (Button* button = digButton.Get()) {
        if (Image* face = button->GetComponent<Image>()) face->sprite = buttonSpriteList[automatic ? 1 : 0];
    }
    // The narrow cast delays the dig until an item is close to the puppy; the press itself then
    // searches again with the wide cast.
    if (automatic && isRun && ItemInAim(LayoutValue("WalkPanel.autoCast"))) OnClickDiggingButton();
}

void WalkPanel::OnClickDiggingButton() {
    const double now = Time::time();
    if (now < autoTime) return;
    // Set before the button is tested, so a press on a disabled button starts the pause as well.
    autoTime = now + DigDebounceSeconds;
    Button* button = digButton.Get();
    // This flag is what guards the dig count: Move enables the button only when digs are left, and
    // it is disabled again below after the dig.
    if (!button || !button->interactable) return;
    if (SoundManager* sound = SoundManager::instance.Get()) sound->On_button_sfx_sound(0);
    isRun = false;
    PlayPuppy("idle", 1.0f);
    DiggingObject* hit = ItemUnderAim();

    NewUserInfo& user = User();
    const int64_t serverNow = ServerManager::ServerTime().Ticks();
    // CheckTime leaves the stamp alone while the count is full, so it may be old. Starting it now
    // makes the first refill take a full minute; below the maximum the minute in progress goes on.
    if (user.digCount >= MAX_DIG_COUNT) user.dig_rTime = serverNow;
    --user.digCount;
    QuorServer::UseItemLog(ItemInfoType::DigCount, 1, ItemRoute::MinigameRamble, std::nullopt);
    if (user.digCount <= 0) {
        // Restarts the minute at zero digs, so the countdown on the result panel begins at its
        // full length.
        user.dig_rTime = serverNow;
        AlarmRed::Check();
    }
    PlacePit();
    if (SkeletonAnimator* effect = digAnimation.Get()) {
        effect->gameObject().SetActive(true);
        digEffectTime = DigEffectSeconds;
    }
    if (hit) {
        // The item is only remembered here; ResolveDig pays it. A miss stores null and costs the
        // dig all the same.
        currentDigItem = hit;
        hit->StartDigAnimation();
        SetAimLook(1, AimLookSeconds);
    } else {
        currentDigItem = nullptr;
        SetAimLook(2, AimLookSeconds);
    }
    // Quests and missions count the dig itself, hit or miss.
    if (DailyQuestPanel* quests = DailyQuestPanel::inst()) {
        quests->DailyQuestUpdate(DigQuest, 1);
        quests->WeeklyQuestUpdate(DigQuest, 1);
    }
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(DigMission, 1);
    Data::SaveLocal();
    button->interactable = false;
    // Keeps Move from restarting the run until ResolveDig has been through.
    isDigging = true;
    WriteDigCount();
    // A dig made by hand during a sweep also uses up one of its digs.
    if (AutoCount() > 0) --AutoCount();
}

void WalkPanel::PlacePit() {
    RectTransform* pit = FirstHidden(diggingPitList);
    if (!pit) pit = Grow(diggingPitList, diggingPitPrefab, diggingPits.Get());
    if (!pit) return;
    pit->gameObject().SetActive(true);
    pit->anchoredPosition = {PitShift, 0.0f};
}

// Runs every frame and ends the digging state even after a miss. The reference is cleared before
// paying, so one hit pays once.
void WalkPanel::ResolveDig() {
    isDigging = false;
    DiggingObject* item = currentDigItem.Get();
    if (!item) return;
    currentDigItem = nullptr;
    Pay(item->ItemIndex);
}

int32_t WalkPanel::BoneAmount(int32_t gold, int32_t r) {
    // Wraps as 32-bit arithmetic does rather than overflowing.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(r) * static_cast<uint32_t>(gold));
    // Rounds toward zero to a whole hundred. Gold 37 with r = 15 gives 555, then 5, then 500; a
    // product below 100, such as 3 * 24 = 72, pays nothing.
    return static_cast<int32_t>(static_cast<uint32_t>(product / 100) * 100u);
}

// Draws the amount, credits the user and, except for extra digs, adds it to this walk's totals.
// The sound and the reward text follow for every kind, with a value of 0 for None.
void WalkPanel::Pay(Kind kind) {
    NewUserInfo& user = User();
    int value = 0;
    const auto logGain = [](ItemInfoType type, int amount) {
        QuorServer::GetItemLog(type, amount, ItemRoute::MinigameRamble, std::nullopt);
    };
    switch (kind) {
        case Kind::Bone:
            value = BoneAmount(static_cast<int32_t>(Monster::GetRewardGold(true)),
                               Random::Range(BoneMin, BoneMaxExclusive));
            ItemWatch::PaidBy(ItemRouteName(ItemRoute::MinigameRamble), value);
            user.GetGold(value);
            boneValue += static_cast<float>(value);
            Redraw();
            break;
        case Kind::Meat:
            value = Random::Range(MeatMin, MeatMaxExclusive);
            user.GetDiamond(value);
            meatValue += static_cast<float>(value);
            logGain(ItemInfoType::Meat, value);
            Redraw();
            Fanfare();
            break;
        case Kind::SummonPuppy:
            value = Random::Range(TicketMin, TicketMaxExclusive);
            puppyTicketValue += static_cast<float>(value);
            logGain(ItemInfoType::PuppySummon, value);
            // Ticket indices are 0 for puppies, 2 for equipment and 3 for skills; the table in
            // _OnClickAddReward must use the same ones.
            user.GetSummonTicket(0, value);
            Fanfare();
            break;
        case Kind::SummonEquipment:
            value = Random::Range(TicketMin, TicketMaxExclusive);
            equipTicketValue += static_cast<float>(value);
            logGain(ItemInfoType::EquipSummon, value);
            user.GetSummonTicket(2, value);
            Fanfare();
            break;
        case Kind::SummonSkill:
            value = Random::Range(TicketMin, TicketMaxExclusive);
            skillTicketValue += static_cast<float>(value);
            user.GetSummonTicket(3, value);
            logGain(ItemInfoType::SkillSummon, value);
            Fanfare();
            break;
        case Kind::Dig:
            value = Random::Range(TicketMin, TicketMaxExclusive);
            // Extra digs may lift the count above MAX_DIG_COUNT, in which case CheckTime adds none
            // until it is below again. A running sweep grows by the same number.
            user.digCount += value;
            if (AutoCount() > 0) AutoCount() += value;
            logGain(ItemInfoType::DigCount, value);
            WriteDigCount();
            break;
        case Kind::None:
            break;
    }
    if (SoundManager* sound = SoundManager::instance.Get()) sound->On_item_sfx_sound();
    ShowReward(kind, value);
}

void WalkPanel::HideFanfare() {
    for (SkeletonAnimator* popper : {getItemLeft.Get(), getItemRight.Get()})
        if (popper) popper->gameObject().SetActive(false);
    if (GameObject* heart = getItemHeart.Get()) heart->SetActive(false);
}

void WalkPanel::Fanfare() {
    // Another win during a fanfare restarts its time rather than adding to it.
    fanfareTime = FanfareSeconds;
    for (SkeletonAnimator* popper : {getItemLeft.Get(), getItemRight.Get()}) {
        if (!popper) continue;
        popper->gameObject().SetActive(true);
        popper->SetAnimation(0, "LV_partypoper", false);
    }
    if (GameObject* heart = getItemHeart.Get()) heart->SetActive(true);
}

void WalkPanel::ShowReward(Kind kind, int value) {
    DigRewardText* text = FirstHidden(rewardTextList);
    if (!text) text = Grow(rewardTextList, rewardTextPrefab, rewardTexts.Get());
    // The reward is already credited at this point, so a missing text costs nothing but the
    // display.
    if (!text) return;
    text->gameObject().SetActive(true);
    RectTransform::Of(text->gameObject()).anchoredPosition = {0.0f, RewardTextRise};
    text->SetReward(static_cast<int>(kind), value);
}

void WalkPanel::WriteDigCount() {
    if (TextMeshPro_OutlineObject* text = digCountText.Get()) text->SetText(std::to_string(User().digCount));
}

// Looks are 0 for neutral, 1 for a hit and 2 for a miss, so the sprite list needs three entries.
// With 0 seconds the look stays until the next call, since Update ignores a timer that is not
// above 0.
void WalkPanel::SetAimLook(int look, float seconds) {
    if (Image* aim = aimImage.Get()) aim->sprite = aimSpriteList[static_cast<std::size_t>(look)];
    aimLookTime = seconds;
}

std::string WalkPanel::LeftTimeText(int64_t stampTicks, int64_t nowTicks) {
    // Counts down the minute after the stamp and stops at zero. Fifteen seconds after it the text
    // is "0 : 45"; seconds are not padded, so five left read "0 : 5".
    const int64_t left = std::max<int64_t>(0, stampTicks + TimeSpan::TicksPerMinute - nowTicks);
    const int64_t seconds = left / TimeSpan::TicksPerSecond;
    return Formatter::Format("{0} : {1}", {std::to_string(seconds / 60), std::to_string(seconds % 60)});
}

void WalkPanel::ShowResult(bool outOfDigs) {
    if (GameObject* countdown = leftTimeObj.Get()) countdown->SetActive(outOfDigs);
    if (GameObject* result = resultPanel.Get()) result->SetActive(outOfDigs);
    if (!outOfDigs) return;
    if (TextMeshPro_OutlineObject* left = leftTimeText.Get())
        left->SetText(LeftTimeText(User().dig_rTime, ServerManager::ServerTime().Ticks()));
    const std::string ea = GrowthUi::Tr("ea");
    if (TextMeshPro_OutlineObject* text = boneValueText.Get()) text->SetText(Total(boneValue) + ea);
    if (TextMeshPro_OutlineObject* text = meatValueText.Get()) text->SetText(Total(meatValue) + ea);
    if (TextMeshPro_OutlineObject* text = ticketValueText.Get())
        text->SetText(Formatter::Format(
            "{0} / {1} / {2} {3}", {Total(skillTicketValue), Total(puppyTicketValue), Total(equipTicketValue), ea}));
    // Evaluated anew each frame, so the button goes once the totals are paid out or the ad's term
    // applies.
    if (GameObject* ad = rpADButton.Get()) ad->SetActive(ValidAD());
}

bool WalkPanel::ValidAD() const {
    const bool any =
        boneValue > 0 || meatValue > 0 || skillTicketValue > 0 || puppyTicketValue > 0 || equipTicketValue > 0;
    return any && !ADManager::IsAdTerm(MiniGameTreasureAddReward);
}

// Offers this walk's winnings a second time for watching an ad. The action must be stored before
// ShowAd, and it reads the totals when it runs, not when the button is pressed.
void WalkPanel::_OnClickAddReward() {
    if (!ValidAD()) return;
    // Holds an ObjectRef instead of a bare pointer because the panel may be gone by the time the
    // ad ends; then nothing is paid.
    ADManager::rewardAction = [self = ObjectRef<WalkPanel>(this)] {
        WalkPanel* walk = self.Get();
        if (!walk) return;
        NewUserInfo& user = User();
        std::vector<ItemObjectInfo> list;
        const auto entry = [&](int itemType, int itemIndex, float total) {
            list.emplace_back(itemType, 0, 0, itemIndex, static_cast<int64_t>(total), false, std::nullopt);
        };
        if (walk->boneValue > 0) {
            entry(0, 0, walk->boneValue);
            ItemWatch::PaidBy(ItemRouteName(ItemRoute::MinigameRamble), static_cast<int64_t>(walk->boneValue));
            user.GetGold(static_cast<int64_t>(walk->boneValue));
        }
        if (walk->meatValue > 0) {
            entry(1, 0, walk->meatValue);
            user.GetDiamond(static_cast<int64_t>(walk->meatValue));
        }
        // Pairs each total with its ticket index, so the three kinds share one loop that lists and
        // credits them.
        const std::pair<float WalkPanel::*, int> tickets[] = {
            {&WalkPanel::skillTicketValue, 3}, {&WalkPanel::puppyTicketValue, 0}, {&WalkPanel::equipTicketValue, 2}};
        for (const auto& [total, index] : tickets) {
            if (walk->*total <= 0) continue;
            entry(6, index, walk->*total);
            user.GetSummonTicket(index, static_cast<int32_t>(walk->*total));
        }
        if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) rewards->InitializePanel(list);
        // Cleared once the list is built and the goods are credited. ValidAD is false from here
        // on, and running the action again would find nothing to pay.
        walk->boneValue = walk->meatValue = walk->skillTicketValue = walk->puppyTicketValue = walk->equipTicketValue =
            0;
        ADManager::SetAdTerm(MiniGameTreasureAddReward, 0);
        if (GameObject* ad = walk->rpADButton.Get()) ad->SetActive(false);
        Redraw();
        Data::SaveLocal();
    };
    ADManager::ShowAd(MiniGameTreasureAddReward);
}

void WalkPanel::_OnClickExit() {
    _OnClickExitButton();
}

void WalkPanel::_OnClickGoShop() {
    // The minigame is closed first, then the shop opens and the bottom bar is set to its button.
    _OnClickExitButton();
    if (UIManager* root = UIManager::Instance()) root->OnClickShopPanel();
    if (MainCanvasRef* holder = MainCanvasRef::instance()) {
        if (Bottom_panel* bar = holder->bottom_panel.Get()) bar->On_button_setting(ShopButton);
    }
}

void WalkPanel::CheckTime() {
    NewUserInfo& user = User();
    // A full count skips the timer and the stamp too, which is why the first dig from full sets a
    // new stamp.
    if (user.digCount >= MAX_DIG_COUNT) return;
    digCountTime -= Time::deltaTime();
    if (digCountTime > 0) return;
    digCountTime = RefillCheckSeconds;
    // A server time before the stamp (a clock not yet fetched, a stamp from a later clock) adds nothing.
    const int64_t elapsed = ServerManager::ServerTime().Ticks() - user.dig_rTime;
    if (elapsed <= 0) return;
    const int64_t minutes = elapsed / TimeSpan::TicksPerMinute;
    // The minimum is taken in 64 bits before the cast, so even a very long absence ends up as no
    // more than the free room.
    const int added = static_cast<int>(std::min<int64_t>(minutes, MAX_DIG_COUNT - user.digCount));
    if (added <= 0) return;
    // Advances by the minutes credited, not to the present, so the rest is kept: after 2 minutes
    // 30 seconds two digs are added and 30 seconds already count toward the next.
    user.dig_rTime += added * TimeSpan::TicksPerMinute;
    user.digCount += added;
    if (AutoCount() > 0) AutoCount() += added;
    QuorServer::GetItemLog(ItemInfoType::DigCount, added, ItemRoute::DailyRefill, std::nullopt);
    Data::SaveLocal();
}
