#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "social/Config.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;

// The settings pop-up: the two volumes and four switches of the config file, the language, the version and the
// player's uuid, the privacy and support pages, the coupon entry, the credits, the account buttons the remote
// settings and the login type allow, and the developer panel for testers.
class ConfigPop final : public Popups {
public:
    static constexpr const char* PopupName = "configPop";
    static constexpr int SortOrder = 50;
    // The languages a button may choose; any other becomes English.
    static constexpr int English = 10;
    static constexpr int Languages[] = {20, 23, 41};
    static constexpr int Korean = 23;
    // The account deletion panel's text.
    static constexpr int WithdrawTextIndex = 2282;
    // The drone panel's sound plays at this share of the effect volume.
    static constexpr float DroneVolumeShare = 0.5f;
    static constexpr const char* InvalidCoupon = "Invalid coupon";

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
    ObjectRef<TextMeshPro_OutlineObject> googleText;
    ObjectRef<Image> googleIcon;
    // 0 Google, 1 Apple.
    std::vector<std::string> loginSprite = {"config_google", "config_apple"};
    Color googleLoginColor{69.0f / 255.0f, 42.0f / 255.0f, 21.0f / 255.0f, 1.0f};
    Color loginCompleteColor{0.5f, 0.5f, 0.5f, 1.0f};
    ObjectRef<GameObject> couponButton;
    ObjectRef<GameObject> withdrawButton;
    ObjectRef<GameObject> logoutButton;
    ObjectRef<GameObject> languagePanel;
    ObjectRef<GameObject> cheatPanel;
    ObjectRef<GameObject> couponPanel;
    ObjectRef<TextMeshPro_OutlineObject> couponNameText;
    // What the player typed into the coupon field.
    ObjectRef<Text> couponInput;
    ObjectRef<GameObject> withdrawPanel;
    ObjectRef<TextMeshPro_OutlineObject> withdrawText;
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
    void _OnClickPrivacyPolicy();
    void _OnClickSupport();
    void _OnClickEnterCoupon();
    void _OnClickReceive();
    void _OnClickCloseCoupon();
    void _OnClickCredit();
    void OnClickConnectAccount();
    void OnClickLogOutButton();
    void _OnClickWithdrawal();
    // The deletion panel's confirm: only a reply of "ok" logs out; anything else keeps the pop-up as it is.
    void OnClickDeleteUser();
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
    void SetupGoogleButton();
    bool* Toggle(int idx);
    void ShowToggle(int idx);
};
