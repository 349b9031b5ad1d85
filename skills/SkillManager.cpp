/*
 * Runs one side's five equip slots from setup to cast. InitializeSkill creates the skill objects,
 * fills the slots from the preset or the rival's list and draws them; Update then advances each
 * slot's duration counter and, after it, the cooldown counter. Both count upward, and a phase is
 * over once its counter reaches the row's value. A tap or auto play ends in SkillReady, which sets
 * both back to zero. The slot lists and counter lists run parallel by slot, while iSkillList and
 * tallies run parallel by registry entry. Drawing goes through Hud(), null on the rival's side, so
 * the same code runs there undrawn.
 */
#include "skills/SkillManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "battle/GameManager.h"
#include "battle/Main_Character.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/UnlockContentType.h"
#include "guide/UnlockPop.h"
#include "modes/PvpRivalPlayer.h"
#include "skills/SkillRegistry.h"
#include "skills/Skills.h"
#include "skills/buff/DoubleShot.h"
#include "skills/buff/Rage.h"
#include "skills/buff/Shield.h"
#include "ui/MainCanvasRef.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* NotYetOpen = "This content opens after STAGE {0}";

// The pattern is translated before the stage is filled in, so a translation has to keep the {0}.
void ShowNotYetOpen(UnlockContentType type) {
    UIManager* root = UIManager::Instance();
    if (!root) return;
    const std::string message = LanguageManager::TranslateSingleWord(NotYetOpen);
    root->SetVisibleSimpleNotice(Formatter::Format(message, {UnlockPop::GetOpenStageString(type)}));
}

// Checked before a slot number from a caller is cast to size_t, where a negative one would become
// a huge index.
bool ValidSlot(int slotIndex) {
    return slotIndex >= 0 && slotIndex < SkillManager::SlotCount;
}
}  // namespace

PlayerFrame* SkillManager::targetPlayer() const {
    if (isPvpPlayer) return PvpRivalPlayer::Instance();
    return Player::Instance();
}

// Read anew at each check, so a changed rate also applies to a cooldown already running: a row
// cooldown of 10 at a rate of 0.8 ends when the counter reaches 8.
float SkillManager::CoolDownRate() const {
    const PlayerFrame* party = targetPlayer();
    return party ? party->playerCoolDown : 1.0f;
}

void SkillManager::Start() {
    delayTime = 0.0f;
    MainCanvasRef* hud = Hud();
    if (!hud) return;
    if (Image* autoImage = hud->skillAutoButtonImage.Get()) {
        if (Button* button = autoImage->GetComponent<Button>())
            button->onClick.AddListener([this] { OnClickUseAuto(); });
    }
    // Bounded by the HUD's list as well, so a HUD with fewer backgrounds just leaves the remaining
    // slots without a tap listener.
    for (int i = 0; i < SlotCount && i < static_cast<int>(hud->slotBackgroundImageList.size()); ++i) {
        Image* background = hud->slotBackgroundImageList[static_cast<std::size_t>(i)].Get();
        Button* button = background ? background->GetComponent<Button>() : nullptr;
        // The slot number is captured by value; a reference would leave the listeners reading a
        // loop variable that is gone.
        if (button) button->onClick.AddListener([this, i] { OnClickSkillSlot(i); });
    }
}

MainCanvasRef* SkillManager::Hud() const {
    return isPvpPlayer ? nullptr : MainCanvasRef::instance();
}

namespace {
// Gives nullptr for a negative index, a list that is too short and an empty reference alike, so
// callers need a single null check.
template <typename T>
T* SlotEntry(const std::vector<ObjectRef<T>>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}
}  // namespace

