#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Input.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/RenderTable.h"
#include "engine/render/SdlWindow.h"
#include "engine/io/AtomicFile.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/GameSceneFixture.h"
#include "ui/CanvasRef_Sort_0.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/MainCanvasRef.h"
#include "ui/MenuPanelRegistry.h"

namespace {
struct Language {
    int code;
    const char* name;
};
constexpr Language Languages[] = {{LanguageManager::English, "English"},
                                  {LanguageManager::Korean, "Korean"},
                                  {LanguageManager::ChineseTraditional, "Traditional Chinese"},
                                  {LanguageManager::Indonesian, "Indonesian"}};

// Whether object lies under root, root itself included.
bool Under(const GameObject* object, const GameObject& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

// Every registered pop-up and menu panel, in each of the game's languages, the way a player past every unlock sees
// it: drawn with no text a translation row is missing for, nothing logged meanwhile, and closed by the back key. On
// a display (DISPLAY set, as under xvfb-run) each frame is also drawn in a window, and the back key comes through
// the window's key events.
class ScreenWalkTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Preferences of the walk's own: the language it picks reaches no other test and no player.
        DataPath::Set(folder.path);
        PlayerPrefs::ResetInstanceForTests();
        LanguageManager::ResetForTests();
        table = RenderTable::LoadBuiltIn().value_or(RenderTable{});
        // The texts, as the start routine loads them from the table set.
        GameObject& reader = GameObject::Create("TranslationReader");
        reader.AddComponent<ServerManager>().StartCoroutine(reader.GetComponent<ServerManager>()->GetTranslateData());
        StepSeconds(0.1);
        ASSERT_FALSE(store->translateIndexDic.empty());
        // The events the backend runs, so their screens show them.
        std::string events;
        for (const std::string* name : {&EventSettings::RULLET, &EventSettings::PUZZLE, &EventSettings::OPEN}) {
            events += std::string(events.empty() ? "" : ",") + R"({"eventname": ")" + *name +
                      R"(", "starttime": "2000-01-01T00:00:00Z", "endtime": "2999-01-01T00:00:00Z", "onoff": "on"})";
        }
        EventSettings::SetData("[" + events + "]");
        logHandler = Debug::AddHandler([this](const std::string& condition, const std::string&, LogType type) {
            // The walk has no backend: the calls a screen makes to it fail, as they would offline.
            if (type == LogType::Log || condition.find(OfflineCall) != std::string::npos) return;
            logged.push_back(std::string(LogTypeName(type)) + ": " + condition);
        });
        // A placeholder's caption reaches the player's language as the window's does.
        DrawListBuilder::SetTranslator([](const std::string& key) { return LanguageManager::TranslateSingleWord(key); });
    }
    void TearDown() override {
        DrawListBuilder::SetTranslator(nullptr);
        Debug::RemoveHandler(logHandler);
        window.reset();
        GameSceneFixture::TearDown();
        LanguageManager::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
        DataPath::ResetForTests();
    }

    // The mid-game save as the game keeps one: an owned record for each table row, skills the table has in the
    // slots, and mail dates in the backend's form.
    void PrepareSave(NewUserInfo& user) override {
        PublicData& save = Data::pbData;
        KeepTableRows(save.userWeaponList, store->weaponList.size());
        KeepTableRows(save.userArmorList, store->armorList.size());
        KeepTableRows(save.userAccessoryList, store->accessoryList.size());
        for (PartySlotInfo& preset : user.presetInfoList) {
            std::vector<int32_t> skills;
            for (std::size_t i = 0; i < store->skillDataList.size() && skills.size() < 5; ++i)
                skills.push_back(store->skillDataList[i].index);
            preset.skillIndexList = skills;
        }
        for (MailData& mail : user.mailDataList) mail.expirationDate = "2999-01-01T00:00:00.000Z";
    }
    template <typename Owned>
    static void KeepTableRows(std::vector<Owned>& owned, std::size_t rows) {
        owned.resize(std::min(owned.size(), rows));
        for (std::size_t i = 0; i < owned.size(); ++i) owned[i].index = static_cast<int32_t>(i);
    }

    // The scene in language, drawn in a window when there is a display.
    void BuildIn(const Language& language) {
        PlayerPrefs::Instance().SetInt(LanguageManager::LanguageKey, language.code);
        if (getenv("DISPLAY") && !window) {
            std::string error;
            window = SdlWindow::Open("screen walk", Screen::DefaultWidth / 2, Screen::DefaultHeight / 2, table, &error);
            ASSERT_NE(window, nullptr) << error;
        }
        // Past the last unlock row, so every content is open.
        Build(27, 8);
        english = language.code == LanguageManager::English;
        // A translation may read as another row's English key ("Skills" is "Skill" in Indonesian).
        shownTexts.clear();
        for (const auto& [index, row] : store->translateIndexDic) {
            shownTexts.insert(language.code == LanguageManager::Korean               ? row.korean
                              : language.code == LanguageManager::ChineseTraditional ? row.taiwan
                              : language.code == LanguageManager::Indonesian         ? row.indonesia
                                                                                     : row.english);
        }
    }

    // What the screen under root shows wrong in the current frame: texts still in English that have a row in the
    // chosen language, indices looked up without a row, and lines logged since the last look.
    std::string Faults(const GameObject& root) {
        const DrawList list = DrawListBuilder::Build(table, {});
        if (window) {
            window->PollEvents();
            window->Present(list);
        }
        std::string report;
        for (const DrawCommand& command : list.commands) {
            if (command.type != DrawCommand::Type::Text || !Under(command.source, root)) continue;
            if (english) continue;
            std::string text;
            for (const RichText::Run& run : command.runs) text += run.text;
            const GameObject& source = *command.source;
            const std::string path = DrawListBuilder::PathOf(source);
            // A text still showing its English key.
            const TranslateData* row = LanguageManager::GetTrData(text);
            if (row && LanguageManager::TranslateSingleWord(text) != text && !shownTexts.contains(text))
                report += "\n  untranslated \"" + text + "\" at " + path;
            // A placeholder's caption, a word without a row (a sign such as "<" or "x2" reads the same everywhere).
            const GameObject* parent = source.parent();
            const std::string* caption = table.CaptionOf(source.name, parent ? std::string_view(parent->name) : "");
            if (caption && !source.GetComponent<Text>() && !LanguageManager::GetTrData(*caption) && IsWord(*caption))
                report += "\n  caption without a row \"" + *caption + "\" at " + path;
        }
        for (const int index : LanguageManager::MissingRows()) report += "\n  no text for index " + std::to_string(index);
        for (const std::string& line : logged) report += "\n  logged " + line;
        logged.clear();
        LanguageManager::ResetForTests();
        return report;
    }

    // The phone's back key, through the window's key events when there is one.
    void PressBack() {
        if (window) {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&event);
            window->PollEvents();
        } else {
            Input::PressKey(KeyCode::Escape);
        }
        StepSeconds(Settle);
    }

    // The pop-ups whose own show step takes no back-key entry: the spinner, the power-save screen (its slider
    // closes it), and the coin event and the roulette, which the event hub and the HUD icon show.
    static bool ClosesOnItsOwn(std::string_view popup) {
        for (const char* name : {"pendingPOp", "powerSavePop", "openEventPop", "rulletEventPop"})
            if (popup == name) return true;
        return false;
    }

    static bool ExitQuestionShown() {
        GameObject* question = UIManager::Instance()->exit_popup_panel();
        return question && question->activeInHierarchy();
    }

    // The walk over every registered screen in one language; its faults, a screen a block.
    std::string Walk(const Language& language) {
        BuildIn(language);
        // The HUD's three canvases: the field's overlays, the top bar and game panel, the menus and upgrade rows.
        std::string hud;
        for (const GameObject* root : {&CanvasRef_Sort_0::inst()->gameObject(), &CanvasRef_Sort_5::inst()->gameObject(),
                                       &MainCanvasRef::instance()->gameObject()})
            hud += Faults(*root);
        std::string report = hud.empty() ? "" : "\nHUD:" + hud;
        PopupRef& registry = *PopupRef::inst();
        for (const PopupRegistry::Entry& entry : PopupRegistry::Entries()) {
            Popups* popup = registry.GetPopup(entry.name);
            if (!popup) {
                report += "\n" + entry.name + ": not built";
                continue;
            }
            popup->Show(50);
            StepSeconds(Settle);
            std::string faults = Faults(popup->gameObject());
            if (popup->isCanBack && !ClosesOnItsOwn(entry.name)) {
                PressBack();
                if (popup->state == PopupState::Show) faults += "\n  the back key leaves it open";
            }
            if (!faults.empty()) report += "\n" + entry.name + ":" + faults;
            CloseEveryPopup(Settle);
            if (ExitQuestionShown()) UIManager::Instance()->SetVisibleExitPanel(0);
        }
        MainCanvasRef& holder = *MainCanvasRef::instance();
        for (const MenuPanelRegistry::Entry& entry : MenuPanelRegistry::Entries()) {
            if (!holder.SetPanelVisible(entry.name, 1)) {
                report += "\n" + entry.name + ": does not open";
                continue;
            }
            StepSeconds(Settle);
            std::string faults = Faults(*holder.GetPanel(entry.name));
            // A menu panel keeps no back-key entry: in the stage the key asks whether to leave the game, in a
            // mini-game it does nothing.
            const bool stage = GameManager::Instance()->IsNormalPlay();
            PressBack();
            if (ExitQuestionShown() != stage)
                faults += stage ? "\n  the back key does not ask to leave the game" : "\n  the back key asks to leave";
            UIManager::Instance()->SetVisibleExitPanel(0);
            if (!faults.empty()) report += "\n" + entry.name + ":" + faults;
            holder.SetPanelVisible(entry.name, 0);
            StepSeconds(Settle);
        }
        return report;
    }

    // Long enough for a screen's opening and closing animations.
    static constexpr double Settle = 0.4;
    static constexpr const char* OfflineCall = "the backend client is not running";
    static bool IsWord(const std::string& text) {
        for (std::size_t i = 1; i < text.size(); ++i)
            if (std::isalpha(static_cast<unsigned char>(text[i - 1])) && std::isalpha(static_cast<unsigned char>(text[i])))
                return true;
        return false;
    }

    TempFolder folder{"puppyidle-screen-walk"};
    RenderTable table;
    std::unique_ptr<SdlWindow> window;
    bool english = true;
    int logHandler = 0;
    std::vector<std::string> logged;
    std::unordered_set<std::string> shownTexts;
};

TEST_F(ScreenWalkTest, EveryScreenInEveryLanguageShowsItsRowsLogsNothingAndClosesByTheBackKey) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.name);
        EXPECT_EQ(Walk(language), "") << language.name;
        TearDown();
        SetUp();
    }
}

// The same walk drawn in a window on a virtual display of its own, the back key pressed as a keyboard would.
TEST(ScreenWalkWindow, TheWalkPassesInAWindow) {
    if (getenv("DISPLAY")) GTEST_SKIP() << "runs the walk under a display of its own";
    if (std::string_view(XVFB_RUN).empty())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs xvfb and xauth): no virtual display";
    const TempFolder folder("puppyidle-screen-walk-window");
    const std::string out = folder.File("out.txt");
    const int status = std::system(("SDL_AUDIODRIVER=dummy " + std::string(XVFB_RUN) + " -a " +
                                    std::filesystem::read_symlink("/proc/self/exe").string() +
                                    " --gtest_filter='ScreenWalkTest.*' >" + out + " 2>&1")
                                       .c_str());
    const std::string text = AtomicFile::ReadAll(out).value_or("");
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
}
}  // namespace
