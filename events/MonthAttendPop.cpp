/*
 * Runs the monthly attendance board from the save's list of day marks, where 0 is untouched, 1 is
 * pending and 2 is received. Template builds the widgets, and showing the pop-up runs Refresh,
 * which lets SetPending choose the next cell and then redraws the buttons and cells from the same
 * list. The attend button and a finished advertisement take the same path: GiveReward pays,
 * MarkReceived writes the 2, Refresh moves on to the next cell, and the save follows. GiveReward
 * neither marks nor saves, so a caller has to do both.
 */
#include "events/MonthAttendPop.h"

#include <algorithm>
#include <cstddef>

#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ItemRoute.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "growth/SummonManager.h"
#include "shop/ADManager.h"
#include "ui/AlarmRed.h"
#include "ui/ItemInfoButton.h"
#include "ui/ItemInfoPop.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register(MonthAttendPop::PopupName, MonthAttendPop::Template);

using T = MonthAttendData::TYPE;
// Template casts 0 to 13 to TYPE to fill rewardSprite. A new kind needs this count raised, plus a
// case in both RewardSpriteName and GiveReward.
constexpr int Kinds = 14;
constexpr int Columns = 5;
constexpr int GradeS = SummonManager::GradeS;
constexpr auto Route = ItemRoute::EventMonthlyAttendance;

// Hands out the save's own object, so a write through it changes the data that is saved later.
NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

// Decides by the numeric order of TYPE, so where a new kind is placed relative to PuppySummon
// matters. GiveReward asks twice: for the item log, and for the count entry in the reward panel. A
// kind that answers false shows only what its grant function put in the list.
bool Logged(T type) {
    return static_cast<int>(type) <= static_cast<int>(T::PuppySummon);
}

// The object's name doubles as its layout key: "title" is placed by "MonthAttendPop.title", so the
// two must be renamed together.
template <typename W>
W& Placed(GameObject& parent, const std::string& name) {
    return UiLayout::AddPlaced<W>(parent, name, "MonthAttendPop." + name);
}

// Picture and button share one object, which lets Refresh find the attend button's Image through
// the Button and swap its sprite.
Button& PlacedButton(GameObject& parent, const std::string& name, const char* sprite) {
    Image& picture = Placed<Image>(parent, name);
    picture.sprite = sprite;
    return picture.gameObject().AddComponent<Button>();
}

// An entry of the grade-S list of a summon table's first row, or -1.
int GradeSEntry(const std::vector<SummonProbabilityTable>& tables) {
    // The row needs more than GradeS entries for the index below to be in range. The callers take
    // -1 as nothing to give.
    if (tables.empty() || tables[0].indexDoubleList.size() <= static_cast<std::size_t>(GradeS)) return -1;
    return SummonManager::Get_Index(tables[0].indexDoubleList[GradeS]);
}

// Puppies and skills pass -1 as equipmentType; equipment passes the number of the table it was
// drawn from.
void Grant(int kind, int equipmentType, int id, int64_t value) {
    SummonManager* summons = SummonManager::Instance();
    if (!summons || id < 0) return;
    summons->Create_item(kind, {Summon_item_info(kind, equipmentType, GradeS, id, false, value, 0)}, Route);
}
}  // namespace

// Also used by MonthRewardObj::Setup, so the board cells and the pending summary show the same
// picture for a kind. A value outside the cases gives an empty name.
std::string MonthAttendPop::RewardSpriteName(MonthAttendData::TYPE type) {
    switch (type) {
        case T::MineTicket:
            return ItemSprites::DungeonTicket(0);
        case T::JailTicket:
            // The ticket numbers do not follow the order of the cases: jail is 3, boss 1, mystery
            // 2. GiveReward pays with the same numbers, so picture and payment have to change
            // together.
            return ItemSprites::DungeonTicket(3);
        case T::BossTicket:
            return ItemSprites::DungeonTicket(1);
        case T::MysteryTicket:
            return ItemSprites::DungeonTicket(2);
        case T::DigCount:
            return ItemSprites::Goods(2);
        case T::ConcenTicket:
            return "minigame_ticket_0";
        case T::RecruitTicket:
            return "minigame_ticket_1";
        case T::DrawTicket:
            return "minigame_ticket_2";
        case T::SkillSummon:
            return ItemSprites::SummonTicket(SummonManager::Skill);
        case T::PuppySummon:
            return ItemSprites::SummonTicket(SummonManager::Puppy);
        case T::SPuppyRand:
            return "s_puppy_random";
        case T::SEquipRand:
            return "s_equipment_random";
        case T::SSkillRand:
            return "s_skill_random";
        case T::Srand:
            return "s_random";
    }
    return {};
}