void SkillManager::SetSlotPicture(int i, const std::string& sprite, float scale) {
    MainCanvasRef* hud = Hud();
    Image* image = hud ? SlotEntry(hud->slotImageList, i) : nullptr;
    if (!image) return;
    // Update asks for the picture every frame, so the same sprite returns early. A new scale for
    // an unchanged sprite is therefore ignored.
    if (image->sprite == sprite) return;
    image->sprite = sprite;
    // The native size has to be restored before scaling, so that factors do not pile up over
    // picture changes: a 100 by 100 sprite at 0.6 becomes 60 by 60 each time.
    if (image->SetNativeSize()) {
        RectTransform& rect = image->rectTransform();
        rect.sizeDelta = {rect.sizeDelta.x * scale, rect.sizeDelta.y * scale};
    }
}

void SkillManager::PlayFrame(int i, const char* name, bool loop) {
    MainCanvasRef* hud = Hud();
    SkeletonAnimator* frame = hud ? SlotEntry(hud->startSpineAnimationList, i) : nullptr;
    if (frame) frame->SetAnimation(0, name, loop);
}

void SkillManager::SetGauge(int i, float fill) {
    MainCanvasRef* hud = Hud();
    if (Image* gauge = hud ? SlotEntry(hud->slotCooldownGuageList, i) : nullptr) gauge->SetFillAmount(fill);
}

// Compares the state first because Update calls this on every frame of a running duration;
// SetActive is called only on a change.
void SkillManager::ShowSlotObject(const std::vector<ObjectRef<GameObject>>& list, int i, bool shown) {
    GameObject* object = SlotEntry(list, i);
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void SkillManager::DrawEmptySlot(int i, const char* sprite) {
    MainCanvasRef* hud = Hud();
    if (!hud) return;
    SetSlotPicture(i, sprite, 1.0f);
    PlayFrame(i, "skill_lock", false);
    SetGauge(i, 0.0f);
    ShowSlotObject(hud->spineObjectList, i, false);
    if (Text* text = SlotEntry(hud->slotCooldownTextList, i)) text->text.clear();
}

// Makes one iSkillList entry per class row, then binds entry i to data row i. The position is the
// only link between class and data, so no entry may be dropped or moved.
void SkillManager::RegisterSkills() {
    const auto& rows = classRows;
    iSkillList.clear();
    tallies.assign(rows.size(), Tally{});
    for (const SkillClassRow& row : rows) {
        // A row without a class still takes its place with an empty reference; skipping it would
        // bind every later skill to the wrong data row.
        if (!row.Make) {
            iSkillList.emplace_back();
            continue;
        }
        GameObject& object = GameObject::Create(row.className, &gameObject());
        // Skill objects wait hidden until cast; the side is known before the skill first wakes.
        object.SetActive(false);
        Skills& skill = row.Make(object);
        skill.isPvpPlayer = isPvpPlayer;
        iSkillList.emplace_back(&skill);
    }
    const DBManager* db = DBManager::Instance();
    const std::size_t tableRows = db ? db->skillDataList.size() : 0;
    // The shorter list decides: with 30 entries and 28 data rows the last two skills exist but get
    // no data, and GetSkill does not look at them.
    boundCount = std::min(iSkillList.size(), tableRows);
    for (std::size_t i = 0; i < boundCount; ++i) {
        if (Skills* skill = iSkillList[i].Get()) {
            skill->InitializeSkillData(db->skillDataList[i]);
            // Only a skill with a row can run, so only such a one is the side's buff.
            if (auto* found = dynamic_cast<Rage*>(skill)) rage = found;
            if (auto* found = dynamic_cast<Shield*>(skill)) shield = found;
            if (auto* found = dynamic_cast<DoubleShot*>(skill)) doubleShot = found;
        }
    }
}

// The order matters: the slot list finds its skills in the registry, and the slot row is drawn
// from the slot list. Update does nothing until the flag is set, and a second call returns at
// once.
void SkillManager::InitializeSkill() {
    if (isInitializedSkill) return;
    RegisterSkills();
    InitializeSkillList();
    InitializeSlotUi(false);
    isInitializedSkill = true;
    if (isPvpPlayer) {
        // Set directly, because OnClickUseAuto returns at once on the rival's side.
        isAuto = true;
        return;
    }
    const NewUserInfo& user = Data::pbData.newUserInfo;
    // Chapter 1 up to stage 4 leaves auto off; stage 5 or chapter 2 presses the button for the
    // player. That call is a toggle, so it turns auto on only if it was off, and it shows the
    // notice instead while auto is locked.
    if (user.bestChapter > 1 || user.bestStage > 4) OnClickUseAuto();
}

// Points into the save data itself, which is how ChangeSkillSlot edits the preset. Do not keep the
// pointer while presetInfoList may change.
std::vector<int>* SkillManager::PresetSkillList() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (user.currentPresetIndex < 0 || static_cast<std::size_t>(user.currentPresetIndex) >= user.presetInfoList.size())
        return nullptr;
    return &user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)].skillIndexList;
}

