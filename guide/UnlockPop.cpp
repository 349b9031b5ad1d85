/*
 * Decides from the player's best stage which contents are open and announces those that open at a
 * new best. The queries find the type's row in UnlockData and work from its chapter and stage.
 * CheckUnlock compares the best with lastStageValue, raises contentOpened, then hands at most one
 * row to the HUD line and adds at most one to unlockQueue for the banner. Apart from this,
 * WaitEmptyScreen waits for a free screen and shows one row as a pop-up.
 */
#include "guide/UnlockPop.h"

#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "guide/TutorialManager.h"
#include "guide/UnlockNotice.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr int StageValuePerChapter = 100;
constexpr int StageIndexPerChapter = 10;
constexpr const char* PopupName = "unlockPop";

// Registered during static initialisation; nothing here reads the flag. WaitEmptyScreen gets the
// pop-up by this same name.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, UnlockPop::Template);

// Dungeon rows dim the screen and play the longer banner.
int BannerStyle(UnlockContentType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(UnlockContentType::Dungeon) &&
                   value <= static_cast<int>(UnlockContentType::Dungeon_Mystery)
               ? 0
               : 1;
}

bool Inactive(GameObject* panel) {
    return !panel || !panel->activeInHierarchy();
}
}  // namespace

bool UnlockPop::ScreenIsEmpty() {
    if (TutorialManager::IsOverlayActive() || !Popups::activeList.empty()) return false;
    MainCanvasRef* holder = MainCanvasRef::instance();
    // Without a canvas holder there are no panels to ask, so the screen counts as empty.
    if (!holder) return true;
    return Inactive(holder->dungeon_panel()) && Inactive(holder->libraryPanel()) && Inactive(holder->matePanel()) &&
           Inactive(holder->skill_select_panel()) && Inactive(holder->new_shop_Panel());
}
void UnlockPop::Template(GameObject& root) {
    root.name = PopupName;
    UnlockPop& pop = root.AddComponent<UnlockPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = GameObject::Create("panel", &root);
    panel.AddComponent<Image>();
    UiLayout::Place(RectTransform::Of(panel), "UnlockPop.panel");
    pop.unlockText = &TextMeshPro_OutlineObject::Create("unlockText", panel);
    UiLayout::Place(pop.unlockText->rectTransform(), "UnlockPop.unlockText");
    GameObject& go = GameObject::Create("goButton", &panel);
    go.AddComponent<Image>();
    UiLayout::Place(RectTransform::Of(go), "UnlockPop.goButton");
    ObjectRef<UnlockPop> self = &pop;
    go.AddComponent<Button>().onClick.AddListener([self] {
        if (UnlockPop* shown = self.Get()) shown->_OnClickGo();
    });
}

int UnlockPop::GetStageValue(int chapter, int stage) {
    // Chapter 2 stage 5 gives 205. Values sort by chapter first only while stage stays below 100:
    // 1 - 100 would equal 2 - 0.
    return chapter * StageValuePerChapter + stage;
}

int UnlockPop::BestStageValue() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    return GetStageValue(user.bestChapter, user.bestStage);
}

bool UnlockPop::IsUnlock(UnlockContentType type) {
    const UnlockData* row = UnlockData::Find(type);
    return row && BestStageValue() >= row->StageValue();
}

bool UnlockPop::IsUnlockNow(UnlockContentType type) {
    const UnlockData* row = UnlockData::Find(type);
    return row && BestStageValue() == row->StageValue();
}

bool UnlockPop::GetOpenStage(UnlockContentType type, int& chapter, int& stage) {
    const UnlockData* row = UnlockData::Find(type);
    // Both outputs are written even without a row, which is why GetOpenStageIndex can ignore the
    // result and still give 0.
    chapter = row ? row->chapter : 0;
    stage = row ? row->stage : 0;
    return row != nullptr;
}

std::string UnlockPop::GetOpenStageString(UnlockContentType type) {
    int chapter = 0;
    int stage = 0;
    if (!GetOpenStage(type, chapter, stage)) return {};
    return Formatter::Format("{0} - {1}", {chapter, stage});
}

