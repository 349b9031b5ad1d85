/*
 * Builds the settings pop-up and carries out what its controls ask for. Sliders and toggles write
 * to the static config and call Config::Save, while Setup goes the other way and puts the config
 * into the controls when the pop-up opens. The language is kept in PlayerPrefs instead, and
 * changing it rebuilds the texts of other panels. Language, coupon and withdrawal boxes are child
 * panels switched on and off. Closing goes through the frame: once it is inactive, Update hides
 * the pop-up.
 */
#include "social/ConfigPop.h"

#include <algorithm>

#include "backend/Coupon.h"
#include "backend/Federation.h"
#include "backend/QuorServer.h"
#include "backend/QuorSettings.h"
#include "backend/ReplyJson.h"
#include "backend/ServerManager.h"
#include "backend/SocialManager.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/LanguageManager.h"
#include "guide/TutorialManager.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/WebPage.h"
#include "growth/GrowthUi.h"
#include "growth/Upgrade_panel.h"
#include "guide/TutorialManager.h"
#include "minigames/DronePanel.h"
#include "shop/New_shop_panel.h"
#include "social/CreditPop.h"
#include "social/NoticePopup.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/SoundManager.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register(ConfigPop::PopupName, ConfigPop::Template);

// The position is the toggle number used by Toggle and the layout keys: 2 is "powersave" here and
// config.powersave there. Reordering one without the other would make a button change the wrong
// setting.
constexpr const char* ToggleNames[] = {"vibration", "notification", "powersave", "lowspec"};
// Paired by position with LanguageNames and the layout keys: 20 stands at index 1, beside "Bahasa
// Indonesia" and "ConfigPop.language1". The number is what gets stored, the position just places
// the button.
constexpr int LanguageButtons[] = {ConfigPop::English, 20, 23, 41};
constexpr const char* LanguageNames[] = {"English", "Bahasa Indonesia", "한국어", "繁體中文"};

Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    // Null while there is no UI manager, so callers need a way to go on without the animation.
    return root ? root->animation_contorller.Get() : nullptr;
}

// A button with its caption, an English key translated when the pop-up is shown.
Button& KeyButton(const std::string& name, GameObject& parent, const std::string& layoutKey, const std::string& caption,
                  std::function<void()> onClick) {
    Button& button = GrowthUi::TapButton(name, parent, "config_button", layoutKey, std::move(onClick));
    GrowthUi::Label("text", button.gameObject(), "ConfigPop.buttonText", caption);
    return button;
}

Slider& VolumeSlider(const std::string& name, GameObject& parent, std::function<void()> changed) {
    // The name doubles as the layout key, so "bgmSlider" is placed by "ConfigPop.bgmSlider".
    Slider& slider =
        GrowthUi::Picture(name, parent, "config_slider", "ConfigPop." + name).gameObject().AddComponent<Slider>();
    // The value passed in is dropped. The handlers read it from the slider through bgmSlider or
    // sfxSlider, so those fields have to be set for a change to take effect.
    slider.onValueChanged.AddListener([changed](float) { changed(); });
    return slider;
}
}  // namespace

int ConfigPop::LanguageOf(int index) {
    // Keeps a number listed in Languages and turns any other into English, so callers can pass
    // stored or foreign values.
    return std::find(std::begin(Languages), std::end(Languages), index) != std::end(Languages) ? index : English;
}

