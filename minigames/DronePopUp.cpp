/*
 * Runs one drone reward from the deal to the payment. InitPanel clears the state and deals a row
 * to each slot, a tap locks the pick in slotIndex, and Update then drives the reveal one effect at
 * a time until the buttons appear. Receiving pays once, the ad button pays three times, and the
 * shuffle ad clears the pick and deals again. valueIndex maps a slot to its row in infoList, while
 * granted and adPending block further requests. Closing only starts the panel's exit; Update hides
 * the root when that has finished.
 */
#include "minigames/DronePopUp.h"

#include <cmath>

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "battle/Monster.h"
#include "data/Data.h"
#include "data/ItemWatch.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "minigames/DronePanel.h"
#include "shop/ADManager.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/SoundManager.h"
#include "ui/Top_panel.h"
#include "ui/UiLayout.h"

namespace {
constexpr int SortOrder = 50;
constexpr float PanelScale = 1.0f;
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr const char* TicketTeaser = "3";
// The hidden reward's picture before a slot is revealed.
constexpr float HiddenWidth = 46.0f, HiddenHeight = 68.0f;
constexpr float RevealScale = 0.9f;

// Runs at static initialisation, so the template is registered under its name before Get asks for
// it.
[[maybe_unused]] const bool registered = PopupRegistry::Register(DronePopUp::PopupName, DronePopUp::Template);

int64_t Gold() {
    return Monster::GetRewardGold(true);
}

void Tint(DronePopUp& pop, int slot, Color color) {
    if (Image* frame = pop.slotImageList[slot].Get()) frame->color = color;
    if (Image* picture = pop.itemImageList[slot].Get()) picture->color = color;
    if (TextMeshPro_OutlineObject* value = pop.itemValueList[slot].Get()) value->SetColor(color);
}

void Press(Button* button) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->On_button_sfx_sound(0);
    GrowthUi::PlayButton(button);
}

void LogAd(const char* name) {
    if (!ADManager::IsRemoveAd() && QuorFunnel::inst()) QuorFunnel::LogAD(name);
}
}  // namespace

DronePopUp* DronePopUp::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<DronePopUp>(PopupName) : nullptr;
}

// The per-slot lists are filled in the same loop, so index i means the same slot in all of them;
// the other methods rely on that.
void DronePopUp::Template(GameObject& root) {
    using namespace GrowthUi;
    DronePopUp& pop = root.AddComponent<DronePopUp>();
    UiLayout::Stretch(pop.rectTransform());
    GameObject& panel = Picture("dronePopUpPanel", root, "popup_box", "DronePopUp.panel").gameObject();
    pop.dronePopUpPanel = &panel;
    Label("title", panel, "DronePopUp.title", "Drone Reward");
    GameObject& slots = Node("slots", panel, "DronePopUp.slots");
    for (int i = 0; i < SlotCount; ++i) {
        Button& slot = TapButton("slot" + std::to_string(i), slots, pop.slotSpriteList[0], "DronePopUp.slot",
                                 On(pop, [i](DronePopUp& p) { p.OnClickItemSlot(i); }));
        PlaceInGrid(slot.GetComponent<Image>()->rectTransform(), i, "DronePopUp.slotGrid");
        pop.slotImageList.emplace_back(slot.GetComponent<Image>());
        pop.itemImageList.emplace_back(
            &Picture("itemImage", slot.gameObject(), pop.itemSpriteList[0], "DronePopUp.item", false));
        pop.itemValueList.emplace_back(&Label("itemValue", slot.gameObject(), "DronePopUp.value"));
        GameObject& effect = Node("slotAnimation", slot.gameObject(), "DronePopUp.effect");
        SkeletonAnimator& skeleton = effect.AddComponent<SkeletonAnimator>();
        skeleton.SetSkeletonData("drone_reward_slot");
        DroneRewardSlotAnimation& reveal = effect.AddComponent<DroneRewardSlotAnimation>();
        reveal.skeleton = &skeleton;
        // Starts inactive because the effect plays from OnEnable, which needs a change from
        // inactive to active.
        effect.SetActive(false);
        pop.slotAnimationList.emplace_back(&reveal);
        pop.selectGuideList.emplace_back(
            &Picture("selectGuide", slot.gameObject(), "drone_pick_hint", "DronePopUp.guide", false).gameObject());
    }
    pop.receiveButton = &CaptionButton("receiveButton", panel, "button_yellow", "DronePopUp.receive", "Receive");
    pop.receiveButton->onClick.AddListener(On(pop, [](DronePopUp& p) { p.OnClickReceiveButton(); }));
    pop.shuffleButton = &CaptionButton("shuffleButton", panel, "button_ad", "DronePopUp.shuffle", "Shuffle");
    pop.shuffleButton->onClick.AddListener(On(pop, [](DronePopUp& p) { p.OnClickShuffleButton(); }));
    pop.doubleButton = &CaptionButton("doubleButton", panel, "button_ad", "DronePopUp.triple", "x3 Reward");
    pop.doubleButton->onClick.AddListener(On(pop, [](DronePopUp& p) { p.OnClickAdButton(); }));
    TapButton("closeButton", panel, "close_button", "DronePopUp.close",
              On(pop, [](DronePopUp& p) { p.OnClickCloseButton(); }));
    root.SetActive(false);
}

