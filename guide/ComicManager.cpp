/*
 * Plays the prologue as a chain of coroutines and then hands over to the next scene. Template
 * builds the objects from ComicStage's rows. Start launches Load_scene, which waits until the last
 * page is hidden, starts PlayDialogue, waits for p_dialComplete and then loads. The zoom, the
 * camera and three of the puppies run in routines of their own beside PlayDialogue. CameraMove
 * only writes currentUiPosition; Update, through Shake, places the panel from it, with or without
 * a shake offset.
 */
#include "guide/ComicManager.h"

#include <cmath>
#include <string>

#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"
#include "guide/ComicCanvas.h"
#include "guide/ComicStage.h"
#include "ui/SoundManager.h"
#include "ui/UiLayout.h"

namespace {
// The translation indexes of the staged dialogue's lines.
enum Line : int {
    FlowerCalls = 1888,
    FlowerWorries = 1889,
    FlowerGreets = 1890,
    LupinArrives = 1891,
    LupinWarns = 1892,
    LupinScouts = 1893,
    FlowerAnswers = 1894,
    FlowerRallies = 1895,
    KnightGuards = 1896,
    ArcherSpots = 1897,
    MagicianWorries = 1898,
    MagicianCasts = 1899,
    KnightCharges = 1900,
    MagicianFollows = 1901,
};
constexpr float TalkPause = 0.2f;
// A fraction of the bubble's width: a bubble 400 wide reaches 60 to one side of the pivot and 340
// to the other.
constexpr float BubbleTailPivot = 0.15f;
// Captions and bubbles are read at a glance: one line each.
constexpr float TextSize = 30.0f;

std::string Translated(int index) {
    return LanguageManager::GetTranslate(index);
}

Image& AddImage(GameObject& parent, const std::string& name, const std::string& sprite) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    image.sprite = sprite;
    return image;
}

RichText& AddText(GameObject& parent, const std::string& name, std::string_view layoutKey) {
    RichText& text = UiLayout::AddPlaced<RichText>(parent, name, layoutKey);
    text.raycastTarget = false;
    return text;
}

// A stage logged before newUserLog is set is not kept for sending later.
void NewUserLog(NewUserStage stage) {
    if (ComicManager::newUserLog) {
        ComicManager::newUserLog(stage);
        return;
    }
    ++ComicManager::unloggedStages;
    Debug::LogWarning("ComicManager: no new-user funnel logs stage " + std::to_string(static_cast<int>(stage)));
}

// A puppy of the staged scene at its start point, hidden until the scene is fitted.
IntroDialoguePuppy& AddPuppy(GameObject& panel, const ComicStage::Figure& figure, int bubbleChars) {
    GameObject& object = GameObject::Create(figure.name, &panel);
    RectTransform& rect = RectTransform::Of(object);
    UiLayout::Place(rect, "ComicManager.puppy");
    rect.anchoredPosition = figure.start;
    IntroDialoguePuppy& puppy = object.AddComponent<IntroDialoguePuppy>();
    puppy.bubbleChars = bubbleChars;

    GameObject& figureObject = GameObject::Create("figure", &object);
    UiLayout::Place(RectTransform::Of(figureObject), "ComicManager.figure");
    SkeletonAnimator& skeleton = figureObject.AddComponent<SkeletonAnimator>();
    skeleton.SetSkeletonData("puppy");
    skeleton.SetAnimation(0, "idle", true);
    puppy.skeletonAnimation = &skeleton;

    Image& bubble = UiLayout::AddPlaced<Image>(object, "speechBubble", "ComicManager.speechBubble");
    bubble.sprite = "speech_bubble";
    bubble.raycastTarget = false;
    // The tail sits near the bubble's left end, over the puppy; mirrored right of the centre, the bubble opens
    // toward the middle of the scene.
    bubble.rectTransform().pivot.x = BubbleTailPivot;
    puppy.speechBubble = &bubble.gameObject();
    puppy.speechText = &AddText(bubble.gameObject(), "speechText", "ComicManager.speechText");
    puppy.speechText->fontSize = TextSize;
    bubble.gameObject().SetActive(false);

    Image& hint = UiLayout::AddPlaced<Image>(object, "tapHint", "ComicManager.tapHint");
    hint.sprite = "tap_hint";
    hint.raycastTarget = false;
    puppy.tapHint = &hint.gameObject();
    hint.gameObject().SetActive(false);
    object.SetActive(false);
    return puppy;
}
}  // namespace

