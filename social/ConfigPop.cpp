#include "social/ConfigPop.h"

#include <algorithm>

#include "backend/QuorServer.h"
#include "backend/QuorSettings.h"
#include "data/ENV.h"
#include "data/LanguageManager.h"
#include "guide/TutorialManager.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "growth/GrowthUi.h"
#include "growth/Upgrade_panel.h"
#include "shop/New_shop_panel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/SoundManager.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register(ConfigPop::PopupName, ConfigPop::Template);

constexpr const char* ToggleNames[] = {"vibration", "notification", "powersave", "lowspec"};
constexpr int LanguageButtons[] = {ConfigPop::English, 20, 23, 41};

Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}

Slider& VolumeSlider(const std::string& name, GameObject& parent, std::function<void()> changed) {
    Slider& slider =
        GrowthUi::Picture(name, parent, "config_slider", "ConfigPop." + name).gameObject().AddComponent<Slider>();
    slider.onValueChanged.AddListener([changed](float) { changed(); });
    return slider;
}
}  // namespace

int ConfigPop::LanguageOf(int index) {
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
        pop.toggleButtons.emplace_back(&toggle);
        pop.toggleTexts.emplace_back(&Label("text", toggle.gameObject(), "ConfigPop.toggleText"));
    }
    TapButton("languageButton", frame, "config_button", "ConfigPop.languageButton",
              On(pop, [](ConfigPop& live) { live._OnClickLanguage(); }));
    pop.googleButton = &Picture("googleButton", frame, "config_button", "ConfigPop.googleButton").gameObject();
    pop.couponButton = &Picture("couponButton", frame, "config_button", "ConfigPop.couponButton").gameObject();
    pop.withdrawButton = &Picture("withdrawButton", frame, "config_button", "ConfigPop.withdrawButton").gameObject();
    pop.logoutButton = &Picture("logoutButton", frame, "config_button", "ConfigPop.logoutButton").gameObject();
    TapButton("cheatButton", frame, "config_button", "ConfigPop.cheatButton", [] { ConfigPop::_OnClickCheat(); });
    pop.versionText = &Label("versionText", frame, "ConfigPop.versionText");
    pop.uuidText = &Label("uuidText", frame, "ConfigPop.uuidText");
    pop.cheatPanel = &Node("cheatPanel", frame, "ConfigPop.cheatPanel");
    pop.cheatPanel->SetActive(false);

    GameObject& languages = Picture("languagePanel", frame, "popup_box", "ConfigPop.languagePanel").gameObject();
    pop.languagePanel = &languages;
    TapButton("closeButton", languages, "close_button", "ConfigPop.languageClose",
              On(pop, [](ConfigPop& live) { live._OnClickCloseLanguage(); }));
    for (std::size_t i = 0; i < std::size(LanguageButtons); ++i) {
        const int language = LanguageButtons[i];
        TapButton("language" + std::to_string(language), languages, "config_button",
                  "ConfigPop.language" + std::to_string(i),
                  On(pop, [language](ConfigPop& live) { live._OnClickLanguageButton(language); }));
    }
    languages.SetActive(false);
}

void ConfigPop::Start() {
    Popups::Start();
}

void ConfigPop::OnEnable() {
    // Not at the registry's creation, which activates the pop-up once before it parks it hidden.
    if (state != PopupState::Show) return;
    Setup();
    if (GameObject* cheat = cheatPanel.Get()) cheat->SetActive(false);
    if (GameObject* frame = panel.Get()) {
        frame->SetActive(true);
        if (Uianimation_contorller* animations = Animations())
            animations->Play_Panel_animation(&RectTransform::Of(*frame), 1.0f);
    }
    SetVersion();
    SetUuidText();
}

void ConfigPop::Update() {
    GameObject* frame = panel.Get();
    if (state == PopupState::Show && frame && !frame->activeInHierarchy()) Hide();
}

void ConfigPop::Setup() {
    if (Slider* bgm = bgmSlider.Get()) bgm->SetValueWithoutNotify(config.bgmVolume);
    if (Slider* sfx = sfxSlider.Get()) sfx->SetValueWithoutNotify(config.sfxVolume);
    for (int idx = 0; idx < 4; ++idx) ShowToggle(idx);
    // Missing remote settings read as false: the buttons stay hidden.
    if (GameObject* google = googleButton.Get()) google->SetActive(QuorSettings::GetBool("googlechange"));
    if (GameObject* coupon = couponButton.Get()) coupon->SetActive(QuorSettings::GetBool("coupon"));
    if (GameObject* withdraw = withdrawButton.Get()) withdraw->SetActive(QuorSettings::GetBool("withdraw"));
    if (GameObject* logout = logoutButton.Get()) logout->SetActive(QuorSettings::GetBool("logout"));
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
    config.bgmVolume = bgm->value();
    AudioService::Music().SetVolume(config.bgmVolume);
    Config::Save();
}

void ConfigPop::_OnChagneSFXVolume() {
    Slider* sfx = sfxSlider.Get();
    if (!sfx) return;
    config.sfxVolume = sfx->value();
    AudioService::Effects().SetVolume(config.sfxVolume);
    if (SoundManager* sound = SoundManager::instance.Get()) sound->skillSFXSound.SetVolume(config.sfxVolume);
    Config::Save();
}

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
    if (!value || i >= toggleButtons.size()) return;
    if (Button* button = toggleButtons[i].Get())
        if (Image* picture = button->gameObject().GetComponent<Image>()) picture->sprite = toggleSprite[*value ? 0 : 1];
    if (TextMeshPro_OutlineObject* text = toggleTexts[i].Get()) text->SetTextTR(*value ? "ON" : "OFF");
}

void ConfigPop::_OnClickToggle(int idx) {
    bool* value = Toggle(idx);
    if (!value) return;
    *value = !*value;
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
    PlayerPrefs::Instance().SetInt(LanguageManager::LanguageKey, LanguageOf(index));
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->InitializeMeatPanel();
    if (Upgrade_panel* upgrade = Upgrade_panel::Instance()) upgrade->Initialize_upgrade_panel();
    if (PopupRef* registry = PopupRef::inst()) registry->TranslateAllPop();
    if (TutorialManager* tutorial = TutorialManager::inst()) tutorial->LoadText();
    if (Top_panel* top = Top_panel::Instance()) {
        top->NicknameSetting();
        top->SetNextStepText();
    }
    _OnClickCloseLanguage();
}

void ConfigPop::OnClickCloseButton() {
    GameObject* frame = panel.Get();
    if (!frame) return;
    // The exit animation ends by deactivating the panel; the frame check then hides the pop-up.
    if (Uianimation_contorller* animations = Animations()) {
        animations->Play_Panel_Exit_animation(&RectTransform::Of(*frame), 1.0f);
    } else {
        frame->SetActive(false);
    }
}
