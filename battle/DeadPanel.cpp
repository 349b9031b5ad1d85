/*
 * Runs the defeat panel's shortcuts. Attach builds four covered buttons and a close button, Start
 * connects them to their handlers, and InitializeCover compares the player's best stage with the
 * opening thresholds to decide which covers show. The click handlers share CloseAfter, which opens
 * the chosen screen and hides the panel. The order of Contents ties buttons, covers, texts and
 * handlers together by index.
 */
#include "battle/DeadPanel.h"

#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "ui/UIManager.h"

namespace {
// Stage numbers (chapter × 10 + stage) above which a content opens, and how its cover names that stage.
constexpr int ShopOpensAfter = 14;
// Best stage 10 - 1 gives 101 and passes; 100 does not, so the threshold sits one below the stage
// named on the cover.
constexpr int MateOpensAfter = 100;
constexpr const char* ShopStageName = "1 - 5";
constexpr const char* MateStageName = "10 - 1";

void WriteCover(TextMeshPro_OutlineObject* text, const char* stageName) {
    if (!text) return;
    const std::string format = LanguageManager::TranslateSingleWord(DeadPanel::CoverText);
    text->SetText(Formatter::Format(format, {std::string(stageName)}));
}

// Takes a UIManager method so that the handlers differ just in the screen they open. A null method
// closes the panel without opening anything, and without a UIManager nothing happens.
void CloseAfter(void (UIManager::*open)()) {
    if (UIManager* root = UIManager::Instance()) {
        if (open) (root->*open)();
        root->SetVisibleDeadPanel(false);
    }
}
}  // namespace

DeadPanel& DeadPanel::Attach(GameObject& root) {
    // Returning the existing panel keeps a second call from adding another set of buttons under
    // the same root.
    if (DeadPanel* existing = root.GetComponent<DeadPanel>()) return *existing;
    DeadPanel& panel = root.AddComponent<DeadPanel>();
    for (int i = 0; i < ContentsCount; ++i) {
        GameObject& button = GameObject::Create("button", &root);
        panel.buttons[static_cast<size_t>(i)] = &button.AddComponent<Button>();
        GameObject& cover = GameObject::Create("cover", &button);
        panel.coverObjects[static_cast<size_t>(i)] = &cover;
        panel.coverTexts[static_cast<size_t>(i)] = &TextMeshPro_OutlineObject::Create("coverText", cover);
        cover.SetActive(false);
    }
    // The close button takes the slot after the four contents and has no cover.
    panel.buttons[CloseButton] = &GameObject::Create("closeButton", &root).AddComponent<Button>();
    return panel;
}

void DeadPanel::Start() {
    // Adding the listeners twice would make one click run its handler twice.
    if (wired) return;
    wired = true;
    using Handler = void (DeadPanel::*)();
    // The order must follow Contents, with the close handler last at index CloseButton, since the
    // loop pairs handlers and buttons by position.
    const std::array<Handler, ContentsCount + 1> handlers = {&DeadPanel::OnClickGoShop, &DeadPanel::OnClickPuppy,
                                                             &DeadPanel::OnClickSkill, &DeadPanel::OnClickGoMateDungeon,
                                                             &DeadPanel::OnClickClose};
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (Button* button = buttons[i].Get()) {
            const Handler handler = handlers[i];
            button->onClick.AddListener([this, handler] { (this->*handler)(); });
        }
    }
}

void DeadPanel::InitializeCover() {
    for (int i = 0; i < ContentsCount; ++i) {
        GameObject* cover = coverObjects[static_cast<size_t>(i)].Get();
        // The check runs even if the cover object is gone, and a missing text is tolerated by
        // WriteCover.
        const bool unlocked = IsContentsUnLocked(static_cast<Contents>(i), coverTexts[static_cast<size_t>(i)].Get());
        if (cover) cover->SetActive(!unlocked);
    }
}

bool DeadPanel::IsContentsUnLocked(Contents contents, TextMeshPro_OutlineObject* text) {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    // Stage 1 - 4 gives 14 and keeps the shop and skills covered; 1 - 5 gives 15 and opens them.
    const int n = user.bestChapter * 10 + user.bestStage;
    switch (contents) {
        case Contents::Shop:
        case Contents::Skill:
            if (n > ShopOpensAfter) return true;
            WriteCover(text, ShopStageName);
            return false;
        case Contents::Puppy:
            return true;
        case Contents::Mate:
            if (n > MateOpensAfter) return true;
            WriteCover(text, MateStageName);
            return false;
    }
    // A value outside the enum counts as locked.
    return false;
}

void DeadPanel::OnClickGoShop() {
    CloseAfter(&UIManager::OnClickShopPanel);
}

void DeadPanel::OnClickPuppy() {
    CloseAfter(&UIManager::OnClickLibraryPanel);
}

void DeadPanel::OnClickSkill() {
    CloseAfter(&UIManager::OnClickSkillPanel);
}

void DeadPanel::OnClickGoMateDungeon() {
    CloseAfter(&UIManager::OnClickMatePanel);
}

void DeadPanel::OnClickClose() {
    CloseAfter(nullptr);
}