// The number of cells is fixed here from MonthAttendData::dic, so the table must be loaded before
// the pop-up is built. State from the save is left to Refresh.
void MonthAttendPop::Template(GameObject& root) {
    root.name = PopupName;
    MonthAttendPop& pop = root.AddComponent<MonthAttendPop>();
    pop.isCanBack = true;
    for (int kind = 0; kind < Kinds; ++kind) pop.rewardSprite.push_back(RewardSpriteName(static_cast<T>(kind)));
    // A dim backdrop over the screen; the event hub's tab bar stays in front of it.
    UiLayout::Stretch(pop.rectTransform());
    root.AddComponent<Image>().color = Color(0, 0, 0, 0.6f);
    GameObject& frame = GameObject::Create("panel", &root);
    UiLayout::Place(RectTransform::Of(frame), "MonthAttendPop.panel");
    frame.AddComponent<Image>().sprite = "month_attend_background";
    Placed<RichText>(frame, "title").text = LanguageManager::TranslateSingleWord("Monthly Attendance");
    // The handlers look the pop-up up again on each call, so a click that arrives after it is
    // destroyed does nothing.
    const ObjectRef<MonthAttendPop> self(&pop);
    Button& close = PlacedButton(frame, "closeButton", "close_button");
    close.onClick.AddListener([self] {
        if (MonthAttendPop* live = self.Get()) live->Hide();
    });

    // One cell per row of the board, five to a line.
    GameObject& board = GameObject::Create("board", &frame);
    UiLayout::Place(RectTransform::Of(board), "MonthAttendPop.board");
    // Without a layout entry the step is 180 by 150. An entry must supply two numbers, since both
    // are read below.
    const std::vector<float> cell = UiLayout::Values("MonthAttendPop.cellStep").value_or(std::vector<float>{180, 150});
    for (int i = 0; i < static_cast<int>(MonthAttendData::dic.size()); ++i) {
        GameObject& object = GameObject::Create("day" + std::to_string(i + 1), &board);
        RectTransform& rect = RectTransform::Of(object);
        UiLayout::Place(rect, "MonthAttendPop.cell");
        rect.anchoredPosition.x += cell[0] * static_cast<float>(i % Columns);
        rect.anchoredPosition.y -= cell[1] * static_cast<float>(i / Columns);
        // Position i holds day i + 1. Refresh and Stamp both find a cell by this rule.
        pop.objList.emplace_back(&MonthRewardObj::Build(object));
    }

    GameObject& summary = GameObject::Create("pending", &frame);
    UiLayout::Place(RectTransform::Of(summary), "MonthAttendPop.pending");
    pop.pendingIcon = &Placed<Image>(summary, "pendingIcon");
    pop.pendingcount = &Placed<RichText>(summary, "pendingcount");
    Image& complete = Placed<Image>(summary, "completeIcon");
    complete.sprite = "month_attend_complete";
    pop.completeIcon = &complete.gameObject();
    Image& info = Placed<Image>(summary, "itemInfoButton");
    info.sprite = "item_info_button";
    info.gameObject().AddComponent<Button>();
    ItemInfoButton& infoButton = info.gameObject().AddComponent<ItemInfoButton>();
    infoButton.icon = pop.pendingIcon;
    pop.itemInfoButton = &infoButton;

    Button& attend = PlacedButton(frame, "attendBtn", pop.attendBtnSprite[0].c_str());
    attend.onClick.AddListener([self] {
        if (MonthAttendPop* live = self.Get()) live->_OnClickAttend();
    });
    pop.attendBtn = &attend;
    // Two labels lie over the same button; Refresh shows one and hides the other.
    RichText& able = GameObject::Create("ableText", &attend.gameObject()).AddComponent<RichText>();
    UiLayout::Stretch(able.rectTransform());
    able.text = LanguageManager::TranslateSingleWord("Attendance");
    pop.ableText = &able;
    RichText& disable = GameObject::Create("disableText", &attend.gameObject()).AddComponent<RichText>();
    UiLayout::Stretch(disable.rectTransform());
    disable.text = LanguageManager::TranslateSingleWord("Attendance is complete today.");
    pop.disableText = &disable;
    Button& ad = PlacedButton(frame, "adAttendBtn", "month_attend_ad_button");
    ad.onClick.AddListener([self] {
        if (MonthAttendPop* live = self.Get()) live->_OnClickAdBtn();
    });
    pop.adAttendBtn = &ad;

    // A child of the board like the cells, so Stamp can copy a cell's anchoredPosition without
    // converting it.
    SkeletonAnimator& stamp = Placed<SkeletonAnimator>(board, "stampSkeleton");
    stamp.SetSkeletonData("attendance_stamp");
    stamp.gameObject().SetActive(false);
    pop.stampSkeleton = &stamp;
}

