#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "data/ExcelLoadForService.h"
#include "data/ExcelReader.h"
#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Crypt.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

// The table step in the loading scene: the backend client talks to a fresh local backend whose content address
// serves the built workbook; the scene holds the table source with its download panel and the message box. The
// sheet store, the preferences and the table-source statics start empty, in a fresh data folder.
class TableSourceFixture : public DevServerFixture {
protected:
    static constexpr const char* GameDataPath = "/api/gamedata/getData";
    static constexpr const char* WorkbookPath = "/tables/tables.xlsx";
    static constexpr const char* Translate = "XL1_003.Translate";

    void SetUp() override {
        DevServerFixture::SetUp();
        ResetTables();
        Settings::Set("env.cdnUrl", devserver.BaseUrl() + "/tables/");
        SceneManager::Register("LoadingScene", [this](Scene&) { BuildLoadingScene(); });
        ASSERT_TRUE(SceneManager::LoadScene("LoadingScene"));
    }

    void TearDown() override {
        // The converter and the download client go before the objects that their callbacks name.
        ResetTables();
        DevServerFixture::TearDown();
    }

    static void ResetTables() {
        ExcelReader::ResetForTests();
        MainThreadQueue::Instance().Clear();
        ExcelLoadForService::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
    }

    void BuildLoadingScene() {
        GameObject& canvas = GameObject::Create("LoadingCanvas");
        canvas.AddComponent<Canvas>();
        GameObject& boxObject = GameObject::Create("public_popup_panel", &canvas);
        Pubilc_popup_panel::Template(boxObject);
        box = boxObject.GetComponent<Pubilc_popup_panel>();

        GameObject& panel = GameObject::Create("cdnPanel", &canvas);
        GameObject& gaugeObject = GameObject::Create("gauge", &panel);
        GameObject& percent = GameObject::Create("gaugetext", &panel);
        panel.SetActive(false);

        service = &GameObject::Create("ExcelLoadForService").AddComponent<ExcelLoadForService>();
        service->cdnPanel = &panel;
        service->gauge = &gaugeObject.AddComponent<Image>();
        service->gaugetext = &percent.AddComponent<Text>();
        service->public_popup_panel = box;
    }

    // The remote settings as the settings reply would give them.
    static void RemoteSettings(const std::string& json) { ASSERT_TRUE(QuorSettings::SetData(json)); }

    // The backend announces this table version ("no", as JSON) for the built workbook.
    void Announce(const std::string& no) const {
        ASSERT_TRUE(devserver.SetReply(GameDataPath, R"({"no":)" + no + R"(,"filename1":"tables.xlsx"})"));
    }

    // Starts the table step and steps until it succeeded or shows the network message.
    void Load() {
        service->LoadFile([this] { ++successes; });
        EXPECT_TRUE(StepUntil([this] { return successes > 0 || MessageShown(); }));
    }

    std::string CachePath() const { return ExcelLoadForService::CachePath(); }

    static std::string Encrypted(const std::map<std::string, std::string>& store) {
        return Crypt::Encrypt(ExcelReader::StoreToJson(store), ExcelReader::SourceAddress());
    }
    void WriteCache(const std::string& text) const { ASSERT_TRUE(AtomicFile::Write(CachePath(), text)); }
    std::optional<std::string> CacheText() const { return AtomicFile::ReadAll(CachePath()); }
    std::optional<std::map<std::string, std::string>> CachedStore() const {
        const std::optional<std::string> text = CacheText();
        const std::optional<std::string> json =
            text ? Crypt::Decrypt(*text, ExcelReader::SourceAddress()) : std::nullopt;
        return json ? ExcelReader::StoreFromJson(*json) : std::nullopt;
    }

    // The sheet texts of the built content, as the built-in set holds them.
    static std::map<std::string, std::string> PackedStore() {
        const auto bytes = Resources::Load("dt_crbin");
        EXPECT_TRUE(bytes.has_value());
        if (!bytes) return {};
        auto store = ExcelReader::DecryptStore(std::span<const std::uint8_t>(*bytes), ExcelReader::SourceAddress());
        EXPECT_TRUE(store.has_value());
        return store.value_or(std::map<std::string, std::string>{});
    }

    static PlayerPrefs& Prefs() { return PlayerPrefs::Instance(); }
    static std::optional<int> CacheVersion() {
        if (!Prefs().HasKey(ExcelLoadForService::VersionKey)) return std::nullopt;
        return Prefs().GetInt(ExcelLoadForService::VersionKey);
    }

    int Requests(const std::string& path) const { return static_cast<int>(Sent(path).size()); }

    bool MessageShown() const {
        return box->gameObject().activeSelf() && box->infoText->text->text == ExcelLoadForService::NetworkMessage &&
               box->titleText->text->text == "Error";
    }
    static bool ClickMessageButton() { return UiInput::TapButton("public_popup_panel/mainPanel/button"); }

    ExcelLoadForService* service = nullptr;
    Pubilc_popup_panel* box = nullptr;
    int successes = 0;
};
