/*
 * Offers a mini-game as a bonus after a defeat. CheckCondition tells whether the offer may appear,
 * Show uncovers the game whose turn it is, and _OnClickGame raises that game's count, opens it and
 * marks it as a bonus. NoBonus then watches the game's screen and clears the mark when it closes.
 * The reward count and last rewarded stage are read here but not changed.
 */
#include "battle/DeadRewardPop.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "data/Data.h"
#include "guide/UnlockPop.h"
#include "minigames/RambleMenu.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
// The initializer registers the template during static initialization, so the pop-up can be found
// by its key without a call from elsewhere; the variable itself is not read.
[[maybe_unused]] const bool registered = PopupRegistry::Register("deadRewardPop", DeadRewardPop::Template);
constexpr int GameCount = 3;
// Indexed by turn, so the order must match GameScreen, the blinds and the cases in _OnClickGame.
constexpr UnlockContentType GameContents[GameCount] = {UnlockContentType::ConcenGame, UnlockContentType::RecruitGame,
                                                       UnlockContentType::SkillGame};

bool Open(GameObject* screen) {
    // A screen that does not exist counts as closed.
    return screen && screen->activeInHierarchy();
}

// The game screens of the main canvas, in turn order; none while the canvas is missing.
GameObject* GameScreen(int idx) {
    MainCanvasRef* canvas = MainCanvasRef::instance();
    if (!canvas) return nullptr;
    switch (idx) {
        case 0:
            return canvas->concengame();
        case 1:
            return canvas->recruitGame();
        case 2:
            return canvas->drawingGame();
        default:
            return nullptr;
    }
}
}  // namespace

void DeadRewardPop::Template(GameObject& root) {
    DeadRewardPop& popup = root.AddComponent<DeadRewardPop>();
    UiLayout::Stretch(popup.rectTransform());
    for (int i = 0; i < GameCount; ++i) {
        GameObject& blind = GameObject::Create("blind", &root);
        popup.blinds.emplace_back(&RectTransform::Of(blind));
    }
}

int DeadRewardPop::GetTurn() {
    // The remainder cycles through the games: a count of 4 gives 1, the recruit game.
    return Data::pbData.newUserInfo.deadRewardCount % GameCount;
}

int DeadRewardPop::GetStage() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    // Chapter 3, stage 12 gives 312. This key has a wider chapter step than the one DeadPanel
    // uses, so the two must not be compared.
    return user.bestChapter * 100 + user.bestStage;
}

bool DeadRewardPop::CheckCondition() {
    if (MainCanvasRef* canvas = MainCanvasRef::instance()) {
        if (Open(canvas->walkPanel()) || Open(canvas->concengame()) || Open(canvas->recruitGame()) ||
            Open(canvas->drawingGame()))
            return false;
    }
    const int turn = GetTurn();
    // A negative count would leave a negative remainder, which must be caught before it indexes
    // the array.
    if (turn < 0 || !UnlockPop::IsUnlock(GameContents[turn])) return false;
    GameManager* manager = GameManager::Instance();
    GameObject* camera = manager ? manager->mainCamera.Get() : nullptr;
    if (!camera || !camera->activeInHierarchy()) return false;
    const NewUserInfo& user = Data::pbData.newUserInfo;
    if (user.deadRewardCount >= MAXCOUNT) return false;
    const auto& done = user.tutorialClearList;
    // The comparison is strict, so a stage already rewarded is refused until the player's best
    // stage rises above it.
    return user.lastDeadRewardStage < GetStage() && std::find(done.begin(), done.end(), TutorialNeeded) != done.end();
}

void DeadRewardPop::Show(int sortOrder) {
    Popups::Show(sortOrder);
    const int turn = GetTurn();
    for (size_t i = 0; i < blinds.size(); ++i) {
        if (RectTransform* blind = blinds[i].Get()) blind->gameObject().SetActive(static_cast<int>(i) != turn);
    }
}

void DeadRewardPop::_OnClickGame(int idx) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    RambleMenu* menu = RambleMenu::Find();
    // Leaving before any change means a bad index or missing menu costs no count and sets no bonus
    // mark.
    if (idx < 0 || idx >= GameCount || !menu) {
        Hide();
        return;
    }
    // Set before the menu opens the game, so the mark already stands when the game starts.
    isBonus = true;
    switch (idx) {
        case 0:
            user.concenGameCount += 1;
            menu->_OnClickConcenGame();
            break;
        case 1:
            user.recruitGameCount += 1;
            menu->_OnClickRecuitGame();
            break;
        default:
            user.drawGameCount += 1;
            menu->_OnClickSkillPracticeGame();
            break;
    }
    // The watcher runs on the game manager because this pop-up is hidden right after. It starts
    // once the menu has been called, as a screen that is not yet active would count as closed.
    if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(NoBonus(GameScreen(idx)));
    Hide();
}

Routine DeadRewardPop::NoBonus(ObjectRef<GameObject> obj) {
    // A null or destroyed screen also ends the wait, so the bonus mark cannot stay set for a
    // screen that is gone.
    RoutineWait closed = WaitUntil([obj] { return !obj || !obj->activeInHierarchy(); });
    co_await closed;
    isBonus = false;
}