// AddComponent comes before the fields are filled, which works because Awake reads none of them.
// Whatever Awake comes to need from the stage has to be set up differently.
void ComicManager::Template(GameObject& root) {
    const ComicStage stage = ComicStage::Load();
    ComicManager& manager = root.AddComponent<ComicManager>();
    manager.comic = stage.pages;

    GameObject& canvasObject = GameObject::Create("ComicCanvas", &root);
    UiLayout::AddCanvas(canvasObject, "ComicManager.canvas");
    manager.canvasRect = &RectTransform::Of(canvasObject);

    // The staged scene: background, fire, the waypoints and the puppies, zoomed and moved as one.
    GameObject& panel = GameObject::Create("dialoguePanel", &canvasObject);
    UiLayout::Stretch(RectTransform::Of(panel));
    manager.dialoguePanel = &RectTransform::Of(panel);
    Image& background = AddImage(panel, "background", stage.background.sprite);
    background.raycastTarget = false;
    background.rectTransform().sizeDelta = stage.background.size;
    manager.backgroundRect = &background.rectTransform();
    Image& fire = AddImage(panel, "backgroundFire", stage.fire.sprite);
    fire.raycastTarget = false;
    fire.rectTransform().sizeDelta = stage.fire.size;
    // The fire burns along the background's foot.
    fire.rectTransform().anchoredPosition = Vector2(0, (stage.fire.size.y - stage.background.size.y) / 2);
    manager.fireRect = &fire.rectTransform();

    GameObject& waypoints = GameObject::Create("wayPoints", &panel);
    RectTransform::Of(waypoints).sizeDelta = Vector2();
    manager.wayPointParent = &waypoints;
    IntroPuppyDictionary& dictionary = root.AddComponent<IntroPuppyDictionary>();
    manager.dialoguePuppyDir = &dictionary;
    for (const ComicStage::Figure& figure : stage.figures) {
        IntroDialoguePuppy& puppy = AddPuppy(panel, figure, stage.bubbleChars);
        // The objects under wayPoints are the same RectTransforms that mileStoneList holds, so
        // when FitScene scales those children the puppies' routes scale with them. The list keeps
        // the order of the rows: the second waypoint of Flower is the object "Flower_1" and entry
        // 1.
        for (std::size_t i = 0; i < figure.waypoints.size(); ++i) {
            GameObject& point = GameObject::Create(figure.name + "_" + std::to_string(i), &waypoints);
            RectTransform& rect = RectTransform::Of(point);
            rect.sizeDelta = Vector2();
            rect.anchoredPosition = figure.waypoints[i];
            puppy.mileStoneList.emplace_back(&rect);
        }
        dictionary.puppies[figure.name] = &puppy;
    }
    // Hidden until the pages are through. Update returns while the panel is inactive, so the shake
    // timers stand still as well.
    panel.SetActive(false);

    Image& page = AddImage(canvasObject, "comicImage", stage.pages.empty() ? "" : stage.pages.front());
    UiLayout::Stretch(page.rectTransform());
    manager.comicImage = &page;
    manager.comicText = &AddText(page.gameObject(), "comicText", "ComicManager.comicText");
    manager.comicText->fontSize = TextSize;

    Image& skip = UiLayout::AddPlaced<Image>(canvasObject, "skipButton", "ComicManager.skipButton");
    skip.sprite = "button";
    Button& skipButton = skip.gameObject().AddComponent<Button>();
    // The handler holds an ObjectRef instead of a pointer, so a press after the manager is gone
    // does nothing.
    const ObjectRef<ComicManager> self(&manager);
    skipButton.onClick.AddListener([self] {
        if (ComicManager* live = self.Get()) live->SkipTest();
    });
    manager.skipButton = &skipButton;
    // Load_scene shows the button together with the staged scene; the comic pages are left to the
    // timer.
    skip.gameObject().SetActive(false);

    Image& bar = UiLayout::AddPlaced<Image>(canvasObject, "loadingBar", "ComicManager.loadingBar");
    bar.sprite = "loading_bar_bg";
    Image& fill = AddImage(bar.gameObject(), "loadingBarFill", "loading_bar");
    UiLayout::Stretch(fill.rectTransform());
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    manager.loadingBar = &fill;
    manager.loadingBarObject = &bar.gameObject();
    bar.gameObject().SetActive(false);

    canvasObject.AddComponent<ComicCanvas>().comicManager = &manager;
}

