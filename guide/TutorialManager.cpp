/*
 * Runs the tutorial as a chain of steps on an overlay whose parts are built once in Awake. A tap
 * goes through tutorial_next_step to CheckSummonAndTuto, which waits for summon results and
 * creates missing panels, then to tutorial_text_animation, which resets the overlay, pauses the
 * game and hands the current step to TutorialSteps::Run. Steps arrange the screen through the
 * small helpers here, and Leave lifts the pause. The flag texting drops taps from the reset until
 * a frame after the step's text is set. The routines run on the game manager, so hiding the
 * overlay does not stop them.
 */
#include "guide/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "backend/QuorServer.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "growth/Summon_result_panel.h"
#include "guide/TutorialSteps.h"
#include "guide/TutorialTouchAnim.h"
#include "guide/TutotrialCover.h"
#include "minigames/DronePopUp.h"
#include "ui/AlarmRed.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/Popups.h"
#include "ui/ReinforceResultPanel.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// Text slot and translation index; -1 sets the slot to an empty text.
constexpr std::pair<int, int> TextSlots[] = {
    {0, 763},    {1, 245},    {2, 244},    {3, -1},     {4, 803},    {5, 805},    {6, 807},    {7, -1},     {8, 765},
    {9, 766},    {10, 767},   {11, -1},    {12, 787},   {13, 2110},  {14, -1},    {15, 815},   {16, 816},   {17, -1},
    {18, 817},   {19, 2055},  {20, 1387},  {21, 782},   {22, 784},   {23, 785},   {24, -1},    {25, 819},   {26, 820},
    {27, 1389},  {28, 811},   {29, 828},   {30, 812},   {31, -1},    {32, 794},   {33, 796},   {34, 829},   {35, 830},
    {36, 808},   {37, -1},    {38, 818},   {39, 820},   {40, 1390},  {41, 831},   {42, 829},   {43, 833},   {44, -1},
    {45, 799},   {46, 801},   {47, -1},    {48, 1811},  {49, 835},   {50, 836},   {51, 837},   {52, 838},   {53, 839},
    {54, -1},    {55, 1381},  {56, 1382},  {58, 1383},  {63, 1868},  {64, 1869},  {65, 1870},  {66, 1871},  {67, 2051},
    {68, 2052},  {69, 2053},  {71, 802},   {72, 2056},  {73, 2057},  {75, 2071},  {76, 2072},  {77, 2073},  {79, 2076},
    {80, 2077},  {82, 2079},  {83, 2080},  {84, 2081},  {86, 2082},  {87, 2083},  {89, 2109},  {90, 2084},  {92, 2085},
    {95, 2086},  {96, 2087},  {97, 2088},  {99, 2089},  {100, 2090}, {101, 2091}, {102, 2092}, {103, 2093}, {104, 2094},
    {105, 2095}, {106, 2096}, {107, 2097}, {109, 2098}, {110, 2099}, {111, 2100}, {112, 2101}, {113, 2102}, {115, 2103},
    {116, 2104}, {117, 2105}, {119, 788},  {120, 2168}, {121, 2169}, {122, 2170}, {123, 2171}, {124, 2172}, {125, 2173},
};

// The panels a step may point into, created before the first step: library, dungeon, mate, shop, skills.
constexpr const char* MainPanels[] = {"libraryPanel", "dungeon_panel", "matePanel", "new_shop_Panel",
                                      "skill_select_panel"};

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Takes references to components as well as to objects: a component is shown or hidden through its
// GameObject. An empty reference is passed over, so callers need not test each part first.
template <typename T>
void SetShown(const ObjectRef<T>& part, bool shown) {
    if (T* live = part.Get()) {
        if constexpr (std::is_same_v<T, GameObject>) {
            live->SetActive(shown);
        } else {
            live->gameObject().SetActive(shown);
        }
    }
}

Popups* Existing(const char* name) {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Existing(name) : nullptr;
}

bool IsShown(const Popups* popup) {
    return popup && popup->gameObject().activeInHierarchy();
}

