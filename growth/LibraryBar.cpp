/*
 * Sends the library bar's buttons to the UI manager and does the work its screens share when they
 * are shown. No state is kept here: the functions write UIManager::lastLibraryPanel and
 * active_bottom_panel, or the height and text list the caller passes in. Singletons are fetched on
 * each call and tested for null, so a button pressed while one is absent skips that step.
 */
#include "growth/LibraryBar.h"

#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "growth/CurrentParty.h"
#include "growth/GrowthUi.h"
#include "growth/Library_panel.h"
#include "growth/Puppy_preview.h"
#include "guide/UnlockPop.h"
#include "ui/Bottom_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"

namespace LibraryBar {
void Exit() {
    if (UIManager* root = UIManager::Instance()) root->CloseBottomPanel();
}

void Skill() {
    if (UIManager* root = UIManager::Instance()) root->OnClickSkillPanel();
}

void Mate() {
    if (UIManager* root = UIManager::Instance()) root->OnClickMatePanel();
}

// The panel opens first because the library's instance may not exist before that; the tab chosen
// here then replaces the one restored by its OnEnable.
void LibraryTab(int menuIndex) {
    if (UIManager* root = UIManager::Instance()) root->OnLibraryPanel();
    if (Library_panel* library = Library_panel::Instance()) library->OnClickMenuButton(menuIndex);
}

void TogglePop(std::string_view popupName, int barIndex, bool hideOnClose) {
    constexpr int SortOrder = 50;
    UIManager* root = UIManager::Instance();
    GameManager* manager = GameManager::Instance();
    // Refusing comes before anything is written, so outside normal play the last panel and any
    // open pop-up stay as they were. Without a GameManager the check is skipped.
    if (manager && !manager->IsNormalPlay()) {
        if (root) root->SetVisibleSimpleNotice("Currently unavailable.");
        return;
    }
    UIManager::lastLibraryPanel = barIndex;
    PopupRef* registry = PopupRef::inst();
    Popups* pop = registry ? registry->GetPopup(popupName) : nullptr;
    if (!pop) return;
    Bottom_panel* bar = root ? root->bottom_panel() : nullptr;
    if (pop->gameObject().activeSelf()) {
        if (root) root->active_bottom_panel = nullptr;
        if (hideOnClose) {
            pop->Hide();
        } else {
            pop->gameObject().SetActive(false);
        }
        if (bar) bar->On_button_setting(Bottom_panel::UpgradeButton);
        return;
    }
    // The open panel is switched off before the new one shows, because active_bottom_panel can
    // name just one.
    if (root) {
        if (GameObject* open = root->active_bottom_panel.Get()) open->SetActive(false);
    }
    pop->Show(SortOrder);
    if (root) root->active_bottom_panel = &pop->gameObject();
    if (bar) bar->On_button_setting(Bottom_panel::LibraryButton);
}

void MoveUnderMiddle(GameObject& panel) {
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject* middle = holder ? holder->middleParent.Get() : nullptr;
    if (middle && panel.parent() != middle) panel.SetParent(middle, false);
}

// With screensize 0 and a canvas 1920 high, the first call stores 1920 and returns true and the
// next returns false. When body is missing, screensize stays untouched, so the change is still
// reported later.
bool FollowCanvasHeight(float& screensize, RectTransform* body) {
    MainCanvasRef* holder = MainCanvasRef::instance();
    RectTransform* canvas = holder ? holder->canvasRect.Get() : nullptr;
    if (!canvas || !body) return false;
    const float height = canvas->rect().height;
    if (height == screensize) return false;
    screensize = height;
    return true;
}

void TranslateTexts(std::vector<std::pair<ObjectRef<TextMeshPro_OutlineObject>, std::string>>& texts) {
    // Removing dead entries first lets the loop below use Get() without a null test.
    std::erase_if(texts, [](const auto& entry) { return !entry.first.Get(); });
    for (auto& [text, key] : texts) text.Get()->SetText(GrowthUi::Tr(key));
}

void ShowSubPuppies(const std::vector<ObjectRef<Puppy_preview_sub>>& subs) {
    for (std::size_t i = 0; i < subs.size() && i < 2; ++i) {
        Puppy_preview_sub* sub = subs[i].Get();
        if (!sub) continue;
        if (CurrentParty::SubSlotOpen(i)) {
            sub->Unlock();
            // Party position 0 is the main puppy, so sub slot 0 shows position 1 and sub slot 1
            // shows position 2.
            sub->ChangePuppy(CurrentParty::PuppyAt(i + 1));
        } else {
            int chapter = 0;
            int stage = 0;
            UnlockPop::GetOpenStage(i == 0 ? UnlockContentType::Puppy2 : UnlockContentType::Puppy3, chapter, stage);
            sub->Lock(chapter, stage);
            sub->ChangePuppy(-1);
        }
    }
}
}  // namespace LibraryBar