int UnlockPop::GetOpenStageIndex(UnlockContentType type) {
    int chapter = 0;
    int stage = 0;
    GetOpenStage(type, chapter, stage);
    // 2 - 5 gives 25. The numbers stay distinct for stages 1 to 10: 1 - 10 gives 20, 2 - 1 gives
    // 21.
    return chapter * StageIndexPerChapter + stage;
}

void UnlockPop::Init() {
    // Called before the first CheckUnlock, it takes away that check's first-of-run case, so
    // contentOpened is then raised only for a higher best.
    lastStageValue = BestStageValue();
}

void UnlockPop::CheckUnlock() {
    const bool firstOfRun = lastStageValue == -1;
    // Init makes lastStageValue equal the best, so the first check can raise contentOpened but
    // leaves at the newBest test without banner or line.
    if (firstOfRun) Init();
    const int best = BestStageValue();
    const bool newBest = lastStageValue < best;
    if (firstOfRun || newBest) {
        for (const UnlockData& row : UnlockData::list) {
            // Listeners get a reference into list, so one that added or removed rows would break
            // this loop.
            if (row.StageValue() == best) contentOpened.Invoke(row);
        }
    }
    if (!newBest) return;
    lastStageValue = best;

    bool queued = false;
    bool lined = false;
    for (const UnlockData& row : UnlockData::list) {
        // Only rows at exactly the best count: going from 105 to 107 announces rows at 107, not
        // 106.
        if (!IsUnlockNow(row.type)) continue;
        if (!queued && row.showStyle == UnlockShowStyle::Popup) {
            unlockQueue.push_back(row);
            queued = true;
        }
        if (!lined && row.notice) {
            if (Game_panel* hud = Game_panel::Instance()) hud->ShowUnlockNotice(row);
            lined = true;
        }
    }
    if (unlockQueue.empty()) return;
    UnlockNotice* banner = UnlockNotice::inst();
    if (!banner) return;
    // The oldest row goes first, which may be one left from an earlier check that found no banner.
    const UnlockData next = unlockQueue.front();
    unlockQueue.pop_front();
    banner->ShowMsg(LanguageManager::TranslateSingleWord(next.desEn), BannerStyle(next.type));
}

void UnlockPop::Setup(const UnlockData& data) {
    thisData = data;
    if (TextMeshPro_OutlineObject* text = unlockText.Get())
        text->SetText(LanguageManager::TranslateSingleWord(data.desEn));
    Show(PopupSortOrder);
}

void UnlockPop::_OnClickGo() {
    Debug::Log("UnlockPop _OnClickGo");
    if (thisData.type == UnlockContentType::Pass) {
        PopupRef* registry = PopupRef::inst();
        if (registry && PopupRegistry::Find("passPopup")) {
            if (Popups* pass = registry->GetPopup("passPopup")) pass->Show(PopupSortOrder);
        }
    }
    Hide();
}

// data is taken by value, since the routine may go on after the caller's row is gone.
Routine UnlockPop::WaitEmptyScreen(UnlockData data) {
    co_await NextFrame();
    {
        RoutineWait empty = WaitUntil(ScreenIsEmpty);
        co_await empty;
    }
    PopupRef* registry = PopupRef::inst();
    if (UnlockPop* pop = registry ? registry->Get<UnlockPop>(PopupName) : nullptr) pop->Setup(data);
}

void UnlockPop::UnlockForTests(UnlockContentType type) {
    UnlockData::SetRowForTests(type, 0, 0);
}

void UnlockPop::LockForTests(UnlockContentType type) {
    UnlockData::RemoveRowForTests(type);
}

void UnlockPop::ResetForTests() {
    UnlockData::ResetForTests();
    // Back to -1, so the next CheckUnlock is a first of the run again. contentOpened keeps its
    // listeners.
    lastStageValue = -1;
    unlockQueue.clear();
}