// thisType and infoList must be set before PickRandomItem, which draws from the list and chooses
// pictures by type. The effects are switched off in case the last opening was closed during a
// reveal, and the shuffle button is enabled again after a used reshuffle.
void DronePopUp::InitPanel(DroneType type) {
    thisType = type;
    infoList = DroneInfo::GetDroneInfo(type);
    slotIndex = -1;
    shuffleCount = 1;
    revealing = -1;
    granted = false;
    adPending = false;
    ResetSlots();
    for (const auto& effect : slotAnimationList)
        if (DroneRewardSlotAnimation* live = effect.Get()) live->gameObject().SetActive(false);
    ShowButtons(false);
    if (Button* shuffle = shuffleButton.Get()) shuffle->interactable = true;
    PickRandomItem();
    // A pop-up still closing from the last drone opens again.
    const bool closing = gameObject().activeSelf();
    Show(SortOrder);
    // OnEnable opens the panel only when the root was inactive. A root still active from the last
    // closing gets no OnEnable, so the panel is opened here.
    if (closing) PopupPanel::Open(dronePopUpPanel.Get(), PanelScale);
}

void DronePopUp::OnEnable() {
    PopupPanel::Open(dronePopUpPanel.Get(), PanelScale);
}

void DronePopUp::Update() {
    gameObject().SetAsLastSibling();
    RevealNext();
    if (PopupPanel::HasClosed(*this, dronePopUpPanel.Get())) Hide();
}

void DronePopUp::ResetSlots() {
    for (int i = 0; i < static_cast<int>(slotImageList.size()); ++i) {
        if (Image* frame = slotImageList[i].Get()) frame->sprite = slotSpriteList[0];
        if (Image* picture = itemImageList[i].Get()) {
            picture->sprite = itemSpriteList[0];
            // ShowSlot resizes the picture to the revealed item, so the hidden size has to be put
            // back.
            picture->rectTransform().sizeDelta = {HiddenWidth, HiddenHeight};
        }
        if (TextMeshPro_OutlineObject* value = itemValueList[i].Get()) value->gameObject().SetActive(false);
        Tint(*this, i, Color::white());
        if (GameObject* guide = selectGuideList[i].Get()) guide->SetActive(true);
    }
}

void DronePopUp::ShowButtons(bool shown) {
    for (Button* button : {receiveButton.Get(), shuffleButton.Get(), doubleButton.Get()})
        if (button) button->gameObject().SetActive(shown);
}