void ComicManager::Awake() {
    NewUserLog(NewUserStage::CartoonMove);
    if (SoundManager* sound = SoundManager::instance.Get()) sound->ChangeBgm(SoundManager::BgmMode::Intro);
}

void ComicManager::Start() {
    Comic_skip_button();
}

// Load_scene sets isloading at its start and nothing here clears it, so calling this again does
// not start a second sequence.
void ComicManager::Comic_skip_button() {
    if (!isloading) StartCoroutine(Load_scene());
}

// Stays true for the whole frame of the press. The routines therefore pause after a tap before
// they wait for the next one: a second wait in the same frame would take the same press again.
bool ComicManager::Tapped() {
    return (UiInput::touchCount() > 0 && UiInput::GetTouch(0).phase == UiInput::TouchPhase::Began) ||
           Input::GetMouseButtonDown(0);
}

// An index outside comic leaves the sprite as it was, while the caption still follows the index.
// At comic_index 2 the page is comic[2] and the caption is translation 2298 + 2 = 2300.
void ComicManager::ShowPage() {
    Image* page = comicImage.Get();
    if (!page) return;
    if (comic_index >= 0 && static_cast<std::size_t>(comic_index) < comic.size())
        page->sprite = comic[static_cast<std::size_t>(comic_index)];
    if (RichText* caption = comicText.Get()) caption->text = Translated(CaptionIndex + comic_index);
    page->gameObject().SetActive(true);
}

// The page object's active flag is the signal that the comic is over: ShowPage sets it,
// _OnClickNext clears it after the last page, and the first wait below watches it. A missing image
// counts as finished, so the wait cannot hang on it.
Routine ComicManager::Load_scene() {
    isloading = true;
    ShowPage();
    if (Button* skip = skipButton.Get()) skip->gameObject().SetActive(false);
    co_await WaitUntil([this] {
        const Image* page = comicImage.Get();
        return !page || !page->gameObject().activeSelf();
    });

    if (Button* skip = skipButton.Get()) skip->gameObject().SetActive(true);
    if (RectTransform* panel = dialoguePanel.Get()) panel->gameObject().SetActive(true);
    // Started on its own instead of being awaited, so that SkipTest can end the wait below while
    // the talk is still running.
    StartCoroutine(PlayDialogue());
    co_await WaitUntil([this] { return p_dialComplete; });

    NewUserLog(NewUserStage::PrologueEnd);
    if (GameObject* bar = loadingBarObject.Get()) bar->SetActive(true);
    if (Image* bar = loadingBar.Get()) bar->SetFillAmount(0);
    load = SceneManager::LoadSceneAsync(NextScene);
    if (!load) co_return;
    // Held back so that the bar can fill and stay full for ActivateSeconds before the scene
    // changes. The loop ends at LoadShownFull, not at 1: a progress of 0.45 fills the bar to 0.45,
    // and from 0.9 on it is set to 1.
    load->allowSceneActivation = false;
    while (load->progress() < LoadShownFull) {
        if (Image* bar = loadingBar.Get()) bar->SetFillAmount(static_cast<float>(load->progress()));
        co_await NextFrame();
    }
    if (Image* bar = loadingBar.Get()) bar->SetFillAmount(1);
    co_await WaitForSeconds(ActivateSeconds);
    load->allowSceneActivation = true;
    // Ends what may still run on this component, such as a skipped PlayDialogue or
    // SubDialogue_Trio.
    StopAllCoroutines();
}

// With three pages comic_index goes 0, 1, 2; the third turn finds 2 + 1 >= 3 and hides the page,
// which lets Load_scene go on. An empty comic is hidden at the first turn. The size is cast to int
// so that both sides of the comparison are signed.
void ComicManager::_OnClickNext() {
    if (comic_index + 1 >= static_cast<int>(comic.size())) {
        if (Image* page = comicImage.Get()) page->gameObject().SetActive(false);
        return;
    }
    ++comic_index;
    ShowPage();
}