// Rebuilds the slots from a copy of the source list. A shorter list leaves the remaining slots at
// -1, and entries after the fifth are ignored.
void SkillManager::InitializeSkillList() {
    std::vector<int> source;
    if (isPvpPlayer) {
        const PvpRivalPlayer* rival = PvpRivalPlayer::Instance();
        if (rival && rival->pvpPlayerStatInfo.skillIndexList) source = *rival->pvpPlayerStatInfo.skillIndexList;
    } else if (const std::vector<int>* preset = PresetSkillList()) {
        source = *preset;
    }
    if (source.size() < SlotCount)
        Debug::LogWarning(Formatter::Format("skill slot list holds {0} of 5 slots: the rest stay empty",
                                            {static_cast<int64_t>(source.size())}));
    slotIndexList.assign(SlotCount, -1);
    slotSkillList.assign(SlotCount, nullptr);
    hiddenSlotIds.fill(-1);
    for (int i = 0; i < SlotCount && static_cast<std::size_t>(i) < source.size(); ++i) {
        const int id = source[static_cast<std::size_t>(i)];
        // The id stays even when no skill is found for it, so that a later ChangeSkillSlot writes
        // it back to the preset unharmed. Code that walks the slots must therefore test the skill
        // as well as the id.
        slotIndexList[static_cast<std::size_t>(i)] = id;
        if (id == -1) continue;
        slotSkillList[static_cast<std::size_t>(i)] = GetSkill(id);
        if (slotSkillList[static_cast<std::size_t>(i)]) continue;
        const DBManager* db = DBManager::Instance();
        // Used only for the warning, to tell an id missing from the table from one whose row has
        // no class.
        const bool hasRow = db && std::any_of(db->skillDataList.begin(), db->skillDataList.end(),
                                              [id](const SkillData& row) { return row.index == id; });
        const char* why = hasRow ? "which has no skill class yet" : "which no skill row has";
        Debug::LogWarning(Formatter::Format("skill slot {0} names skill {1}, {2}: it stays empty",
                                            {static_cast<int64_t>(i), static_cast<int64_t>(id), why}));
    }
}

// A level-up redraws the row but leaves counters and skill objects alone, so running casts go on;
// otherwise every slot is made ready and every equipped skill's object is reset.
void SkillManager::InitializeSlotUi(bool isUserLevelUp) {
    if (!isPvpPlayer) {
        for (int i = 0; i < SlotCount; ++i) {
            const std::size_t s = static_cast<std::size_t>(i);
            const int id = slotIndexList[s];
            // Tested first, so a locked slot shows the lock whatever the preset put in it.
            if (IsLockedSlot(i)) {
                DrawEmptySlot(i, slotLockedSprite);
                continue;
            }
            if (id == -1 || !slotSkillList[s]) {
                DrawEmptySlot(i, slotEmptySprite);
                continue;
            }
            if (!IsUserActivatedSkill(id)) {
                // Shown empty; the preset keeps the id.
                DrawEmptySlot(i, slotEmptySprite);
                // The id moves here and the slot becomes truly empty, so it can't be cast and a
                // tap opens the skill panel, while ChangeSkillSlot still finds the id to save.
                hiddenSlotIds[s] = id;
                slotIndexList[s] = -1;
                slotSkillList[s] = nullptr;
                continue;
            }
            SetSlotPicture(i, slotSkillList[s]->GetSkillOffSprite(), 0.6f);
            PlayFrame(i, "skill_off", true);
            if (MainCanvasRef* hud = Hud()) {
                ShowSlotObject(hud->spineObjectList, i, false);
                if (Text* text = SlotEntry(hud->slotCooldownTextList, i)) text->text.clear();
            }
        }
    }
    if (!isUserLevelUp) {
        ResetSkillCooldown();
        ResetSkillObject();
    }
}