// Draws each slot on its own, so two slots can hold the same row. The range is the sum of the
// weights, which therefore need not add up to 100. With weights 60, 30 and 10 and r = 75, the
// first row takes off 60 and the remaining 15 falls within 30, so row 1 is picked.
void DronePopUp::PickRandomItem() {
    float total = 0;
    for (const DroneInfo& row : infoList) total += row.rewardProbability;
    valueIndex.assign(slotImageList.size(), -1);
    itemIndex.assign(slotImageList.size(), 0);
    // With no rows each slot keeps -1, which OnClickItemSlot refuses.
    if (infoList.empty()) return;
    for (std::size_t slot = 0; slot < valueIndex.size(); ++slot) {
        float r = Random::Range(0.0f, total);
        // The last row is the fallback for rounding that leaves r slightly above the final weight.
        int picked = static_cast<int>(infoList.size()) - 1;
        for (int p = 0; p < static_cast<int>(infoList.size()); ++p) {
            if (r <= infoList[p].rewardProbability) {
                picked = p;
                break;
            }
            r -= infoList[p].rewardProbability;
        }
        valueIndex[slot] = picked;
        itemIndex[slot] = SpriteOf(infoList[picked]);
    }
}

// Fractions are cut off, not rounded: 2.5 times a base of 101 is 252.5 and pays 252. A ticket row
// of kind NONE pays 0.
int64_t DronePopUp::Amount(const DroneInfo& row, DroneType type) {
    switch (type) {
        case DroneType::BONE:
            // The product in single precision, as the grant takes it.
            return static_cast<int64_t>(row.gold * static_cast<float>(Gold()));
        case DroneType::DIA:
            return static_cast<int64_t>(row.diamond);
        case DroneType::TICKET:
            switch (row.ticketType) {
                case ticketType::EQUIP:
                    return static_cast<int64_t>(row.equipTicket);
                case ticketType::SKILL:
                    return static_cast<int64_t>(row.skillTicket);
                case ticketType::PUPPY:
                    return static_cast<int64_t>(row.puppyTicket);
                case ticketType::NONE:
                    return 0;
            }
    }
    return 0;
}

// The result indexes itemSpriteList, so the numbers must follow its order. The ticket pictures
// match the ticket indices in GetRewardItem: EQUIP gives 3, which is summon_ticket_2, and is paid
// as ticket 2.
int DronePopUp::SpriteOf(const DroneInfo& row) const {
    switch (thisType) {
        case DroneType::BONE:
            return 1;
        case DroneType::DIA:
            return 2;
        case DroneType::TICKET:
            switch (row.ticketType) {
                case ticketType::EQUIP:
                    return 3;
                case ticketType::SKILL:
                    return 4;
                case ticketType::PUPPY:
                    return 5;
                case ticketType::NONE:
                    return 0;
            }
    }
    return 0;
}

void DronePopUp::ShowSlot(int slot, int sprite, const std::string& amount) {
    if (Image* picture = itemImageList[slot].Get()) {
        picture->sprite = itemSpriteList[static_cast<std::size_t>(sprite)];
        // The native size must be taken first: the scaling works on the current size, which until
        // then is the hidden picture's. A sprite 100 wide ends at 90.
        picture->SetNativeSize();
        picture->rectTransform().sizeDelta = picture->rectTransform().sizeDelta * RevealScale;
    }
    if (TextMeshPro_OutlineObject* value = itemValueList[slot].Get()) {
        value->SetText(amount);
        value->gameObject().SetActive(true);
    }
}

// Only the first valid tap counts: slotIndex then stays set until a reshuffle or the next
// InitPanel.
void DronePopUp::OnClickItemSlot(int index) {
    if (slotIndex != -1 || index < 0 || index >= static_cast<int>(slotImageList.size())) return;
    if (valueIndex.empty() || valueIndex[static_cast<std::size_t>(index)] < 0) return;
    for (int i = 0; i < static_cast<int>(slotImageList.size()); ++i) Tint(*this, i, i == index ? Color::white() : Grey);
    ShowRewardItem(index);
}