// Only raises the flag that Load_scene waits for. The talk itself goes on behind the loading bar
// until Load_scene stops the coroutines.
void ComicManager::SkipTest() {
    if (Button* skip = skipButton.Get()) skip->gameObject().SetActive(false);
    p_dialComplete = true;
}

// Callers have to check for null: a missing dictionary is logged here and gives no puppy.
IntroDialoguePuppy* ComicManager::Puppy(const char* name) const {
    const IntroPuppyDictionary* puppies = dialoguePuppyDir.Get();
    if (!puppies) {
        Debug::LogError("The prologue has no puppies");
        return nullptr;
    }
    return puppies->Get(name);
}

// Scales the scene, which is laid out in the background's units, to the panel's height. A panel
// 1500 high over a background 1000 high gives 1.5, and a waypoint at (200, -100) moves to (300,
// -150). The background grows through sizeDelta, the puppies through localScale, and the waypoints
// change position only. A background without height leaves the ratio as it was, 1 at first.
void ComicManager::FitScene() {
    RectTransform* panel = dialoguePanel.Get();
    RectTransform* background = backgroundRect.Get();
    if (!panel || !background) return;
    const float panelHeight = panel->rect().height;
    const float backgroundHeight = background->sizeDelta.y;
    Debug::Log("comic panel height " + std::to_string(panelHeight) + ", background height " +
               std::to_string(backgroundHeight));
    if (backgroundHeight > 0) currentUiRatio = panelHeight / backgroundHeight;
    // This changes the height the ratio was taken from, so the ratio has to be computed first.
    background->sizeDelta = background->sizeDelta * currentUiRatio;
    if (RectTransform* fire = fireRect.Get()) fire->localScale = fire->localScale * currentUiRatio;
    if (const IntroPuppyDictionary* puppies = dialoguePuppyDir.Get()) {
        for (const auto& [name, entry] : puppies->puppies) {
            IntroDialoguePuppy* puppy = entry.Get();
            if (!puppy) continue;
            puppy->Initialize(currentUiRatio);
            RectTransform& rect = RectTransform::Of(puppy->gameObject());
            rect.localScale = rect.localScale * currentUiRatio;
        }
    }
    if (GameObject* points = wayPointParent.Get()) {
        for (int i = 0; i < points->childCount(); ++i) {
            RectTransform& point = RectTransform::Of(*points->GetChild(i));
            point.anchoredPosition = point.anchoredPosition * currentUiRatio;
        }
    }
}

// isTalk is asked again after each PlayDialogue, so a line of several pages takes as many taps as
// it needs. The lines have to be inserted before the call. A null puppy ends the routine at once.
Routine ComicManager::Talk(IntroDialoguePuppy* puppy) {
    if (!puppy) co_return;
    puppy->PlayDialogue();
    while (puppy->isTalk()) {
        co_await WaitUntil(&ComicManager::Tapped);
        co_await WaitForSeconds(TalkPause);
        puppy->PlayDialogue();
    }
}