void ConfigPop::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = PopupName;
    ConfigPop& pop = root.AddComponent<ConfigPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& frame = Picture("panel", root, "popup_box", "ConfigPop.panel").gameObject();
    pop.panel = &frame;
    Label("title", frame, "ConfigPop.title", "Settings");
    TapButton("closeButton", frame, "close_button", "ConfigPop.closeButton",
              On(pop, [](ConfigPop& live) { live.OnClickCloseButton(); }));
    pop.bgmSlider = &VolumeSlider("bgmSlider", frame, On(pop, [](ConfigPop& live) { live._OnChangeBGMVolume(); }));
    pop.sfxSlider = &VolumeSlider("sfxSlider", frame, On(pop, [](ConfigPop& live) { live._OnChagneSFXVolume(); }));
    for (int idx = 0; idx < 4; ++idx) {
        const std::string name = ToggleNames[idx];
        Button& toggle =
            TapButton(name + "Button", frame, pop.toggleSprite[0], "ConfigPop.toggle" + std::to_string(idx),
                      On(pop, [idx](ConfigPop& live) { live._OnClickToggle(idx); }));
        // Button and text are appended in step, which lets ShowToggle find both with one index.
        pop.toggleButtons.emplace_back(&toggle);
        pop.toggleTexts.emplace_back(&Label("text", toggle.gameObject(), "ConfigPop.toggleText"));
    }
    KeyButton("languageButton", frame, "ConfigPop.languageButton", "Language",
              On(pop, [](ConfigPop& live) { live._OnClickLanguage(); }));
    Button& google = TapButton("googleButton", frame, "config_button", "ConfigPop.googleButton",
                               On(pop, [](ConfigPop& live) { live.OnClickConnectAccount(); }));
    pop.googleButton = &google.gameObject();
    // Sprite 0 is a starting picture; SetupGoogleButton chooses the icon, the caption and its
    // colour when the pop-up opens.
    pop.googleIcon = &Picture("icon", google.gameObject(), pop.loginSprite[0], "ConfigPop.googleIcon", false);
    pop.googleText = &Label("text", google.gameObject(), "ConfigPop.googleText");
    pop.couponButton = &KeyButton("couponButton", frame, "ConfigPop.couponButton", "Coupon",
                                  On(pop, [](ConfigPop& live) { live._OnClickEnterCoupon(); }))
                            .gameObject();
    pop.withdrawButton = &KeyButton("withdrawButton", frame, "ConfigPop.withdrawButton", "Delete Account",
                                    On(pop, [](ConfigPop& live) { live._OnClickWithdrawal(); }))
                              .gameObject();
    pop.logoutButton = &KeyButton("logoutButton", frame, "ConfigPop.logoutButton", "Log Out",
                                  On(pop, [](ConfigPop& live) { live.OnClickLogOutButton(); }))
                            .gameObject();
    TapButton("cheatButton", frame, "config_button", "ConfigPop.cheatButton", [] { ConfigPop::_OnClickCheat(); });
    KeyButton("privacyButton", frame, "ConfigPop.privacyButton", "Privacy Policy",
              On(pop, [](ConfigPop& live) { live._OnClickPrivacyPolicy(); }));
    KeyButton("supportButton", frame, "ConfigPop.supportButton", "Customer Support",
              On(pop, [](ConfigPop& live) { live._OnClickSupport(); }));
    KeyButton("creditButton", frame, "ConfigPop.creditButton", "Credits",
              On(pop, [](ConfigPop& live) { live._OnClickCredit(); }));
    pop.versionText = &Label("versionText", frame, "ConfigPop.versionText");
    pop.uuidText = &Label("uuidText", frame, "ConfigPop.uuidText");
    pop.cheatPanel = &Node("cheatPanel", frame, "ConfigPop.cheatPanel");
    pop.cheatPanel->SetActive(false);

    GameObject& languages = Picture("languagePanel", frame, "popup_box", "ConfigPop.languagePanel").gameObject();
    pop.languagePanel = &languages;
    TapButton("closeButton", languages, "close_button", "ConfigPop.languageClose",
              On(pop, [](ConfigPop& live) { live._OnClickCloseLanguage(); }));
    for (std::size_t i = 0; i < std::size(LanguageButtons); ++i) {
        // Held in a local for the handler to capture by value, so each button keeps its own
        // language number after the loop has ended.
        const int language = LanguageButtons[i];
        Button& button = TapButton("language" + std::to_string(language), languages, "config_button",
                                   "ConfigPop.language" + std::to_string(i),
                                   On(pop, [language](ConfigPop& live) { live._OnClickLanguageButton(language); }));
        // Each language by its own name, whatever the language shown.
        Label("text", button.gameObject(), "ConfigPop.buttonText", LanguageNames[i]);
    }
    languages.SetActive(false);

    GameObject& coupon = Picture("couponPanel", frame, "popup_box", "ConfigPop.couponPanel").gameObject();
    pop.couponPanel = &coupon;
    Label("title", coupon, "ConfigPop.couponTitle", "Coupon");
    TapButton("closeButton", coupon, "close_button", "ConfigPop.couponClose",
              On(pop, [](ConfigPop& live) { live._OnClickCloseCoupon(); }));
    pop.couponNameText = &Label("nameText", coupon, "ConfigPop.couponName");
    Image& field = Picture("couponInput", coupon, "config_input", "ConfigPop.couponInput");
    pop.couponInput = &UiLayout::AddPlaced<Text>(field.gameObject(), "text", "ConfigPop.couponInputText");
    KeyButton("receiveButton", coupon, "ConfigPop.couponReceive", "Receive",
              On(pop, [](ConfigPop& live) { live._OnClickReceive(); }));
    coupon.SetActive(false);

    GameObject& withdraw = Picture("withdrawPanel", frame, "popup_box", "ConfigPop.withdrawPanel").gameObject();
    pop.withdrawPanel = &withdraw;
    pop.withdrawText = &Label("text", withdraw, "ConfigPop.withdrawText");
    KeyButton("confirmButton", withdraw, "ConfigPop.withdrawConfirm", "Delete Account",
              On(pop, [](ConfigPop& live) { live.OnClickDeleteUser(); }));
    // Cancelling just hides this panel, so the handler refers to the panel and not to the pop-up,
    // and tests at the click that it still exists.
    KeyButton("cancelButton", withdraw, "ConfigPop.withdrawCancel", "Cancel",
              [panel = ObjectRef<GameObject>(&withdraw)] {
                  if (GameObject* live = panel.Get()) live->SetActive(false);
              });
    withdraw.SetActive(false);
}