Image& AddImage(GameObject& parent, const std::string& name, std::string_view key, const std::string& sprite) {
    Image& image = UiLayout::AddPlaced<Image>(parent, name, key);
    image.sprite = sprite;
    return image;
}

Image& AddStretched(GameObject& parent, const std::string& name, Color color) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    image.color = color;
    UiLayout::Stretch(image.rectTransform());
    return image;
}

// A figure, a decoration or a frame: drawn, never tapped.
GameObject& AddPicture(GameObject& parent, const std::string& name, std::string_view key, const std::string& sprite) {
    Image& image = AddImage(parent, name, key, sprite);
    image.raycastTarget = false;
    return image.gameObject();
}
}  // namespace

// The UI root creates the overlay hidden; it wakes, and builds its parts, when first shown.
void TutorialManager::Awake() {
    GameObject& root = gameObject();
    // The listeners hold a reference rather than this, so a tap after the overlay is gone does
    // nothing.
    const ObjectRef<TutorialManager> self = this;
    const auto next = [self] {
        if (TutorialManager* overlay = self.Get()) overlay->tutorial_next_step();
    };
    // Drawn in this order: covers, highlight and button copies under the next button, the text box and the hints
    // over it.
    tutorialFullCover = &AddStretched(root, "tutorialFullCover", Color(0.0f, 0.0f, 0.0f, 0.55f));
    tutorialBottomCover = &AddImage(root, "tutorialBottomCover", "TutorialManager.tutorialBottomCover", "tuto_cover");
    tutorialBottomCover->color = Color(0.0f, 0.0f, 0.0f, 0.55f);
    punchHole = &AddImage(root, "punchHole", "TutorialManager.punchHole", "");
    punchHole->raycastTarget = false;
    profileButton = &AddImage(root, "profileButton", "TutorialManager.profileButton", "profile_grade_0");
    skillButton = &AddImage(root, "skillButton", "TutorialManager.skillButton", "skill_button");
    bossButton = &AddImage(root, "bossButton", "TutorialManager.bossButton", "boss_button");
    // The copies are for looks: touches pass through them to whatever lies below.
    for (Image* copy : {profileButton.Get(), skillButton.Get(), bossButton.Get()}) copy->raycastTarget = false;
    weaponImage = &AddPicture(root, "weaponImage", "TutorialManager.weaponImage", "weapon_0");
    sparkAnim = &AddPicture(root, "sparkAnim", "TutorialManager.sparkAnim", "tuto_spark");

    // Fully transparent and stretched over the screen, so a tap anywhere leads on until PointAt
    // hides it.
    Image& nextArea = AddStretched(root, "tutoButton", Color(0.0f, 0.0f, 0.0f, 0.0f));
    tutoButton = &nextArea.gameObject().AddComponent<Button>();
    tutoButton->onClick.AddListener(next);

    // Empty objects that mark the text box's two places; OnEnable reads their positions.
    bottomPosObj = &GameObject::Create("bottomPosObj", &root);
    UiLayout::Place(RectTransform::Of(*bottomPosObj), "TutorialManager.bottomPosObj");
    TopPosObj = &GameObject::Create("TopPosObj", &root);
    UiLayout::Place(RectTransform::Of(*TopPosObj), "TutorialManager.TopPosObj");
    Image& box = AddImage(root, "tutorialInfoBg", "TutorialManager.tutorialInfoBg", "tuto_text_box");
    // Drawn over the next button, so it must let taps through to it.
    box.raycastTarget = false;
    tutorialInfoBg = &box.gameObject();
    infoText = &UiLayout::AddPlaced<RichText>(box.gameObject(), "infoText", "TutorialManager.infoText");
    infoText->raycastTarget = false;
    puppyFigure = &AddPicture(box.gameObject(), "puppyFigure", "TutorialManager.puppyFigure", "tuto_puppy");
    chickFigure = &AddPicture(box.gameObject(), "chickFigure", "TutorialManager.chickFigure", "tuto_chick");
    dialogueTextBG = &AddPicture(root, "dialogueTextBG", "TutorialManager.dialogueTextBG", "tuto_text_box");

    GameObject& frame = AddPicture(root, "coverTarget", "TutorialManager.coverTarget", "tuto_frame");
    coverTarget = &frame.AddComponent<TutotrialCover>();
    GameObject& circle = AddPicture(root, "coverCircleTarget", "TutorialManager.coverCircleTarget", "tuto_circle");
    coverCircleTarget = &circle.AddComponent<TutotrialCover>();

    Image& hint = AddImage(root, "stage0TouchAnimation", "TutorialManager.stage0TouchAnimation", "tuto_touch");
    stage0TouchAnimation = &hint.gameObject().AddComponent<Button>();
    stage0TouchAnimation->onClick.AddListener(next);
    // Must stay the hint's first child: ResetForStep turns it on again by its place, not its name.
    AddPicture(hint.gameObject(), "arrow", "TutorialManager.hintArrow", "tuto_arrow");
    // Placed by the same layout entry as stage0TouchAnimation, so both hints start at one spot.
    Image& cardHint =
        AddImage(root, "tutorialGuideTouchAnimation", "TutorialManager.stage0TouchAnimation", "tuto_touch");
    tutorialGuideTouchAnimation = &cardHint.gameObject().AddComponent<TutorialTouchAnim>();
    cardHint.gameObject().AddComponent<Button>().onClick.AddListener(next);
    tutorialTouchAnimation =
        &AddPicture(root, "tutorialTouchAnimation", "TutorialManager.tutorialTouchAnimation", "tuto_feedback");

    ResetForStep();
    // ResetForStep raised the flag, and with no step running to lower it, taps would be dropped.
    texting = false;
    LoadText();
}