void MonthAttendPop::OnEnable() {
    // Not at the registry's creation, which activates the pop-up once before it parks it hidden.
    if (state != PopupState::Show) return;
    // Reads the save again on each showing, so marks changed while the pop-up was hidden appear.
    Refresh();
}

// Stops at the first 0 or 1. A list of 2, 2, 0, 0 becomes 2, 2, 1, 0 with day 3 pending, and a
// second call changes nothing more. When the list holds only 2s, pendingData stays empty and the
// complete icon replaces the reward.
void MonthAttendPop::SetPending() {
    pendingData.reset();
    std::vector<int32_t>& list = User().monthAttendList;
    for (std::size_t day = 1; day <= list.size(); ++day) {
        // A reference, so the step from 0 to 1 lands in the save's list, where the cells read it.
        int32_t& entry = list[day - 1];
        if (entry == 0) entry = 1;
        if (entry != 1) continue;
        const auto row = MonthAttendData::dic.find(static_cast<int>(day));
        if (row != MonthAttendData::dic.end()) pendingData = row->second;
        break;
    }
    const bool pending = pendingData.has_value();
    if (pendingIcon) pendingIcon->gameObject().SetActive(pending);
    if (pendingcount) pendingcount->gameObject().SetActive(pending);
    if (completeIcon) completeIcon->SetActive(!pending);
    if (!pending) return;
    if (pendingcount) pendingcount->text = std::to_string(pendingData->count);
    if (pendingIcon) pendingIcon->sprite = RewardSpriteName(pendingData->type);
    if (itemInfoButton)
        itemInfoButton->Setup(ItemInfoPop::GetMonthAttendItemInfoType(static_cast<int>(pendingData->type)), "");
}

// The order matters: InitUserData prepares the list that SetPending walks, and SetPending sets the
// pending mark that each cell's Setup then reads.
void MonthAttendPop::Refresh() {
    MonthAttendData::InitUserData();
    SetPending();
    const NewUserInfo& user = User();
    const bool pending = pendingData.has_value();
    Image* picture = attendBtn ? attendBtn->gameObject().GetComponent<Image>() : nullptr;
    if (user.monthAttendToday) {
        if (picture) picture->sprite = attendBtnSprite[1];
        if (ableText) ableText->gameObject().SetActive(false);
        if (disableText) disableText->gameObject().SetActive(true);
        const DateTime now = ServerManager::ServerTime();
        // AdAttend stores a time five minutes ahead, so the button stays hidden until that has
        // passed. On the 10th, a player with 7 stamps is offered the advertisement and one with 11
        // is not. This is worked out only when Refresh runs.
        const bool catchUp = pending && user.monthAttendAdTime < now.Ticks() && now.Day() >= user.monthAttendCount;
        if (adAttendBtn) adAttendBtn->gameObject().SetActive(catchUp);
    } else {
        // With nothing pending the button looks off even though today's stamp is unused, and
        // _OnClickAttend then returns without paying.
        if (picture) picture->sprite = attendBtnSprite[pending ? 0 : 1];
        if (adAttendBtn) adAttendBtn->gameObject().SetActive(false);
        if (ableText) ableText->gameObject().SetActive(true);
        if (disableText) disableText->gameObject().SetActive(false);
    }
    for (std::size_t i = 0; i < objList.size(); ++i) {
        const auto row = MonthAttendData::dic.find(static_cast<int>(i + 1));
        if (MonthRewardObj* cell = objList[i].Get(); cell && row != MonthAttendData::dic.end())
            cell->Setup(row->second);
    }
}