// Matches by the row's index value, not by position, and the first match wins. The preset argument
// has no effect. An id without a bound skill gives nullptr.
Skills* SkillManager::GetSkill(int /*presetIndex*/, int skillIndex) const {
    for (std::size_t i = 0; i < boundCount && i < iSkillList.size(); ++i) {
        Skills* skill = iSkillList[i].Get();
        if (skill && skill->GetSkillData().index == skillIndex) return skill;
    }
    return nullptr;
}

// Returns the slot number, not a yes or no: slot 0 is a hit, so test for >= 0. Asking for -1 finds
// the first empty slot.
int SkillManager::IsUsingSkill(int skillIndex) const {
    for (int i = 0; i < SlotCount; ++i)
        if (slotIndexList[static_cast<std::size_t>(i)] == skillIndex) return i;
    return -1;
}

// A skill without a record in the save counts as not activated.
bool SkillManager::IsUserActivatedSkill(int skillIndex) const {
    if (isPvpPlayer) return true;
    for (const UserSkillData& record : Data::pbData.userSkillDataList)
        if (record.index == skillIndex) return record.isActivated != 0;
    return false;
}

bool SkillManager::IsLockedSlot(int slotIndex) const {
    // This does not stop the rival's casts, since neither Update nor SkillReady asks about locks.
    if (isPvpPlayer) return true;
    switch (slotIndex) {
        case 0:
            // The first slot has a second way to open: a userStage of 5 or more is enough without
            // the unlock.
            return !(UnlockPop::IsUnlock(UnlockContentType::Skill1) || Data::pbData.newUserInfo.userStage > 4);
        case 1:
            return !UnlockPop::IsUnlock(UnlockContentType::Skill2);
        case 2:
            return !UnlockPop::IsUnlock(UnlockContentType::Skill3);
        case 3:
            return !UnlockPop::IsUnlock(UnlockContentType::Skill4);
        case 4:
            return !UnlockPop::IsUnlock(UnlockContentType::Skill5);
        default:
            return true;
    }
}

// Indexes the lists without a range check, so the caller must have checked the slot.
bool SkillManager::IsReady(int slotIndex) const {
    const std::size_t s = static_cast<std::size_t>(slotIndex);
    const Skills* skill = slotSkillList[s].Get();
    if (!skill) return false;
    const SkillData& row = skill->GetSkillData();
    return currentDurationValueList[s] >= row.duration && currentCooldownValueList[s] >= row.cooldown * CoolDownRate();
}

