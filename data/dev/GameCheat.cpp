/*
 * Builds a pop-up whose buttons grant money and diamonds, move to a stage or call the boss, and
 * decides by comparing keys who counts as a tester. Template creates the objects and wires the
 * buttons, Start fills the two lists, and OnEnable writes the purchase text whenever the panel is
 * enabled. The handlers look up the player or game manager at the click and skip the call when
 * there is none. The purchase log in the static list is recorded, saved and loaded by
 * TesterPurchaseInfo, which asks IsTester first.
 */
#include "data/dev/GameCheat.h"

#include <array>
#include <cstdint>

#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/ServerSetting.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
// The variable exists for its initializer: running it registers Template under the name by which
// the pop-up registry is asked for this panel.
[[maybe_unused]] const bool registered = PopupRegistry::Register("gameCheat", GameCheat::Template);

constexpr std::array<int64_t, 3> MoneyGrants = {1'000'000, 10'000'000, 100'000'000};
constexpr std::array<int64_t, 3> DiaGrants = {10'000, 100'000, 1'000'000};

int64_t Grant(const std::array<int64_t, 3>& grants, int idx) {
    // The lower bound is tested before the cast, because a negative index would turn into a huge
    // size_t. Grant(MoneyGrants, 1) gives 10,000,000, while index 3 or -1 gives 0.
    return idx >= 0 && idx < static_cast<int>(grants.size()) ? grants[static_cast<std::size_t>(idx)] : 0;
}

// The labels count from 1, so Numbered(3) gives "1", "2", "3" at positions 0, 1 and 2;
// _OnClickMoveStage adds the 1 back.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> options;
    for (int n = 1; n <= count; ++n) options.push_back(std::to_string(n));
    return options;
}

GameObject& AddBox(const char* name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    // The layout key is built from the object's name: "addDia0" is placed by "GameCheat.addDia0".
    // Renaming an object therefore means renaming its layout entry.
    UiLayout::Place(RectTransform::Of(object), std::string("GameCheat.") + name);
    return object;
}

Text& AddText(GameObject& parent) {
    GameObject& object = GameObject::Create("Text", &parent);
    Text& text = object.AddComponent<Text>();
    UiLayout::Stretch(text.rectTransform());
    return text;
}

Dropdown& AddDropdown(const char* name, GameObject& parent) {
    GameObject& object = AddBox(name, parent);
    object.AddComponent<Image>().sprite = "popup_button";
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    dropdown.captionText = &AddText(object);
    return dropdown;
}

template <typename Click>
void AddButton(const char* name, const std::string& label, GameObject& parent, GameCheat& panel, Click click) {
    GameObject& object = AddBox(name, parent);
    object.AddComponent<Image>().sprite = "popup_button";
    AddText(object).text = label;
    // The listener keeps an ObjectRef and looks the panel up at the click, so a click that comes
    // after the panel is gone does nothing.
    object.AddComponent<Button>().onClick.AddListener([self = ObjectRef<GameCheat>(&panel), click] {
        if (GameCheat* shown = self.Get()) click(*shown);
    });
}
}  // namespace

void GameCheat::Template(GameObject& root) {
    root.name = "GameCheat";
    GameCheat& panel = root.AddComponent<GameCheat>();
    UiLayout::Stretch(panel.rectTransform());
    AddEmptyBack(panel);
    GameObject& main = AddBox("mainPanel", root);
    main.AddComponent<Image>().sprite = "popup_box";

    panel.chapterDropdown = &AddDropdown("chapterDropdown", main);
    panel.stageDropdown = &AddDropdown("stageDropdown", main);
    AddButton("moveStageButton", "GO", main, panel, [](GameCheat& cheat) { cheat._OnClickMoveStage(); });
    AddButton("stageBossButton", "BOSS", main, panel, [](GameCheat& cheat) { cheat._OnClickStageBoss(); });
    const char* moneyButtons[] = {"addMoney0", "addMoney1", "addMoney2"};
    const char* diaButtons[] = {"addDia0", "addDia1", "addDia2"};
    for (int idx = 0; idx < 3; ++idx) {
        const std::size_t at = static_cast<std::size_t>(idx);
        // idx is captured by value because the listener runs after this loop has ended. The label
        // and the handler use the same index into the same array, so the amount shown is the
        // amount granted.
        AddButton(moneyButtons[idx], "+" + std::to_string(MoneyGrants[at]), main, panel,
                  [idx](GameCheat& cheat) { cheat._OnClickAddMoney(idx); });
        AddButton(diaButtons[idx], "+" + std::to_string(DiaGrants[at]), main, panel,
                  [idx](GameCheat& cheat) { cheat._OnClickAddDia(idx); });
    }
    GameObject& purchase = AddBox("purchaseText", main);
    panel.purchaseText = &purchase.AddComponent<Text>();
}

std::string GameCheat::thisversion() {
    return ENV::now().cheatKey;
}

bool GameCheat::IsTester() {
    const std::string setting = ServerSetting::GetSetting("cheatKey");
    const std::string key = thisversion();
    // Without the empty check, a build that has no key would match a setting that is empty too,
    // and its players would count as testers.
    return !key.empty() && setting == key;
}

void GameCheat::Start() {
    Popups::Start();
    if (Dropdown* chapters = chapterDropdown.Get()) {
        // Clearing first leaves exactly the numbers 1 to ChapterCount in this list, and 1 to
        // StageCount in the next.
        chapters->ClearOptions();
        chapters->AddOptions(Numbered(ChapterCount));
    }
    if (Dropdown* stages = stageDropdown.Get()) {
        stages->ClearOptions();
        stages->AddOptions(Numbered(StageCount));
    }
}

void GameCheat::OnEnable() {
    // Written at each enable, so purchases logged while the panel was closed show up when it opens
    // again.
    ShowPurchaseList();
}

void GameCheat::_OnClickAddMoney(int idx) {
    if (Player* party = Player::Instance()) party->UserGetGold(static_cast<long>(Grant(MoneyGrants, idx)));
}

void GameCheat::_OnClickAddDia(int idx) {
    if (Player* party = Player::Instance()) party->UserGetDiamond(static_cast<long>(Grant(DiaGrants, idx)));
}

void GameCheat::_OnClickStageBoss() {
    if (GameManager* manager = GameManager::Instance()) manager->ChangeGameMode(1);
}

void GameCheat::_OnClickMoveStage() {
    // A dropdown's value counts from 0 and the record's chapter and stage from 1: choosing "7"
    // gives value 6 and stores 7. A dropdown that is gone leaves its field unchanged. Both fields
    // are set before Restart_stage, so the new position is in the record when the restart runs.
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (const Dropdown* chapters = chapterDropdown.Get()) user.userChapter = chapters->value() + 1;
    if (const Dropdown* stages = stageDropdown.Get()) user.userStage = stages->value() + 1;
    if (GameManager* manager = GameManager::Instance()) manager->Restart_stage();
}

void GameCheat::ShowPurchaseList() {
    if (Text* shown = purchaseText.Get()) shown->text = TesterPurchaseInfo::GetStrting();
}