// The markers are read at every show, not once in Awake, so the text box follows them if the
// layout changed while the overlay was hidden.
void TutorialManager::OnEnable() {
    isTutoing = true;
    if (GameObject* bottom = bottomPosObj.Get()) bottomPos = RectTransform::Of(*bottom).position();
    if (GameObject* top = TopPosObj.Get()) topPos = RectTransform::Of(*top).position();
}

// TutorialTouchAnimation may still be waiting, so the touch mark is put away here and does not
// come back with the next show.
void TutorialManager::OnDisable() {
    isTutoing = false;
    SetShown(tutorialTouchAnimation, false);
}

void TutorialManager::ShowOverlay(bool shown) {
    GameObject& overlay = gameObject();
    if (overlay.activeSelf() != shown) overlay.SetActive(shown);
}

bool TutorialManager::IsOverlayActive() {
    TutorialManager* overlay = inst();
    return overlay && overlay->gameObject().activeInHierarchy();
}

// stage0TouchAnimation is looked at first, so it wins when both hints are up. On false, point is
// left as it was.
bool TutorialManager::HintPoint(Vector2& point) {
    TutorialManager* overlay = inst();
    if (!overlay || !IsOverlayActive()) return false;
    for (GameObject* hint :
         {overlay->stage0TouchAnimation ? &overlay->stage0TouchAnimation->gameObject() : nullptr,
          overlay->tutorialGuideTouchAnimation ? &overlay->tutorialGuideTouchAnimation->gameObject() : nullptr}) {
        if (hint && hint->activeInHierarchy()) {
            point = RectTransform::Of(*hint).position();
            return true;
        }
    }
    return false;
}

void TutorialManager::tutorial_next_step() {
    if (texting) return;
    if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(CheckSummonAndTuto());
}

Routine TutorialManager::CheckSummonAndTuto() {
    const ObjectRef<TutorialManager> self = this;
    if (Summon_result_panel::IsOpen()) {
        co_await WaitWhile([] { return Summon_result_panel::IsOpen(); });
        co_await WaitForSeconds(AfterSummonSeconds);
    }
    // The overlay may have been destroyed during the waits above; no member is touched before this
    // test.
    if (!self) co_return;
    ShowOverlay(true);
    for (const char* name : MainPanels) {
        MainCanvasRef* holder = MainCanvasRef::instance();
        if (!holder || holder->HasPanel(name)) continue;
        // Showing a panel for a frame creates it, and it is hidden again before the next one. With
        // none of the five there this takes ten frames; panels that exist are skipped.
        holder->SetPanelVisible(name, 1);
        co_await NextFrame();
        if (MainCanvasRef* still = MainCanvasRef::instance()) still->SetPanelVisible(name, 0);
        co_await NextFrame();
    }
    if (!self) co_return;
    if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(tutorial_text_animation());
}

