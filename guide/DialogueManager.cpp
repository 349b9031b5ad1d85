/*
 * Runs the rescue talk between a puppy and a mate as an overlay that moves on with each tap.
 * ChangeSkel shows the overlay and loads both figures; StartDialogue then pauses the game and
 * shows one line. Each tap on the cover runs StartDialogue again through GameManager, until
 * ShowNextLine finds no more lines and Close hides the overlay and lifts the pause. The position
 * in the talk is kept in idx between taps.
 */
#include "guide/DialogueManager.h"

#include "battle/GameManager.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "guide/DialogueInfo.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PuppyFigure = "puppy";
constexpr const char* MateFigure = "mate";

// A speech box with its text, placed by its layout row.
RichText& AddBox(GameObject& root, const std::string& name, GameObject*& box) {
    Image& image = UiLayout::AddPlaced<Image>(root, name, "DialogueManager." + name);
    image.sprite = "speech_box";
    image.raycastTarget = false;
    box = &image.gameObject();
    RichText& text = GameObject::Create(name + "Text", box).AddComponent<RichText>();
    text.raycastTarget = false;
    UiLayout::Place(text.rectTransform(), "DialogueManager.boxText");
    box->SetActive(false);
    return text;
}

SkeletonAnimator& AddFigure(GameObject& root, const std::string& name) {
    GameObject& object = GameObject::Create(name, &root);
    UiLayout::Place(RectTransform::Of(object), "DialogueManager." + name);
    return object.AddComponent<SkeletonAnimator>();
}

// Gives null after logging which call found no overlay; the callers then leave their work out.
DialogueManager* Overlay(const char* call) {
    DialogueManager* manager = DialogueManager::inst();
    if (!manager) Debug::LogError(std::string("DialogueManager.") + call + ": the scene has no dialogue overlay");
    return manager;
}
}  // namespace

void DialogueManager::Template(GameObject& root) {
    // The whole overlay takes the touch, so nothing behind it is pressed while the talk lasts.
    Image& cover = root.AddComponent<Image>();
    cover.sprite = "dialogue_cover";
    cover.color.a = 0.0f;
    DialogueManager& manager = root.AddComponent<DialogueManager>();
    const ObjectRef<DialogueManager> self(&manager);
    root.AddComponent<Button>().onClick.AddListener([self] {
        if (DialogueManager* live = self.Get()) live->OnClickNextStep();
    });
    manager.puppySkel = &AddFigure(root, "puppyFigure");
    manager.mateSkel = &AddFigure(root, "mateFigure");
    // Each AddBox call overwrites box, so it has to be stored before the next call.
    GameObject* box = nullptr;
    manager.dialoguePuppyText = &AddBox(root, "dialoguePuppy", box);
    manager.dialoguePuppy = box;
    manager.dialogueMateText = &AddBox(root, "dialogueMate", box);
    manager.dialogueMate = box;
}

void DialogueManager::Awake() {
    DialogueInfo::ParseData();
    isInitialize = true;
}

void DialogueManager::LoadFigure(SkeletonAnimator* figure, const char* owner) {
    // A missing figure is passed over, and the talk can go on without it.
    if (!figure) return;
    figure->SetSkeletonData(owner);
    figure->skin = "default";
    figure->SetAnimation(0, "idle", true);
}

Routine DialogueManager::ChangeSkel() {
    if (DialogueManager* manager = Overlay("ChangeSkel")) {
        manager->gameObject().SetActive(true);
        // Every puppy and mate plays the clips of its kind; the pair's ids only pick whose talk it is.
        LoadFigure(manager->puppySkel.Get(), PuppyFigure);
        LoadFigure(manager->mateSkel.Get(), MateFigure);
    }
    co_await NextFrame();
}

// Both the opening and each later step of the talk. A mate without lines is paused and closed
// again within the same call, so the game does not stay paused.
Routine DialogueManager::StartDialogue() {
    DialogueManager* manager = Overlay("StartDialogue");
    if (!manager) co_return;
    // The overlay may be destroyed during the frame waited below, so it is looked up again before
    // texting is cleared.
    const ObjectRef<DialogueManager> self(manager);
    manager->texting = true;
    GameManager::ForcePause(true);
    if (!manager->ShowNextLine()) manager->Close();
    co_await NextFrame();
    if (DialogueManager* live = self.Get()) live->texting = false;
}

bool DialogueManager::ShowNextLine() {
    // Read here too: an overlay made before the tables were in has no lines yet.
    DialogueInfo::ParseData();
    const std::vector<DialogueInfo>& lines = DialogueInfo::Lines(mateidx);
    while (idx < static_cast<int>(lines.size())) {
        const DialogueInfo& line = lines[static_cast<std::size_t>(idx++)];
        const bool puppy = line.speech == "puppy";
        if (!puppy && line.speech != "mate") {
            Debug::LogWarning("DialogueManager: line " + line.idx + " has an unknown speaker \"" + line.speech +
                              "\" and is passed over");
            continue;
        }
        // One box is switched on and the other off on each line, so the last speaker's text does
        // not stay up.
        if (GameObject* box = dialoguePuppy.Get()) box->SetActive(puppy);
        if (GameObject* box = dialogueMate.Get()) box->SetActive(!puppy);
        if (RichText* text = (puppy ? dialoguePuppyText : dialogueMateText).Get())
            text->text = LanguageManager::TranslateSingleWord(line.scriptEn);
        return true;
    }
    return false;
}

void DialogueManager::Close() {
    gameObject().SetActive(false);
    // Rewound so that the next talk starts at its first line.
    idx = 0;
    GameManager::ForcePause(false);
}

void DialogueManager::OnClickNextStep() {
    if (GameManager* manager = GameManager::Instance()) {
        // GameManager runs the routine, not the overlay, because Close deactivates the overlay's
        // object in the middle of it.
        manager->StartCoroutine(StartDialogue());
    } else {
        Debug::LogError("DialogueManager.OnClickNextStep: no game manager runs the talk");
    }
}