void SkillManager::Update() {
    if (!isInitializedSkill) return;
    const float dt = Time::deltaTime();
    // One delay is shared by all slots and holds back auto casts only; taps do not look at it.
    if (delayTime > 0.0f) delayTime -= dt;
    for (int i = 0; i < SlotCount; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        if (slotIndexList[s] == -1) continue;
        const Skills* skill = slotSkillList[s].Get();
        if (!skill) continue;
        const SkillData& row = skill->GetSkillData();
        MainCanvasRef* hud = Hud();
        // The cooldown waits until the duration is over. With a duration of 5 and a cooldown of 20
        // at rate 1, a slot is ready about 25 seconds after its cast.
        if (currentDurationValueList[s] < row.duration) {
            if (hud) ShowSlotObject(hud->slotCooldownImageList, i, true);
            currentDurationValueList[s] += dt;
            // Runs down from 1 to 0: one second into a duration of 4 it shows 0.75. The division
            // is sound because this branch needs a duration above the counter, hence above 0.
            SetGauge(i, (row.duration - currentDurationValueList[s]) / row.duration);
            continue;
        }
        if (hud) {
            GameObject* active = SlotEntry(hud->spineObjectList, i);
            // The object is still active only on the first frame after the duration, so the switch
            // back to the idle frame happens once.
            if (active && active->activeSelf()) {
                active->SetActive(false);
                PlayFrame(i, "skill_off", true);
            }
        }
        const float cooldown = row.cooldown * CoolDownRate();
        if (currentCooldownValueList[s] >= cooldown) {
            SetSlotPicture(i, skill->GetSkillOnSprite(), 0.6f);
            SetGauge(i, 1.0f);
            SkeletonAnimator* frame = hud ? SlotEntry(hud->startSpineAnimationList, i) : nullptr;
            // Without the name check the animation would start over on every frame the slot stays
            // ready.
            if (frame && frame->CurrentAnimationName(0) != "skill_ready") frame->SetAnimation(0, "skill_ready", false);
            // The delay starts only after a cast that went through, so a refused slot leaves the
            // next one its chance in the same frame. After a success the later slots wait a
            // second, which gives lower slots precedence.
            if (isAuto && delayTime <= 0.0f && SkillReady(i)) delayTime = AUTO_SKILL_DELAY;
        } else {
            SetSlotPicture(i, skill->GetSkillOffSprite(), 0.6f);
            currentCooldownValueList[s] += dt;
            SetGauge(i, cooldown > 0.0f ? currentCooldownValueList[s] / cooldown : 1.0f);
        }
    }
}

// Casts the slot's skill and returns whether it did. It does not test the counters: Update and
// OnClickSkillSlot do that first. Each refusal comes before the counters are touched, so a refused
// slot stays ready.
bool SkillManager::SkillReady(int slotIndex) {
    if (!ValidSlot(slotIndex)) return false;
    const PlayerFrame* party = targetPlayer();
    const Main_Character* main = party ? party->mainCharacter.Get() : nullptr;
    if (!main || !main->IsAlive() || !party->IsAttackable) return false;
    const std::size_t s = static_cast<std::size_t>(slotIndex);
    Skills* skill = GetSkill(slotIndexList[s]);
    if (!skill) {
        Debug::Log(Formatter::Format("{0} 슬롯 {1} 인덱스 스킬 오류",
                                     {static_cast<int64_t>(slotIndex), static_cast<int64_t>(slotIndexList[s])}));
        return false;
    }
    // Depends on the auto switch, not on who asked, so a tap while auto is on must meet this
    // condition too.
    if (isAuto && !skill->CheckCondition()) return false;
    if (!skill->CheckReady()) return false;
    currentCooldownValueList[s] = 0.0f;
    currentDurationValueList[s] = 0.0f;
    if (MainCanvasRef* hud = Hud()) {
        PlayFrame(slotIndex, "skill_on", false);
        ShowSlotObject(hud->spineObjectList, slotIndex, true);
    }
    // Tallies belong to registry entries, so the entry is found by its object and the count
    // follows a skill that moves to another slot.
    for (std::size_t i = 0; i < iSkillList.size(); ++i)
        if (iSkillList[i] == skill) ++tallies[i].casts;
    // Comes last, so whatever the skill does to the counters during its cast is not overwritten by
    // the zeros above.
    skill->SkillReady();
    return true;
}

void SkillManager::OnClickSkillSlot(int slotIndex) {
    if (isPvpPlayer || !ValidSlot(slotIndex)) return;
    if (IsLockedSlot(slotIndex)) {
        // Counts on Skill1 to Skill5 being consecutive values in slot order: slot 2 gives Skill3.
        ShowNotYetOpen(static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Skill1) + slotIndex));
        return;
    }
    const std::size_t s = static_cast<std::size_t>(slotIndex);
    if (slotIndexList[s] == -1 || !slotSkillList[s]) {
        if (UIManager* root = UIManager::Instance()) root->OnClickSkillPanel();
        return;
    }
    if (IsReady(slotIndex)) SkillReady(slotIndex);
}