// One run of a step in a fixed order: reset, pause, step, save, text, and only then taps again.
// Once Run has returned, the code works through the checked overlay pointer, since the object
// behind this may be gone.
Routine TutorialManager::tutorial_text_animation() {
    const ObjectRef<TutorialManager> self = this;
    ShowOverlay(true);
    ResetForStep();
    stepText.clear();
    GameManager::ForcePause(true);
    if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(TutorialTouchAnimation());
    if (ReinforceResultPanel* results = ReinforceResultPanel::Instance()) results->SetVisiblePanel(0);
    // Hidden as it stands, not closed, so its pick survives the step.
    if (Popups* drone = Existing(DronePopUp::PopupName); IsShown(drone)) {
        drone->gameObject().SetActive(false);
        // Stays set while the overlay is up, so a popup hidden in one step can come back at the
        // end of a later one.
        isDrone = true;
    }

    // Read once, so the number handed to the step holds even if tutoIndex changes while it runs.
    runningStep = UIManager::tutoIndex;
    ++stepRuns;
    co_await TutorialSteps::Run(*this, runningStep);
    TutorialManager* overlay = self.Get();
    if (!overlay) co_return;
    // RunAgain has started another run, which saves, sets the text and lowers texting itself.
    // Going on here would let taps in while that run is still busy.
    if (overlay->rerun) {
        overlay->rerun = false;
        co_return;
    }

    Data::SaveLocal();
    if (RichText* text = overlay->infoText.Get()) text->text = overlay->stepText;
    // The popup returns only after the step has closed the overlay, and only if its state is still
    // Show; one closed in the meantime stays away. The flag drops in both cases.
    if (overlay->isDrone && !IsOverlayActive()) {
        if (Popups* drone = Existing(DronePopUp::PopupName); drone && drone->state == PopupState::Show) {
            drone->gameObject().SetActive(true);
        }
        overlay->isDrone = false;
    }
    // Without this frame, a tap arriving together with the new text could start the next step.
    co_await NextFrame();
    if (TutorialManager* still = self.Get()) still->texting = false;
}

// Brings the overlay back to one known state, so a step need set only what differs: next button
// on, full cover dark but open to touches, text box empty at the bottom, hints and pictures
// hidden. It leaves texting up for the caller to lower.
void TutorialManager::ResetForStep() {
    HideFigures();
    SetShown(tutoButton, true);
    SetShown(tutorialFullCover, true);
    if (Image* cover = tutorialFullCover.Get()) cover->raycastTarget = false;
    for (GameObject* part :
         {tutorialBottomCover ? &tutorialBottomCover->gameObject() : nullptr,
          punchHole ? &punchHole->gameObject() : nullptr, dialogueTextBG.Get(),
          profileButton ? &profileButton->gameObject() : nullptr, skillButton ? &skillButton->gameObject() : nullptr,
          bossButton ? &bossButton->gameObject() : nullptr, weaponImage.Get(),
          tutorialGuideTouchAnimation ? &tutorialGuideTouchAnimation->gameObject() : nullptr,
          stage0TouchAnimation ? &stage0TouchAnimation->gameObject() : nullptr, tutorialTouchAnimation.Get(),
          sparkAnim.Get(), coverTarget ? &coverTarget->gameObject() : nullptr,
          coverCircleTarget ? &coverCircleTarget->gameObject() : nullptr}) {
        SetShown(part, false);
    }
    // Brings the arrow back in case a step hid it.
    if (Button* hint = stage0TouchAnimation.Get()) {
        auto& children = hint->gameObject().children();
        if (!children.empty()) children.front()->SetActive(true);
    }
    if (RichText* text = infoText.Get()) text->text.clear();
    SetShown(tutorialInfoBg, true);
    if (GameObject* box = tutorialInfoBg.Get()) RectTransform::Of(*box).SetPosition(bottomPos);
    texting = true;
    noText = false;
    if (UIManager* root = UIManager::Instance()) SetShown(root->exit_popup_panel(), false);
}

