#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "social/Config.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;

// The settings pop-up: the two volumes and four switches of the config file, the language, the version and the
// player's uuid, the account buttons the remote settings allow, and the developer panel for testers.
class ConfigPop final : public Popups {
public:
    static constexpr const char* PopupName = "configPop";
    static constexpr int SortOrder = 50;
    // The languages a button may choose; any other becomes English.
    static constexpr int English = 10;
    static constexpr int Languages[] = {20, 23, 41};

    // The player's local settings; until Config::Load reads "/config", the defaults of a new install.
    static inline Config config;
    // Opens the developer panel; set by the developer tools, empty without them.
    static inline std::function<void()> showCheat;

    ObjectRef<GameObject> panel;
    ObjectRef<Slider> bgmSlider;
    ObjectRef<Slider> sfxSlider;
    // vibration, notification, powersave, lowspec.
    std::vector<ObjectRef<Button>> toggleButtons;
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> toggleTexts;
    // 0 on, 1 off.
    std::vector<std::string> toggleSprite = {"config_toggle_on", "config_toggle_off"};
    ObjectRef<GameObject> googleButton;
    ObjectRef<GameObject> couponButton;
    ObjectRef<GameObject> withdrawButton;
    ObjectRef<GameObject> logoutButton;
    ObjectRef<GameObject> languagePanel;
    ObjectRef<GameObject> cheatPanel;
    ObjectRef<TextMeshPro_OutlineObject> versionText;
    ObjectRef<TextMeshPro_OutlineObject> uuidText;

    static void Template(GameObject& root);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void Setup();
    void SetVersion();
    void SetUuidText();
    void _OnChangeBGMVolume();
    void _OnChagneSFXVolume();
    void _OnClickToggle(int idx);
    void _OnClickLanguage();
    void _OnClickCloseLanguage();
    void _OnClickLanguageButton(int index);
    void OnClickCloseButton();

    static void _OnClickCheat() {
        if (showCheat) showCheat();
    }
    // The language a button's index stores.
    static int LanguageOf(int index);

    static void ResetForTests() {
        showCheat = nullptr;
        config = {};
    }

private:
    bool* Toggle(int idx);
    void ShowToggle(int idx);
};