void ConfigPop::Start() {
    Popups::Start();
}

void ConfigPop::OnEnable() {
    // Not at the registry's creation, which activates the pop-up once before it parks it hidden.
    if (state != PopupState::Show) return;
    // Run at each opening, because the login type and the remote settings may have changed since
    // the last one.
    Setup();
    if (GameObject* cheat = cheatPanel.Get()) cheat->SetActive(false);
    if (GameObject* frame = panel.Get()) {
        // The previous close left the frame inactive. If it stayed so, Update would hide the
        // pop-up again.
        frame->SetActive(true);
        if (Uianimation_contorller* animations = Animations())
            animations->Play_Panel_animation(&RectTransform::Of(*frame), 1.0f);
    }
    SetVersion();
    SetUuidText();
}

void ConfigPop::Update() {
    GameObject* frame = panel.Get();
    // The end of closing: OnClickCloseButton leaves it to this check to call Hide once the frame
    // is off. The state test keeps a pop-up that is already hidden from being hidden again.
    if (state == PopupState::Show && frame && !frame->activeInHierarchy()) Hide();
}

void ConfigPop::Setup() {
    // Set without notifying, since the change listener would write the value back and save the
    // file at each opening.
    if (Slider* bgm = bgmSlider.Get()) bgm->SetValueWithoutNotify(config.bgmVolume);
    if (Slider* sfx = sfxSlider.Get()) sfx->SetValueWithoutNotify(config.sfxVolume);
    for (int idx = 0; idx < 4; ++idx) ShowToggle(idx);
    SetupGoogleButton();
    // Missing remote settings read as false: the buttons stay hidden.
    if (GameObject* coupon = couponButton.Get()) coupon->SetActive(QuorSettings::GetBool("coupon"));
    if (GameObject* withdraw = withdrawButton.Get()) withdraw->SetActive(QuorSettings::GetBool("withdraw"));
    if (GameObject* logout = logoutButton.Get()) logout->SetActive(QuorSettings::GetBool("logout"));
}

void ConfigPop::SetupGoogleButton() {
    GameObject* google = googleButton.Get();
    if (!google) return;
    google->SetActive(QuorSettings::GetBool("googlechange"));
    // Reads back the flag just set: with the button switched off remotely, its icon and caption
    // need no work.
    if (!google->activeSelf()) return;
    const ServerManager* manager = ServerManager::Instance();
    const std::string loginType = manager ? manager->login_type : std::string();
    // For "apple" the button is locked, takes icon 1 and reads "Login Complete"; "google" does the
    // same with icon 0. Another type, or no server manager, leaves it clickable with icon 0 and
    // "Google Login".
    const bool linked = loginType == "google" || loginType == "apple";
    if (Button* button = google->GetComponent<Button>()) button->interactable = !linked;
    if (Image* icon = googleIcon.Get()) icon->sprite = loginSprite[loginType == "apple" ? 1 : 0];
    if (TextMeshPro_OutlineObject* label = googleText.Get()) {
        label->SetTextTR(linked ? "Login Complete" : "Google Login");
        label->SetColor(linked ? loginCompleteColor : googleLoginColor);
    }
}

void ConfigPop::SetVersion() {
    if (versionText) versionText->SetText("v " + ENV::now().appVersion);
}

void ConfigPop::SetUuidText() {
    if (uuidText) uuidText->SetText(QuorServer::userUUID);
}

void ConfigPop::_OnChangeBGMVolume() {
    Slider* bgm = bgmSlider.Get();
    if (!bgm) return;
    // The config is changed before Save, which writes ConfigPop::config as it stands. Dragging may
    // run this many times in a row, and a newer save then overtakes one still pending.
    config.bgmVolume = bgm->value();
    AudioService::Music().SetVolume(config.bgmVolume);
    Config::Save();
}