// Closes the popups, then resets the main screen. The drone popup is spared even when keep does
// not name it, because tutorial_text_animation may have hidden it to show it again later. Names
// without an existing popup are passed over.
void TutorialManager::ClearScreen(const std::vector<const char*>& keep) {
    std::vector<Popups*> except;
    if (Popups* drone = Existing(DronePopUp::PopupName)) except.push_back(drone);
    for (const char* name : keep) {
        if (Popups* kept = Existing(name)) except.push_back(kept);
    }
    Popups::CloseAllExcept(except);
    if (UIManager* root = UIManager::Instance()) {
        root->OnClickUpgradePanel();
        if (Bottom_panel* bottom = root->bottom_panel()) bottom->On_button_setting(0);
    }
}

// Centres the hint on the target and hides the full-screen button, so the hint itself has to be
// tapped. With no target it returns before touching that button, so a tap anywhere can still lead
// on.
bool TutorialManager::PointAt(const GameObject* target, Vector2 offset) {
    Button* hint = stage0TouchAnimation.Get();
    if (!target || !hint) {
        Debug::LogWarning("Tutorial step " + std::to_string(UIManager::tutoIndex) + " has nothing to point at");
        return false;
    }
    SetShown(tutoButton, false);
    const Rect rect = RectTransform::Of(const_cast<GameObject&>(*target)).WorldRect();
    RectTransform::Of(hint->gameObject()).SetPosition(rect.center() + offset);
    hint->gameObject().SetActive(true);
    return true;
}

void TutorialManager::ShowPuppy() {
    SetShown(puppyFigure, true);
}
void TutorialManager::ShowChick() {
    SetShown(chickFigure, true);
}
void TutorialManager::HideFigures() {
    SetShown(puppyFigure, false);
    SetShown(chickFigure, false);
}
void TutorialManager::FullCoverOff() {
    SetShown(tutorialFullCover, false);
}
// Once PointAt has hidden the next button, touches beside the hint would reach the game; the cover
// stops them, while the hint, drawn above it, still takes its own.
void TutorialManager::FullCoverBlocks() {
    SetShown(tutorialFullCover, true);
    if (Image* cover = tutorialFullCover.Get()) cover->raycastTarget = true;
}
void TutorialManager::TextBoxTop() {
    if (GameObject* box = tutorialInfoBg.Get()) RectTransform::Of(*box).SetPosition(topPos);
}
// Measured from bottomPos, not from where the box is, so repeated calls do not add up.
void TutorialManager::TextBoxRaised(float pixels) {
    if (GameObject* box = tutorialInfoBg.Get()) RectTransform::Of(*box).SetPosition(bottomPos + Vector2{0, pixels});
}

// The flag goes up after the new run is started. A run reads it when its step returns, so raised
// earlier it could end the new run instead of the one that called this.
void TutorialManager::RunAgain() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->StartCoroutine(tutorial_text_animation());
    rerun = true;
}

void TutorialManager::Leave() {
    GameManager::ForcePause(false);
    ShowOverlay(false);
}

void TutorialManager::EndSegment(int segment) {
    Leave();
    CheckTutorial(segment);
}

// Raises the list's second entry to level 1. A shorter list, or an entry already at level 1 or
// more, is left alone, so a grown puppy is never set back.
void TutorialManager::GiveStarterPuppy() {
    auto& puppies = Data::pbData.userPuppyInfoList;
    if (puppies.size() < 2 || puppies[1].level >= 1) return;
    NewUserPuppyInfo& starter = puppies[1];
    starter.level = 1;
    starter.exp = 1;
    // The write to statValueList[0] needs an element to be there.
    if (starter.statValueList.empty()) starter.statValueList.push_back(0);
    starter.statValueList[0] = 1;
}

// Only stores the text; tutorial_text_animation puts it in the box when the step returns. A slot
// outside tutorialText, such as -1, gives an empty text.
void TutorialManager::SetStepText(int slot) {
    stepText = slot >= 0 && slot < static_cast<int>(tutorialText.size()) ? tutorialText[slot] : std::string();
}