// The 2 is what makes SetPending pass over the day, so it has to be written before Refresh or the
// same cell would be offered again. Day 1 is index 0; a day outside the list is ignored.
void MonthAttendPop::MarkReceived(int day) {
    std::vector<int32_t>& list = User().monthAttendList;
    if (day >= 1 && static_cast<std::size_t>(day) <= list.size()) list[static_cast<std::size_t>(day - 1)] = 2;
}

void MonthAttendPop::_OnClickAttend() {
    NewUserInfo& user = User();
    if (user.monthAttendToday) {
        if (UIManager* root = UIManager::Instance())
            root->SetVisibleSimpleNotice(LanguageManager::TranslateSingleWord("Attendance is complete today."));
        return;
    }
    if (!pendingData) return;
    const int day = pendingData->day;
    GiveReward(day);
    MarkReceived(day);
    // The flag and the mark are set before Refresh, which reads both to choose the next cell and
    // the button's look.
    user.monthAttendToday = true;
    user.monthAttendCount += 1;
    Refresh();
    std::vector<int32_t>& marks = user.tutorialClearList;
    // Searched first so that the mark is stored once, however many days are attended.
    if (std::find(marks.begin(), marks.end(), TutorialMark) == marks.end()) marks.push_back(TutorialMark);
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    // Saved after the reward, the mark, the flag and the tutorial entry are in place, so they
    // reach the save together.
    Data::SaveLocal();
    AlarmRed::Check();
}

// Only prepares the payment: the action is set before the advertisement starts, and the reward is
// paid when that action runs AdAttend.
void MonthAttendPop::_OnClickAdBtn() {
    const ObjectRef<MonthAttendPop> self(this);
    ADManager::rewardAction = [self] {
        if (MonthAttendPop* live = self.Get()) live->AdAttend();
    };
    ADManager::ShowAd(ADTYPE::MonthAttend);
}

void MonthAttendPop::AdAttend() {
    NewUserInfo& user = User();
    // The board may have moved on while the advertisement played: pay the cell pending now, or nothing.
    SetPending();
    if (!pendingData) return;
    // Written before Refresh, which compares it with the server time and so hides the
    // advertisement button at once. A stamp paid at 12:00 stores 12:05.
    user.monthAttendAdTime = ServerManager::ServerTime().AddMinutes(AdWaitMinutes).Ticks();
    const int day = pendingData->day;
    GiveReward(day);
    MarkReceived(day);
    // monthAttendToday is left alone: this stamp comes on top of the daily one and counts toward
    // catching up with the date.
    user.monthAttendCount += 1;
    Refresh();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    Data::SaveLocal();
    if (!ADManager::IsRemoveAd() && QuorFunnel::inst()) QuorFunnel::LogAD("MonthAttendAD");
    // This term is handed to the advertisement manager and is separate from the five-minute wait
    // in the save, which is the one Refresh checks.
    ADManager::SetAdTerm(ADTYPE::MonthAttend, AdTermSeconds);
    AlarmRed::Check();
}

// Counted kinds go straight to a counter or ticket in the save, while the random kinds draw a
// grade-S item and add their own panel entry. A day without a table row returns before anything is
// paid, stamped or shown.
void MonthAttendPop::GiveReward(int rewardIndex) {
    const auto found = MonthAttendData::dic.find(rewardIndex);
    if (found == MonthAttendData::dic.end()) return;
    const MonthAttendData& row = found->second;
    std::vector<ItemObjectInfo> rewards;
    NewUserInfo& user = User();
    switch (row.type) {
        case T::MineTicket:
            user.GetDungeonTicket(0, row.count);
            break;
        case T::JailTicket:
            user.GetDungeonTicket(3, row.count);
            break;
        case T::BossTicket:
            user.GetDungeonTicket(1, row.count);
            break;
        case T::MysteryTicket:
            user.GetDungeonTicket(2, row.count);
            break;
        case T::DigCount:
            user.digCount += row.count;
            break;
        case T::ConcenTicket:
            user.concenGameCount += row.count;
            break;
        case T::RecruitTicket:
            user.recruitGameCount += row.count;
            break;
        case T::DrawTicket:
            user.drawGameCount += row.count;
            break;
        case T::SkillSummon:
            user.GetSummonTicket(SummonManager::Skill, row.count);
            break;
        case T::PuppySummon:
            user.GetSummonTicket(SummonManager::Puppy, row.count);
            break;
        case T::SPuppyRand:
            GetSPuppy(rewards);
            break;
        case T::SEquipRand:
            GetSEquip(rewards);
            break;
        case T::SSkillRand:
            GetSSkill(rewards);
            break;
        // One draw picks the family, and the chosen function then draws the item, so only one of
        // the three lines pays.
        case T::Srand: {
            const int pick = Random::Range(0, 3);
            if (pick == 0) GetSPuppy(rewards);
            if (pick == 1) GetSEquip(rewards);
            if (pick == 2) GetSSkill(rewards);
            break;
        }
    }
    // The log's numbering runs one ahead of TYPE: kind 4 is logged as 5.
    if (Logged(row.type))
        QuorServer::GetItemLog(static_cast<ItemInfoType>(static_cast<int>(row.type) + 1), row.count, Route,
                               std::nullopt);
    Stamp(rewardIndex);
    // Counted kinds added nothing to the list above; without this entry the panel would open with
    // no reward in it.
    if (Logged(row.type)) {
        ItemObjectInfo entry;
        entry.value = row.count;
        entry.sprite = RewardSpriteName(row.type);
        rewards.push_back(entry);
    }
    if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(rewards);
}