void ConfigPop::_OnChagneSFXVolume() {
    Slider* sfx = sfxSlider.Get();
    if (!sfx) return;
    config.sfxVolume = sfx->value();
    AudioService::Effects().SetVolume(config.sfxVolume);
    // The skill source belongs to the sound manager and is separate from the effects channel, so
    // it needs the volume set on its own.
    if (SoundManager* sound = SoundManager::instance.Get()) sound->skillSFXSound.SetVolume(config.sfxVolume);
    // The drone plays at a share of the effect volume: were DroneVolumeShare 0.5, a slider at 0.8
    // would give 0.4.
    if (DronePanel* drone = DronePanel::inst()) drone->audioSource.SetVolume(config.sfxVolume * DroneVolumeShare);
    Config::Save();
}

// Returns a pointer into the shared config, so _OnClickToggle can flip the setting in place. A
// number outside 0 to 3 gives null, which callers take as no such toggle.
bool* ConfigPop::Toggle(int idx) {
    switch (idx) {
        case 0:
            return &config.vibration;
        case 1:
            return &config.notification;
        case 2:
            return &config.powersave;
        case 3:
            return &config.lowspec;
        default:
            return nullptr;
    }
}

void ConfigPop::ShowToggle(int idx) {
    const bool* value = Toggle(idx);
    const std::size_t i = static_cast<std::size_t>(idx);
    // Toggle has already turned down a negative idx, so its huge value after the cast is not used
    // as an index. The size test covers a call made before Template has filled the buttons.
    if (!value || i >= toggleButtons.size()) return;
    // Sprite 0 is the picture for on and 1 for off, matching the text below.
    if (Button* button = toggleButtons[i].Get())
        if (Image* picture = button->gameObject().GetComponent<Image>()) picture->sprite = toggleSprite[*value ? 0 : 1];
    if (TextMeshPro_OutlineObject* text = toggleTexts[i].Get()) text->SetTextTR(*value ? "ON" : "OFF");
}

void ConfigPop::_OnClickToggle(int idx) {
    bool* value = Toggle(idx);
    if (!value) return;
    *value = !*value;
    // Redrawn from the config after the flip, so the button shows what Save is about to write.
    ShowToggle(idx);
    Config::Save();
}

void ConfigPop::_OnClickLanguage() {
    if (GameObject* languages = languagePanel.Get()) languages->SetActive(true);
}

void ConfigPop::_OnClickCloseLanguage() {
    if (GameObject* languages = languagePanel.Get()) languages->SetActive(false);
}

void ConfigPop::_OnClickLanguageButton(int index) {
    // Stored before anything is rebuilt, so code that reads the preference while translating finds
    // the new language. A number that is not in Languages is stored as English.
    PlayerPrefs::Instance().SetInt(LanguageManager::LanguageKey, LanguageOf(index));
    if (LanguageManager* language = LanguageManager::Instance()) language->Translate();
    // From here on, whatever exists at the moment is refreshed and the rest is skipped. The
    // settings can therefore be used before the shop, the upgrade panel or the top bar is there.
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->InitializeMeatPanel();
    if (Upgrade_panel* upgrade = Upgrade_panel::Instance()) upgrade->Initialize_upgrade_panel();
    if (PopupRef* registry = PopupRef::inst()) registry->TranslateAllPop();
    if (TutorialManager* tutorial = TutorialManager::inst()) {
        tutorial->LoadText();
    } else {
        Debug::LogWarning("ConfigPop: no tutorial manager to reload its texts");
    }
    if (Top_panel* top = Top_panel::Instance()) {
        top->NicknameSetting();
        top->SetNextStepText();
    }
    // Closed last, when the texts behind the language panel have been renewed.
    _OnClickCloseLanguage();
}

void ConfigPop::_OnClickPrivacyPolicy() {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    int language = prefs.GetInt(LanguageManager::LanguageKey, English);
    // True for a stored number that LanguageOf does not know and maps to English. The preference
    // is corrected along with the local value, so later readers find a listed language too.
    if (language != English && LanguageOf(language) == English) {
        language = English;
        prefs.SetInt(LanguageManager::LanguageKey, language);
    }
    const ENVData& flavor = ENV::Taiwan();
    // Korean has a page of its own, and the other languages share the second one.
    WebPage::Open(language == Korean ? flavor.privacyurl : flavor.privacyurl_en);
}

void ConfigPop::_OnClickSupport() {
    // The stored language picks the support link, with English standing in when none has been
    // saved.
    WebPage::Open(NoticePopup::GetCsLink(PlayerPrefs::Instance().GetInt(LanguageManager::LanguageKey, English)));
}