// The effect switches its own object off when its clip ends. A missing effect counts as done, so
// the chain of reveals goes on without it.
bool DronePopUp::EffectDone(int slot) const {
    const DroneRewardSlotAnimation* effect = slotAnimationList[static_cast<std::size_t>(slot)].Get();
    return !effect || !effect->gameObject().activeSelf();
}

// Activation restarts the clip through the effect's OnEnable, and revealing tells RevealNext which
// effect to wait for.
void DronePopUp::Reveal(int slot) {
    if (DroneRewardSlotAnimation* effect = slotAnimationList[static_cast<std::size_t>(slot)].Get())
        effect->gameObject().SetActive(true);
    revealing = slot;
}

void DronePopUp::ShowRewardItem(int index) {
    slotIndex = index;
    for (const auto& guide : selectGuideList)
        if (GameObject* live = guide.Get()) live->SetActive(false);
    const DroneInfo& picked = infoList[static_cast<std::size_t>(valueIndex[static_cast<std::size_t>(index)])];
    Reveal(index);
    if (Image* frame = slotImageList[static_cast<std::size_t>(index)].Get()) frame->sprite = slotSpriteList[1];
    ShowSlot(index, SpriteOf(picked), Formatter::FormatNumber(Amount(picked, thisType), "N0"));
    // The others follow one by one, left of the pick first, then right of it.
    teasers.clear();
    // Offsets double, 1 then 2, which reaches both other slots when there are three: pick 0 gives
    // 1, 2; pick 1 gives 0, 2; pick 2 gives 1, 0. A slot three away would be left out.
    for (int offset = 1; index - offset >= 0; offset *= 2) teasers.push_back(index - offset);
    for (int offset = 1; index + offset < static_cast<int>(slotImageList.size()); offset *= 2)
        teasers.push_back(index + offset);
    teasersShown = 0;
}

// Called each frame; it starts one teaser whenever the current effect has ended. The buttons come
// only after the last one, so no reward can be taken or reshuffled during a reveal.
void DronePopUp::RevealNext() {
    if (revealing < 0 || !EffectDone(revealing)) return;
    if (teasersShown >= teasers.size()) {
        revealing = -1;
        ShowButtons(true);
        return;
    }
    // The k-th teaser shows the k-th row from the end of the list; ticket drones tease three of their own kind.
    const int slot = teasers[teasersShown];
    // With five rows the two teasers show rows 4 and 3, whatever was dealt to those slots. The
    // clamp repeats row 0 when the list has fewer rows than there are teasers.
    const int fromEnd = std::max(0, static_cast<int>(infoList.size()) - 1 - static_cast<int>(teasersShown));
    ++teasersShown;
    Reveal(slot);
    if (thisType == DroneType::TICKET) {
        const DroneInfo& own = infoList[static_cast<std::size_t>(valueIndex[static_cast<std::size_t>(slot)])];
        ShowSlot(slot, SpriteOf(own), TicketTeaser);
    } else {
        const DroneInfo& teaser = infoList[static_cast<std::size_t>(fromEnd)];
        ShowSlot(slot, SpriteOf(teaser), Formatter::FormatNumber(Amount(teaser, thisType), "N0"));
    }
}

// The reshuffle happens in the ad's reward action, not at the tap. The action holds an ObjectRef,
// since the pop-up may be gone by the time it runs.
void DronePopUp::OnClickShuffleButton() {
    if (slotIndex == -1 || IsSettled()) return;
    ADManager::rewardAction = [self = ObjectRef<DronePopUp>(this)] {
        DronePopUp* pop = self.Get();
        if (!pop) return;
        pop->adPending = false;
        pop->slotIndex = -1;
        pop->revealing = -1;
        --pop->shuffleCount;
        pop->ResetSlots();
        pop->ShowButtons(false);
        pop->PickRandomItem();
        // The count starts at 1 and is 0 by now, so the button is disabled one frame later and
        // stays so until the next InitPanel.
        GameManager::DelayFrameAction(
            [self] {
                DronePopUp* live = self.Get();
                if (live && live->shuffleCount <= 0 && live->shuffleButton.Get())
                    live->shuffleButton->interactable = false;
            },
            1);
        Press(pop->shuffleButton.Get());
        LogAd("DroneShuffle");
        ADManager::SetAdTerm(DroneRetry, 0);
    };
    // Set before ShowAd, so that an action run straight away can clear it without having it set
    // again afterwards.
    adPending = true;
    ADManager::ShowAd(DroneRetry);
}