void MonthAttendPop::Stamp(int rewardIndex) {
    SkeletonAnimator* stamp = stampSkeleton.Get();
    if (!stamp) return;
    stamp->gameObject().SetActive(true);
    // Day 3 is cell 2. A day of 0 would wrap to a huge unsigned number and fail the range check,
    // leaving the stamp where it was.
    const std::size_t cell = static_cast<std::size_t>(rewardIndex - 1);
    if (cell < objList.size())
        if (MonthRewardObj* target = objList[cell].Get())
            RectTransform::Of(stamp->gameObject()).anchoredPosition = target->rectTransform().anchoredPosition;
    // A fresh state drops the handlers too: the completion is heard again each time.
    stamp->Rebuild();
    // Played once, not looped, so that its completion can hide the stamp again.
    stamp->SetAnimation(0, "idle", false);
    const ObjectRef<MonthAttendPop> self(this);
    stamp->onComplete.Add([self](TrackEntry& entry) {
        if (MonthAttendPop* live = self.Get()) live->AnimationStateComplete(entry);
    });
}

// The name must match the one Stamp plays, or the stamp would stay on the board.
void MonthAttendPop::AnimationStateComplete(TrackEntry& entry) {
    if (entry.AnimationName() == "idle")
        if (SkeletonAnimator* stamp = stampSkeleton.Get()) stamp->gameObject().SetActive(false);
}

// A missing store and a table without a grade-S entry both end as -1, so one test covers both, and
// nothing is granted or listed. The list entry carries the same id as the grant, so the panel
// shows what was received.
void MonthAttendPop::GetSPuppy(std::vector<ItemObjectInfo>& list) {
    const DBManager* store = DBManager::Instance();
    const int id = store ? GradeSEntry(store->puppySummonDataList) : -1;
    if (id < 0) return;
    Grant(SummonManager::Puppy, -1, id, 1);
    list.emplace_back(2, -1, GradeS, id, 1, false, std::nullopt);
}

// Draws the table first, then an item from it: 0 is weapons, 1 armor, and otherwise accessories.
// The same number goes on as the equipment type to the grant and the panel entry, so the order of
// the tables cannot change alone.
void MonthAttendPop::GetSEquip(std::vector<ItemObjectInfo>& list) {
    const DBManager* store = DBManager::Instance();
    if (!store) return;
    const int kind = Random::Range(0, 3);
    const std::vector<SummonProbabilityTable>& tables = kind == 0   ? store->weaponSummonDataList
                                                        : kind == 1 ? store->armorSummonDataList
                                                                    : store->accessorySummonDataList;
    const int id = GradeSEntry(tables);
    if (id < 0) return;
    Grant(SummonManager::Equipment, kind, id, 1);
    list.emplace_back(4, kind, GradeS, id, 1, false, std::nullopt);
}

// Works as GetSPuppy does, with the skill table.
void MonthAttendPop::GetSSkill(std::vector<ItemObjectInfo>& list) {
    const DBManager* store = DBManager::Instance();
    const int id = store ? GradeSEntry(store->skillSummonDataList) : -1;
    if (id < 0) return;
    Grant(SummonManager::Skill, -1, id, 1);
    list.emplace_back(5, -1, GradeS, id, 1, false, std::nullopt);
}
