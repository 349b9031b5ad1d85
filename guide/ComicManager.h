#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/NewUserStage.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "guide/IntroPuppyDictionary.h"

// The prologue a new player sees before the first game: the comic page by page with its caption, then the staged
// scene of five puppies over a shaking background, then a loading bar while "GameScene" loads behind it.
class ComicManager final : public Behaviour {
public:
    static constexpr const char* NextScene = "GameScene";
    // Caption of page i: this translation index plus i.
    static constexpr int CaptionIndex = 2298;
    // The bar shows full from this load progress, and the scene takes over this long after.
    static constexpr double LoadShownFull = 0.9;
    static constexpr double ActivateSeconds = 1.0;

    ObjectRef<Button> skipButton;
    ObjectRef<Image> loadingBar;
    ObjectRef<GameObject> loadingBarObject;
    std::vector<std::string> comic;
    ObjectRef<Image> comicImage;
    ObjectRef<RichText> comicText;
    int comic_index = 0;
    bool isloading = false;
    bool p_dialComplete = false;
    ObjectRef<RectTransform> dialoguePanel;
    ObjectRef<RectTransform> backgroundRect;
    ObjectRef<RectTransform> fireRect;
    ObjectRef<RectTransform> canvasRect;
    ObjectRef<GameObject> wayPointParent;
    ObjectRef<IntroPuppyDictionary> dialoguePuppyDir;
    float currentUiRatio = 1.0f;
    Vector2 currentUiPosition;
    // Optional: while set, the resting position follows it.
    ObjectRef<RectTransform> cameraChase;
    float shakeTime = 0.0f;
    float waitTime = 2.0f;
    float shakeIntensity = 0.0f;

    // The whole scene from the comic's content (ComicStage) on root.
    static void Template(GameObject& root);

    void Awake() override;
    void Start() override;
    void Update() override;

    void Comic_skip_button();
    Routine Load_scene();
    void _OnClickNext();
    void SkipTest();
    Routine PlayDialogue();
    Routine SubDialogue_Trio();
    Routine ChangeZoom(float from, float to, float speed);
    Routine CameraMove(Vector2 from, Vector2 to, float speed);

    // A finger's first touch beginning, or the primary button pressed, in this frame.
    static bool Tapped();

    // The backend's new-user funnel, which lies above this folder: the scene builder sets it. A stage logged
    // while it is unset is counted and warned of.
    static inline std::function<void(NewUserStage)> newUserLog;
    static inline int unloggedStages = 0;

private:
    void ShowPage();
    // The puppy talks: its next line, then a tap and 0.2 s before each further page or line, until its bubble
    // closes.
    Routine Talk(IntroDialoguePuppy* puppy);
    IntroDialoguePuppy* Puppy(const char* name) const;
    void FitScene();
    void Shake();
    void ForEachTalking(const std::function<void(IntroDialoguePuppy&)>& act) const;

    std::shared_ptr<AsyncOperation> load;
};