// An index is entered once; a repeated call changes nothing and skips the alarm check.
void TutorialManager::CheckTutorial(int tutorialIndex, bool /*isReward*/) {
    std::vector<int32_t>& cleared = Data::pbData.newUserInfo.tutorialClearList;
    if (std::find(cleared.begin(), cleared.end(), tutorialIndex) != cleared.end()) return;
    cleared.push_back(tutorialIndex);
    AlarmRed::Check();
}

// Pays by the type in the tutorial's row: 0 is gold, 1 is diamonds. Without a row there is no
// reward and no panel. tutorialClearList is not consulted, so paying once per tutorial is up to
// the caller.
void TutorialManager::GetReward(int tutorialIndex) {
    DBManager* store = DBManager::Instance();
    if (!store) return;
    const auto& rows = store->tutorialMenuInfoList;
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [tutorialIndex](const auto& r) { return r.tutorialIndex == tutorialIndex; });
    if (row == rows.end()) return;
    Player* party = Player::Instance();
    if (row->rewardType == 0) {
        if (party) party->UserGetGold(row->rewardValue);
    } else if (row->rewardType == 1) {
        if (party) party->UserGetDiamond(row->rewardValue);
        QuorServer::GetItemLog(ItemInfoType::Meat, row->rewardValue, ItemRoute::TutorialQuest, std::nullopt);
    }
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) {
        rewards->InitializePanel({ItemObjectInfo(row->rewardType, 0, 0, 0, row->rewardValue, false, std::nullopt)});
    }
}

// Lays punchHole over the target, with the target's sprite if it has an Image, then scales it
// about the shared pivot: a target 200 wide at scale 1.2 gets a hole 240 wide.
void TutorialManager::SetEmphasisCover(GameObject& target, float scale, bool isSlot) {
    Image* hole = punchHole.Get();
    if (!hole) return;
    punchHolePixelsPerUnit = isSlot ? 1.6f : 1.0f;
    SetShown(tutorialFullCover, true);
    hole->gameObject().SetActive(true);
    RectTransform& from = RectTransform::Of(target);
    RectTransform& to = hole->rectTransform();
    if (const Image* image = target.GetComponent<Image>()) hole->sprite = image->sprite;
    const Rect rect = from.WorldRect();
    to.pivot = from.pivot;
    // With both anchors on one point, sizeDelta is the size itself and not a margin to the parent.
    to.anchorMin = to.anchorMax = {0.5f, 0.5f};
    // WorldRect is in world units and sizeDelta in the parent's: 200 under a parent scaled by 2
    // becomes 100. The lower bound below keeps a parent scaled to zero from causing a division by
    // zero.
    const Vector2 perUnit = to.parent() ? to.parent()->lossyScale() : Vector2{1.0f, 1.0f};
    to.sizeDelta = {rect.width / std::max(perUnit.x, 0.0001f), rect.height / std::max(perUnit.y, 0.0001f)};
    to.localScale = {scale, scale, 1.0f};
    to.SetPosition(from.position());
}

// Slots are written without a range check, so tutorialText must reach at least 125, the table's
// highest. Without a store the listed slots become empty; slots absent from the table are not
// touched.
void TutorialManager::LoadText() {
    DBManager* store = DBManager::Instance();
    for (const auto& [slot, index] : TextSlots) {
        tutorialText[slot] = index < 0 || !store ? std::string() : store->Language_converter(index);
    }
}

void TutorialManager::MousePositonCheck() {
    GameObject* feedback = tutorialTouchAnimation.Get();
    if (!feedback) return;
    // Moved before it is shown, so the mark does not flash at its last place.
    RectTransform::Of(*feedback).SetPosition(UiInput::pointerPosition());
    feedback->SetActive(true);
}

Routine TutorialManager::TutorialTouchAnimation() {
    const ObjectRef<TutorialManager> self = this;
    MousePositonCheck();
    // Real time, because the game is paused while the mark is up.
    co_await WaitForSecondsRealtime(TouchFeedbackSeconds);
    if (TutorialManager* overlay = self.Get()) SetShown(overlay->tutorialTouchAnimation, false);
}