void ConfigPop::_OnClickEnterCoupon() {
    if (GameObject* coupon = couponPanel.Get()) coupon->SetActive(true);
    // A player without a nickname is passed on as an empty string, and GetDefaultNick decides what
    // to show for it.
    if (couponNameText)
        couponNameText->SetText(
            LanguageManager::GetDefaultNick(Data::pbData.newUserInfo.nickname.value_or(std::string())));
    // Cleared at opening, so a code typed earlier and left there does not come back.
    if (Text* input = couponInput.Get()) input->text.clear();
}

void ConfigPop::_OnClickReceive() {
    Text* input = couponInput.Get();
    if (!input) return;
    // On true the field is emptied, so a second press does not hand over the same code. On false
    // the text stays for the player to correct, and the message box says that the code is invalid.
    if (Coupon::CheckCoupon(input->text, {})) {
        input->text.clear();
        return;
    }
    UIManager* root = UIManager::Instance();
    // The lookup gives null if either the UI manager or its message box is missing, and both cases
    // end in the one warning.
    if (Pubilc_popup_panel* box = root ? root->public_popup_panel.Get() : nullptr) {
        box->SetVisiblePanel(1, InvalidCoupon, Coupon::Title);
    } else {
        Debug::LogWarning("ConfigPop: no message box for an invalid coupon");
    }
}

void ConfigPop::_OnClickCloseCoupon() {
    if (GameObject* coupon = couponPanel.Get()) coupon->SetActive(false);
}

void ConfigPop::_OnClickCredit() {
    PopupRef* registry = PopupRef::inst();
    // Without a registry the expression is null as well, so a missing registry and a missing
    // credits pop-up share the warning below.
    if (Popups* credits = registry ? registry->Get<CreditPop>(CreditPop::PopupName) : nullptr) {
        credits->Show(CreditPop::SortOrder);
    } else {
        Debug::LogWarning("ConfigPop: no credits pop-up");
    }
}

void ConfigPop::OnClickConnectAccount() {
    GameManager* manager = GameManager::Instance();
    if (!manager) {
        Debug::LogWarning("ConfigPop: no game manager to link the account on");
        return;
    }
    // The coroutine is started on the game manager, so the pop-up is not its host. It may outlast
    // the pop-up, which is why the callback tests its reference before Setup redraws the account
    // button.
    manager->StartCoroutine(Federation::ChangeCustomToFederation([self = ObjectRef<ConfigPop>(this)] {
        if (ConfigPop* live = self.Get()) live->Setup();
    }));
}

void ConfigPop::OnClickLogOutButton() {
    if (SocialManager* social = SocialManager::Instance()) {
        social->OnSignOut();
    } else {
        Debug::LogWarning("ConfigPop: no social manager to sign out with");
    }
}

void ConfigPop::_OnClickWithdrawal() {
    // Opens the confirmation; nothing is deleted until its confirm button calls OnClickDeleteUser.
    if (GameObject* withdraw = withdrawPanel.Get()) withdraw->SetActive(true);
    if (withdrawText) withdrawText->SetText(LanguageManager::GetTranslate(WithdrawTextIndex));
}

void ConfigPop::OnClickDeleteUser() {
    QuorServer::DeleteUser(
        [self = ObjectRef<ConfigPop>(this)](const std::string& reply) {
            // "ok" as the reply's result, or as the whole reply.
            const auto json = ReplyJson::Parse(reply);
            // For {"result":"ok"} the field decides, and a bare ok is compared as raw text because
            // it is no JSON object. A JSON string "ok" fails both ways: it is no object, and its
            // raw text includes the quotes.
            const bool deleted = json && json->is_object() ? ReplyJson::Text(*json, "result") == "ok" : reply == "ok";
            if (!deleted) {
                Debug::LogWarning("ConfigPop: the account was not deleted: " + reply);
                return;
            }
            // Signing out waits for a confirmed deletion, so a refused or failed request leaves
            // the player logged in.
            if (ConfigPop* live = self.Get()) live->OnClickLogOutButton();
        },
        [](const std::string& reply) { Debug::LogWarning("ConfigPop: deleting the account failed: " + reply); });
}

void ConfigPop::OnClickCloseButton() {
    GameObject* frame = panel.Get();
    // Without a frame there is nothing to animate or switch off, so the call does nothing.
    if (!frame) return;
    // The exit animation ends by deactivating the panel; the frame check then hides the pop-up.
    if (Uianimation_contorller* animations = Animations()) {
        animations->Play_Panel_Exit_animation(&RectTransform::Of(*frame), 1.0f);
    } else {
        // Without the animator the frame goes off here, and Update hides the pop-up just as it
        // does after the animation.
        frame->SetActive(false);
    }
}