void SkillManager::OnClickUseAuto() {
    if (isPvpPlayer) return;
    if (!UnlockPop::IsUnlock(UnlockContentType::Skill)) {
        ShowNotYetOpen(UnlockContentType::Skill);
        return;
    }
    // Flipped before the HUD is looked up, so the switch works even when there is no animation to
    // play.
    isAuto = !isAuto;
    MainCanvasRef* hud = Hud();
    SkeletonAnimator* animation = hud ? hud->autoSpineAnimation.Get() : nullptr;
    if (!animation) return;
    if (!isAuto) {
        animation->SetAnimation(0, "auto_off_idle", false);
        if (GameObject* shine = hud->autoSpineAnimation2.Get()) shine->SetActive(false);
        return;
    }
    // The listener runs later, so it holds references it can test rather than raw pointers to
    // objects that may be gone by then.
    ObjectRef<GameObject> shine = hud->autoSpineAnimation2;
    ObjectRef<SkeletonAnimator> owner = animation;
    // The listener leaves once the idle has started, so turning auto on again adds no second one.
    auto listener = std::make_shared<int>(-1);
    *listener = animation->onStart.Add([shine, owner, listener](TrackEntry& entry) {
        // The start of auto_on_start below arrives here too and is passed over; the shine waits
        // for the idle queued behind it.
        if (entry.AnimationName() != "auto_on_idle") return;
        if (shine) shine->SetActive(true);
        if (owner) owner->onStart.Remove(*listener);
    });
    animation->SetAnimation(0, "auto_on_start", false);
    animation->AddAnimation(0, "auto_on_idle", false, 0.0f);
}

void SkillManager::ChangeSkillSlot(int /*preset*/, int slotIndex, int skillIndex, bool isInit) {
    if (!ValidSlot(slotIndex)) {
        Debug::LogWarning(Formatter::Format("no skill slot {0}", {static_cast<int64_t>(slotIndex)}));
        return;
    }
    // Ends the running durations and resets the skill objects while the outgoing skill is still in
    // its slot; once the slot is overwritten, ResetSkillObject could no longer reach it.
    ResetSkillDuration();
    ResetSkillObject();
    const std::size_t s = static_cast<std::size_t>(slotIndex);
    slotIndexList[s] = skillIndex;
    // A leftover id here would be written back into the preset when the slot is emptied on
    // purpose.
    hiddenSlotIds[s] = -1;
    slotSkillList[s] = skillIndex == -1 ? nullptr : GetSkill(skillIndex);
    if (Skills* equipped = slotSkillList[s].Get()) {
        SetSlotPicture(slotIndex, equipped->GetSkillOffSprite(), 0.6f);
        SetGauge(slotIndex, 0.0f);
        PlayFrame(slotIndex, "skill_off", false);
        if (MainCanvasRef* hud = Hud())
            if (Text* text = SlotEntry(hud->slotCooldownTextList, slotIndex)) text->text.clear();
    } else {
        DrawEmptySlot(slotIndex, slotEmptySprite);
    }
    currentCooldownValueList[s] = 0.0f;
    currentDurationValueList[s] = EquippedDuration;
    if (isInit) {
        if (GameManager* manager = GameManager::Instance()) manager->Restart_stage();
    }
    if (isPvpPlayer) return;
    if (std::vector<int>* preset = PresetSkillList()) {
        // Pads a short preset with -1 up to five entries and never cuts a longer one.
        preset->resize(std::max<std::size_t>(preset->size(), SlotCount), -1);
        // A slot hidden with id 7 holds -1 in slotIndexList, yet 7 is saved, so editing one slot
        // does not erase a skill that is not activated in another.
        for (std::size_t i = 0; i < SlotCount; ++i)
            (*preset)[i] = slotIndexList[i] == -1 && hiddenSlotIds[i] != -1 ? hiddenSlotIds[i] : slotIndexList[i];
    }
    Data::SaveLocal();
}