void DronePopUp::OnClickReceiveButton() {
    if (slotIndex == -1 || IsSettled()) return;
    GetRewardItem(1);
    Press(receiveButton.Get());
}

// The pick is paid three times, whatever the button's name says. The action checks granted again
// because it runs later than the tap's own check.
void DronePopUp::OnClickAdButton() {
    if (slotIndex == -1 || IsSettled()) return;
    ADManager::rewardAction = [self = ObjectRef<DronePopUp>(this)] {
        DronePopUp* pop = self.Get();
        if (!pop || pop->granted) return;
        pop->adPending = false;
        pop->GetRewardItem(3);
        Press(pop->doubleButton.Get());
        LogAd("DroneX2");
        ADManager::SetAdTerm(DroneX3, 0);
    };
    adPending = true;
    ADManager::ShowAd(DroneX3);
}

// Pays the pick, then updates count, save and displays in that order. The count must rise before
// SaveLocal to be stored with the reward, and before FlightInspection so that the tenth reward
// hides the overlay. A diamond row of 50 with multiple 3 pays 150.
void DronePopUp::GetRewardItem(int multiple) {
    if (slotIndex < 0 || valueIndex[static_cast<std::size_t>(slotIndex)] < 0) return;
    // Set before paying, so the buttons do nothing while the panel is still closing.
    granted = true;
    const DroneInfo& row = infoList[static_cast<std::size_t>(valueIndex[static_cast<std::size_t>(slotIndex)])];
    NewUserInfo& user = Data::pbData.newUserInfo;
    const int64_t amount = multiple * Amount(row, thisType);
    const auto ticket = [&](int index, ItemInfoType log) {
        user.GetSummonTicket(index, static_cast<int32_t>(amount));
        QuorServer::GetItemLog(log, amount, ItemRoute::Drone, std::nullopt);
        itemIdx = 6;
        ticketIdx = index;
    };
    switch (thisType) {
        case DroneType::BONE:
            ItemWatch::PaidBy(ItemRouteName(ItemRoute::Drone), amount);
            user.GetGold(amount);
            itemIdx = 0;
            break;
        case DroneType::DIA:
            user.GetDiamond(amount);
            QuorServer::GetItemLog(ItemInfoType::Meat, amount, ItemRoute::Drone, std::nullopt);
            itemIdx = 1;
            break;
        case DroneType::TICKET:
            switch (row.ticketType) {
                case ticketType::PUPPY:
                    ticket(0, ItemInfoType::PuppySummon);
                    break;
                case ticketType::SKILL:
                    ticket(3, ItemInfoType::SkillSummon);
                    break;
                case ticketType::EQUIP:
                    ticket(2, ItemInfoType::EquipSummon);
                    break;
                case ticketType::NONE:
                    break;
            }
            break;
    }
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance())
        rewards->InitializePanel({ItemObjectInfo(itemIdx, 0, 0, ticketIdx, amount, false, std::nullopt)});
    ++user.droneRewardCount;
    Data::SaveLocal();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    if (DronePanel* drones = DronePanel::inst()) drones->FlightInspection();
    ClosePanel();
}

// Closing without a choice pays nothing and leaves droneRewardCount alone, so it does not use up
// one of the day's rewards.
void DronePopUp::OnClickCloseButton() {
    ClosePanel();
}

void DronePopUp::ClosePanel() {
    PopupPanel::Close(dronePopUpPanel.Get(), PanelScale);
}