// The puppies are objects of this scene: they live as long as the manager whose routines hold them.
Routine ComicManager::PlayDialogue() {
    // Comes first because the camera's path below is measured on the fitted background's width.
    FitScene();
    // From 2 down to 1 at 0.5 a second takes two seconds.
    StartCoroutine(ChangeZoom(2, 1, 0.5f));
    const float width = backgroundRect ? backgroundRect->sizeDelta.x : 0.0f;
    // A fitted width of 1200 starts the position at x 600 and moves it 200 a second, so it reaches
    // the centre after three seconds; since both values come from the width, the time is the same
    // for other widths.
    StartCoroutine(CameraMove(Vector2(width * 0.5f, 0), Vector2(), width / 6));
    StartCoroutine(SubDialogue_Trio());
    IntroDialoguePuppy* flower = Puppy("Flower");
    IntroDialoguePuppy* lupin = Puppy("Lupin");
    // Without the flag Load_scene would wait here until the skip button is pressed.
    if (!flower || !lupin) {
        p_dialComplete = true;
        co_return;
    }
    flower->Move(0, 0.25f);
    co_await WaitForSeconds(1);

    co_await WaitWhile([flower] { return flower->isMove(); });
    // With no target to chase, Shake stops overwriting currentUiPosition and leaves it to
    // CameraMove.
    cameraChase = nullptr;
    co_await WaitForSeconds(0.5);

    flower->Jump(1, 1);
    co_await WaitForSeconds(1);
    flower->Turn();
    co_await WaitForSeconds(0.5);
    flower->Turn();
    co_await WaitForSeconds(1);

    flower->InsertDialogue(Translated(FlowerCalls));
    flower->InsertDialogue(Translated(FlowerWorries));
    co_await Talk(flower);

    lupin->Move(0, 5);
    co_await WaitWhile([lupin] { return lupin->isMove(); });
    co_await WaitForSeconds(0.5);

    flower->InsertDialogue(Translated(FlowerGreets));
    co_await Talk(flower);
    co_await WaitForSeconds(TalkPause);

    lupin->Jump(3, 2);
    lupin->InsertDialogue(Translated(LupinArrives));
    // One fixed tap, unlike Talk, which loops until isTalk is false. The line also starts without
    // waiting for the jump to end.
    lupin->PlayDialogue();
    co_await WaitUntil(&ComicManager::Tapped);
    lupin->PlayDialogue();
    co_await WaitForSeconds(TalkPause);
    lupin->Turn();
    co_await WaitForSeconds(TalkPause);

    lupin->InsertDialogue(Translated(LupinWarns));
    lupin->InsertDialogue(Translated(LupinScouts));
    co_await Talk(lupin);
    co_await WaitForSeconds(TalkPause);

    lupin->Turn();
    // This walk is not waited for, unlike the entrance above: Flower jumps and answers while Lupin
    // may still be moving.
    lupin->Move(1, 5);
    co_await WaitForSeconds(TalkPause);
    flower->Jump(2, 2);
    co_await WaitForSeconds(TalkPause);

    flower->InsertDialogue(Translated(FlowerAnswers));
    flower->InsertDialogue(Translated(FlowerRallies));
    co_await Talk(flower);
    co_await WaitForSeconds(0.5);

    flower->Turn();
    flower->Move(1, 1);
    // A fixed second, not a wait on isMove, so the loading may begin while Flower is still
    // walking.
    co_await WaitForSeconds(1);
    p_dialComplete = true;
}

// Runs on its own clock beside the main talk and waits for no taps. Counted from its start, the
// knight jumps at 2.5 s and speaks at 3.5, the archer speaks at 5, the magician at 5.5 and 7.5,
// the knight and archer move off at 8, and the last line comes at 10. If one of the three is
// missing this part is left out, and the main talk goes on without it.
Routine ComicManager::SubDialogue_Trio() {
    IntroDialoguePuppy* knight = Puppy("Knight");
    IntroDialoguePuppy* archer = Puppy("Archer");
    IntroDialoguePuppy* magician = Puppy("Magician");
    if (!knight || !archer || !magician) co_return;
    co_await WaitForSeconds(2.5);
    knight->Jump(2, 2);
    co_await WaitForSeconds(1);

    knight->AutoDialogue(Translated(KnightGuards));
    co_await WaitForSeconds(1.5);
    archer->AutoDialogue(Translated(ArcherSpots));
    co_await WaitForSeconds(0.5);

    magician->AutoDialogue(Translated(MagicianWorries));
    co_await WaitForSeconds(2);
    magician->AutoDialogue(Translated(MagicianCasts));
    co_await WaitForSeconds(0.5);

    knight->AutoDialogue("<b>" + Translated(KnightCharges) + "</b>");
    knight->Turn();
    knight->Move(0, 0.5f);
    archer->Move(0, 0.5f);
    co_await WaitForSeconds(1);

    magician->Jump(2, 2);
    co_await WaitForSeconds(1);
    magician->AutoDialogue(Translated(MagicianFollows));
    magician->Move(0, 0.75f);
}