// Makes every slot ready at once rather than starting its cooldown, as long as durations and
// scaled cooldowns stay within EndedPhase.
void SkillManager::ResetSkillCooldown() {
    std::fill(currentCooldownValueList.begin(), currentCooldownValueList.end(), EndedPhase);
    std::fill(currentDurationValueList.begin(), currentDurationValueList.end(), EndedPhase);
}

// Leaves the cooldown counters alone: a skill cut short in its duration starts its full cooldown
// on the next Update.
void SkillManager::ResetSkillDuration() {
    std::fill(currentDurationValueList.begin(), currentDurationValueList.end(), EndedPhase);
}

// Takes a skill id, not a slot; an id that is not equipped changes nothing.
void SkillManager::ResetSkillDuration(int index) {
    const int slot = IsUsingSkill(index);
    if (slot >= 0) currentDurationValueList[static_cast<std::size_t>(slot)] = EndedPhase;
}

// The value is a share of the row's cooldown, without the party's rate: 0.5 on a cooldown of 20
// adds 10. Skills still in their duration get nothing, and overshooting the cooldown simply means
// ready.
void SkillManager::ResetSkillCooldownFromSkill(float value) {
    for (std::size_t s = 0; s < SlotCount; ++s) {
        const Skills* skill = slotSkillList[s].Get();
        if (slotIndexList[s] == -1 || !skill) continue;
        const SkillData& row = skill->GetSkillData();
        if (currentDurationValueList[s] >= row.duration) currentCooldownValueList[s] += row.cooldown * value;
    }
}

// Counts the slots that are cooling down right now; those still in their duration or already ready
// are left out.
int SkillManager::CheckResetAbleCount() const {
    int count = 0;
    for (std::size_t s = 0; s < SlotCount; ++s) {
        const Skills* skill = slotSkillList[s].Get();
        if (slotIndexList[s] == -1 || !skill) continue;
        const SkillData& row = skill->GetSkillData();
        if (currentDurationValueList[s] >= row.duration && currentCooldownValueList[s] < row.cooldown * CoolDownRate())
            ++count;
    }
    return count;
}

void SkillManager::ResetSkillObject() {
    for (std::size_t s = 0; s < SlotCount; ++s) {
        if (slotIndexList[s] == -1) continue;
        if (Skills* skill = slotSkillList[s].Get()) skill->InitializeObject();
    }
}

void SkillManager::MoveObject(float speed) {
    // While the manager's object is inactive in the scene, no skill is moved.
    if (!gameObject().activeInHierarchy()) return;
    for (std::size_t s = 0; s < SlotCount; ++s) {
        if (slotIndexList[s] == -1) continue;
        if (Skills* skill = slotSkillList[s].Get()) skill->MoveObject(speed);
    }
}

// Goes by row id, so a hit that lands after its skill was unequipped still counts. An id with no
// bound skill is dropped.
void SkillManager::AddDamage(int skillIndex, double damage) {
    for (std::size_t i = 0; i < boundCount && i < iSkillList.size(); ++i) {
        const Skills* skill = iSkillList[i].Get();
        if (skill && skill->GetSkillData().index == skillIndex) {
            tallies[i].damage += damage;
            return;
        }
    }
}

std::string SkillManager::TallyLine() const {
    std::string line;
    for (std::size_t i = 0; i < iSkillList.size() && i < tallies.size(); ++i) {
        const Skills* skill = iSkillList[i].Get();
        // Casts decide what is listed: damage without a counted cast does not show.
        if (!skill || tallies[i].casts == 0) continue;
        if (!line.empty()) line += "; ";
        line += skill->GetSkillData().skillNameEng + " " + std::to_string(tallies[i].casts) + " casts " +
                Formatter::Format("{0:N0}", {static_cast<int64_t>(std::llround(tallies[i].damage))}) + " damage";
    }
    return line;
}
