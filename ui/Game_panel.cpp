#include "ui/Game_panel.h"

#include <string>

#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "ui/UiLayout.h"

namespace {
Routine HideAfter(ObjectRef<SkeletonAnimator> left, ObjectRef<SkeletonAnimator> right, double seconds) {
    co_await WaitForSeconds(seconds);
    if (left) left->gameObject().SetActive(false);
    if (right) right->gameObject().SetActive(false);
}

template <typename T>
T& Widget(GameObject& parent, const char* name, const std::string& layoutKey) {
    T& widget = GameObject::Create(name, &parent).AddComponent<T>();
    UiLayout::Place(widget.rectTransform(), layoutKey);
    return widget;
}
}  // namespace

void Game_panel::Template(GameObject& root) {
    root.name = "game_panel";
    Game_panel& hud = root.AddComponent<Game_panel>();
    UiLayout::Stretch(hud.rectTransform());
    hud.stageText = &TextMeshPro_OutlineObject::Create("stageText", root);
    UiLayout::Place(hud.stageText->rectTransform(), "Game_panel.stageText");
    hud.stageTextAlign = &hud.stageText->rectTransform();
    hud.stageProgressImage = &Widget<Image>(root, "stageProgressImage", "Game_panel.stageProgressImage");
    hud.stageLoopImage = &Widget<Image>(root, "stageLoopImage", "Game_panel.stageLoopImage");
    Image& bar = Widget<Image>(hud.stageProgressImage->gameObject(), "stageBarObject", "Game_panel.stageBarObject");
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.SetFillAmount(0.0f);
    hud.stageBarObject = &bar;
    hud.bossTimerImage = &Widget<Image>(root, "bossTimerImage", "Game_panel.bossTimerImage");
    Image& guage = Widget<Image>(hud.bossTimerImage->gameObject(), "bossTimerGuage", "Game_panel.bossTimerGuage");
    guage.type = Image::Type::Filled;
    guage.fillMethod = Image::FillMethod::Horizontal;
    hud.bossTimerGuage = &guage;
    hud.bossTimerText = &Widget<Text>(hud.bossTimerImage->gameObject(), "bossTimerText", "Game_panel.bossTimerText");
    GameObject& lifeBar = GameObject::Create("bossLifeBar", &hud.bossTimerImage->gameObject());
    hud.bossLifeBar = &lifeBar;
    GameObject& hpBar = GameObject::Create("bossHpBar", &hud.bossTimerImage->gameObject());
    hud.bossHpBar = &hpBar;
    hud.bossEnterButton = &Widget<Button>(root, "bossEnterButton", "Game_panel.bossEnterButton");
    GameObject& hint = GameObject::Create("bossButtonTutorial", &hud.bossEnterButton->gameObject());
    hud.bossButtonTutorial = &hint;
    hud.bbuton_text = &GameObject::Create("bbuton_text", &hint).AddComponent<Text>();
    GameObject& banner = GameObject::Create("enterStageBossPanel", &root);
    UiLayout::Stretch(RectTransform::Of(banner));
    hud.enterStageBossPanel = &banner;
    GameObject& x2 = GameObject::Create("x2Button", &root);
    UiLayout::Place(RectTransform::Of(x2), "Game_panel.x2Button");
    hud.x2Button = &x2;
    hud.x2ButtonSprite = {"x2_off", "x2_on"};
    hud.x2ButtonText = &CTmp::Create("x2ButtonText", x2);
    hud.levelupLeft = &GameObject::Create("levelupLeft", &root).AddComponent<SkeletonAnimator>();
    hud.levelupRight = &GameObject::Create("levelupRight", &root).AddComponent<SkeletonAnimator>();
    for (SkeletonAnimator* effect : {hud.levelupLeft.Get(), hud.levelupRight.Get()}) {
        effect->SetSkeletonData("levelup_popper");
        effect->gameObject().SetActive(false);
    }
    hud.stageLoopImage->gameObject().SetActive(false);
    hud.bossTimerImage->gameObject().SetActive(false);
    hud.bossEnterButton->gameObject().SetActive(false);
    hint.SetActive(false);
    banner.SetActive(false);
    instance = &hud;
}

void Game_panel::Awake() {
    instance = this;
    if (Button* button = bossEnterButton.Get()) {
        button->onClick.AddListener([] {
            if (onBossEnter) {
                onBossEnter();
            } else if (GameManager* manager = GameManager::Instance()) {
                manager->ChangeGameMode(static_cast<int>(GameManager::GAMEMODE::STAGEBOSSMODE));
            }
        });
    }
}

void Game_panel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Game_panel::StageTextUpdate(int chapter, int stage) {
    if (TextMeshPro_OutlineObject* caption = stageText.Get())
        caption->SetText("STAGE " + std::to_string(chapter) + "-" + std::to_string(stage));
    if (gameObject().activeInHierarchy()) StartCoroutine(StageTextAlign());
}

Routine Game_panel::StageTextAlign() {
    co_await NextFrame();
    // The caption box has no layout group of its own yet; the renderer sizes it from the text.
}

void Game_panel::SetStageGuage(float value) {
    if (Image* bar = stageBarObject.Get()) bar->SetFillAmount(value);
}

std::string Game_panel::BossTimerText(float seconds) {
    return Formatter::Format("{0:0.00}", {seconds});
}

void Game_panel::SetBossTimer(float seconds) {
    if (Text* text = bossTimerText.Get()) text->text = BossTimerText(seconds);
}

void Game_panel::UpdateX2State() {
    const int mode = currentGameMode ? currentGameMode() : 0;
    const float speed = isX2 && mode == 0 ? X2Speed : 1.0f;
    if (changeSpeedForce) changeSpeedForce(speed);
}

void Game_panel::CheckSystemUnlocked(int /*currentChapter*/, int /*currentStage*/) {}

void Game_panel::ShowLevelUp() {
    for (SkeletonAnimator* effect : {levelupLeft.Get(), levelupRight.Get()}) {
        if (!effect) continue;
        effect->gameObject().SetActive(true);
        if (effect->skeletonData() && effect->skeletonData()->FindAnimation("LV_partypoper"))
            effect->SetAnimation(0, "LV_partypoper", false);
    }
    if (GameManager* manager = GameManager::Instance())
        manager->StartCoroutine(HideAfter(levelupLeft, levelupRight, LevelUpSeconds));
}

void Game_panel::SetActiveBossTuto() {
    if (GameObject* hint = bossButtonTutorial.Get()) hint->SetActive(false);
}

void Game_panel::ResetStatics() {
    isX2 = false;
    onBossEnter = nullptr;
    changeSpeedForce = nullptr;
    currentGameMode = nullptr;
    instance = nullptr;
}