// Moves the panel's scale at a steady rate in either direction. The rate has to be positive, or
// the loop does not end when from and to differ.
Routine ComicManager::ChangeZoom(float from, float to, float speed) {
    RectTransform* panel = dialoguePanel.Get();
    if (!panel) co_return;
    panel->localScale = Vector3(from, from, from);
    while (panel->localScale.y != to) {
        co_await NextFrame();
        const float most = speed * Time::deltaTime();
        const float left = to - panel->localScale.y;
        // The last step lands exactly on the target, which the exact float comparison in the loop
        // needs in order to end. At 0.5 a second, a frame of 0.1 s takes 2 to 1.95.
        const float scale = std::fabs(left) <= most ? to : panel->localScale.y + (left > 0 ? most : -most);
        panel->localScale = Vector3(scale, scale, scale);
    }
}

// Writes only currentUiPosition; the panel itself moves when Shake applies it in Update. While
// cameraChase is set, Shake overwrites this position.
Routine ComicManager::CameraMove(Vector2 from, Vector2 to, float speed) {
    currentUiPosition = from;
    while (currentUiPosition != to) {
        co_await NextFrame();
        const Vector2 left = to - currentUiPosition;
        const float distance = std::sqrt(left.x * left.x + left.y * left.y);
        const float step = speed * Time::deltaTime();
        // From (600, 0) toward the origin at 200 a second, a frame of 0.1 s makes a step of 20 and
        // gives (580, 0). A step that would reach or pass the goal is replaced by the goal, so the
        // comparison above can end the loop.
        currentUiPosition = step >= distance ? to : currentUiPosition + left * (step / distance);
    }
}

// Puppies that are not talking are passed over, as are entries whose object is gone.
void ComicManager::ForEachTalking(const std::function<void(IntroDialoguePuppy&)>& act) const {
    const IntroPuppyDictionary* puppies = dialoguePuppyDir.Get();
    if (!puppies) return;
    for (const auto& [name, entry] : puppies->puppies) {
        if (IntroDialoguePuppy* puppy = entry.Get(); puppy && puppy->isTalk()) act(*puppy);
    }
}

// Shake dereferences dialoguePanel without a check of its own, so this test has to stay before it.
void ComicManager::Update() {
    RectTransform* panel = dialoguePanel.Get();
    if (!panel || !panel->gameObject().activeInHierarchy()) return;
    Shake();
}

// Alternates between rest and shake, one branch a frame. The first rest lasts 2 s; then an
// intensity of 15 to 30 and a time of 0.1 to 0.4 s are drawn, the panel jitters until that time is
// used up, and a new rest of 2 to 5 s is drawn. The camera position is applied in both phases,
// since the panel is always placed relative to currentUiPosition.
void ComicManager::Shake() {
    RectTransform& panel = *dialoguePanel.Get();
    // Shifting the panel by the target's negated position brings the target to the middle: at
    // scale 1, a target at (300, 0) puts the panel at (-300, 0).
    if (const RectTransform* chase = cameraChase.Get()) currentUiPosition = -chase->anchoredPosition;
    const float dt = Time::deltaTime();
    if (waitTime > 0) {
        waitTime -= dt;
        // Differs while the camera moves and in the first frame after a shake. In the latter case
        // this puts the panel back to rest and clears the offset given to the open bubbles.
        if (panel.anchoredPosition != currentUiPosition) {
            panel.anchoredPosition = currentUiPosition;
            ForEachTalking([](IntroDialoguePuppy& puppy) { puppy.MoveSpeechBubble(Vector2()); });
        }
        return;
    }
    if (shakeTime > 0) {
        // The point lies within a circle of radius 1, so the panel strays at most shakeIntensity
        // units from its resting position.
        const Random::Point point = Random::InsideUnitCircle();
        const Vector2 offset(point.x * shakeIntensity, point.y * shakeIntensity);
        panel.anchoredPosition = currentUiPosition + offset;
        // The bubbles stay still on the screen while the scene shakes under them.
        ForEachTalking([offset](IntroDialoguePuppy& puppy) { puppy.MoveSpeechBubble(-offset); });
        shakeTime -= dt;
        return;
    }
    // shakeIntensity also marks the phase: zero means a rest has just ended and a shake is due,
    // above zero means a shake has just ended. It therefore has to be reset to 0 below, or no new
    // shake would be drawn.
    if (shakeIntensity <= 0) {
        shakeIntensity = Random::Range(15.0f, 30.0f);
        shakeTime = Random::Range(0.1f, 0.4f);
    } else {
        shakeIntensity = 0;
        waitTime = Random::Range(2.0f, 5.0f);
    }
}
