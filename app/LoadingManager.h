#pragma once
#include <algorithm>
#include <string>

#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/LanguageManager.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/Config.h"

class Pubilc_popup_panel;

// The loading screen: the loading bar with its text, the login panels and the message box of the loading scene.
// The backend's start routine and login reach it, and the subsystems do not link the app, so the class is defined
// here whole: no part of it lives in a library of the app. It survives scene loads, so the login and nickname
// flows can still use its message box in the game scene.
class LoadingManager final : public Behaviour {
public:
    // The scene's objects, wired by the loading scene's builder.
    ObjectRef<Pubilc_popup_panel> public_popup_panel;
    ObjectRef<GameObject> Network_popup_panel_object;
    ObjectRef<GameObject> Version_popup_panel_object;
    ObjectRef<GameObject> Guest_login_panel_object;
    ObjectRef<GameObject> Login_panel;
    ObjectRef<GameObject> Login_panel_object;
    ObjectRef<GameObject> customLoginPanelObject;
    ObjectRef<GameObject> customLoginFailedPanelObject;
    ObjectRef<GameObject> maintenancePop;
    ObjectRef<Image> title;
    ObjectRef<Text> loading_text;
    ObjectRef<Image> loading_bg;
    ObjectRef<Image> loading_bar;
    ObjectRef<Image> loadingLogo;

    // The translation sheet has been applied; the start routine waits on it.
    bool isTranlateComplete = false;
    // Steps counted by the start routine, and the count that fills the bar.
    static inline float loading_count = 0.0f;
    static inline float loading_max = 66.0f;
    // What the bar shows, eased toward loading_count.
    float lastcount = -1.0f;
    // Runs when the loading manager starts (the translation load); wired by the loading scene.
    static inline std::function<void()> onStart;

    static LoadingManager* Instance() { return instance.Get(); }

    static void loading_bar_setting(float addvalue) { loading_count += addvalue; }

    void Guest_login_popup_open() {
        Open(Guest_login_panel_object);
        // Without terms to accept, choosing the guest login is the login.
        if (ENV::now().EULA) return;
        if (ServerManager* manager = ServerManager::Instance()) manager->On_guest_login_button();
    }
    void Guest_login_popup_close() { Close(Guest_login_panel_object); }
    void Login_panel_open() { Open(Login_panel_object); }
    void Login_panel_close() { Close(Login_panel_object); }
    void CustomLoginPanelOpen() { Open(customLoginPanelObject); }
    void CustomLoginPanelClose() { Close(customLoginPanelObject); }
    void CustomLoginFailedPanelOpen() { Open(customLoginFailedPanelObject); }
    void CustomLoginFailedPanelClose() { Close(customLoginFailedPanelObject); }
    // Declining the terms leaves the game.
    void Off_terms_button() { Application::Quit(); }

    // The bar's text for a fill: the translated "loading..." and the percentage, or the percentage alone while the
    // English texts are not loaded.
    static std::string BarText(float fill) {
        const std::string percent = Formatter::FormatNumber(fill, "0.00%");
        const DBManager* store = DBManager::Instance();
        if (!store || store->translateEngDic.empty()) return percent;
        const TranslateData* word = LanguageManager::GetTrData("loading...");
        return (word ? LanguageManager::GetTranslate(word->index) : std::string("loading...")) + percent;
    }

    // Replaces an earlier manager, whose object goes at once, and survives scene loads.
    void Awake() override {
        LoadingManager* earlier = Instance();
        if (earlier && &earlier->gameObject() != &gameObject()) Object::Destroy(earlier->gameObject());
        instance = ObjectRef<LoadingManager>(this);
        // The settings stand before any screen shows.
        Config::Load();
        // Moving an object into the scene it is already in would lose it.
        GameObject& object = gameObject();
        if (!object.parent() && &object.scene() != &World::Get().PersistentScene()) Object::DontDestroyOnLoad(object);
        SetShown(loading_bar, true);
        SetShown(loading_bg, true);
        loading_bar_setting(1);
        Data::ErrorReport();
    }

    void Start() override {
        if (onStart) onStart();
        if (Image* logo = loadingLogo.Get()) {
            if (const LanguageManager* language = LanguageManager::Instance())
                logo->sprite = language->TranslateImage(logo->sprite);
        }
    }

    // The bar, every frame while its image exists.
    void Update() override {
        Image* bar = loading_bar.Get();
        if (!bar) return;
        if (lastcount != loading_count) lastcount += (loading_count - lastcount) * 0.1f;
        const float fill = std::clamp(lastcount / loading_max, 0.0f, 1.0f);
        bar->SetFillAmount(fill);
        if (Text* text = loading_text.Get()) text->text = BarText(fill);
    }

    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    static void ResetForTests() {
        loading_count = 0.0f;
        loading_max = 66.0f;
        onStart = nullptr;
        instance = nullptr;
    }

private:
    static void SetShown(const ObjectRef<Image>& image, bool shown) {
        if (Image* shownImage = image.Get()) shownImage->gameObject().SetActive(shown);
    }
    void Open(const ObjectRef<GameObject>& panel) {
        if (GameObject* object = panel.Get()) object->SetActive(true);
        SetShown(loading_bg, false);
    }
    void Close(const ObjectRef<GameObject>& panel) {
        if (GameObject* object = panel.Get()) object->SetActive(false);
        SetShown(loading_bg, true);
    }

    static inline ObjectRef<LoadingManager> instance;
};
