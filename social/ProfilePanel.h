#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "social/ProfilePuppyObject.h"
#include "social/ProfileUpgradeObject.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The player's profile: picture, level, nickname and experience, with the stat rows that spend the stat points,
// the stat reset, the choice of the picture among owned puppies, the nickname's creation or change, and a second
// view with the party and its combat numbers. The scene has one; the static calls act on it when it exists and
// count what they were asked, so callers without a scene stay testable.
class ProfilePanel final : public Popups {
public:
    static constexpr const char* Name = "profilePanel";
    static constexpr int SortOrder = 50;
    // Seconds after opening during which the close button is ignored, so the entry animation is not cut.
    static constexpr float OpenGuardSeconds = 0.7f;
    static constexpr float FirstEmphasisSeconds = 2.0f;
    static constexpr float EmphasisSeconds = 3.0f;
    static constexpr int ResetPrice = 5000;
    static constexpr int NicknameMission = 25;
    // Until this tutorial is cleared the nickname can only be created, and closing the creation moves the
    // tutorial on to its next step.
    static constexpr int NicknameTutorial = 55;
    static constexpr int AfterNicknameTutorialStep = 58;
    static constexpr int PartySlots = 3;
    static constexpr int DetailCount = 9;

    ObjectRef<GameObject> statPanel;
    ObjectRef<GameObject> detailPanel;
    ObjectRef<TextMeshPro_OutlineObject> viewButtonText;
    ObjectRef<GameObject> panelObject;
    ObjectRef<Image> profileFrame;
    ObjectRef<Image> profileImage;
    ObjectRef<TextMeshPro_OutlineObject> levelText;
    ObjectRef<TextMeshPro_OutlineObject> nicknameText;
    ObjectRef<Image> expGauge;
    ObjectRef<GameObject> changeNicknameButton;
    ObjectRef<GameObject> changeProfileButton;
    ObjectRef<GameObject> userButtons;
    // What the scripted tutorial points at: the user buttons and the first stat row.
    ObjectRef<GameObject> tutorialUserTarget;
    ObjectRef<GameObject> tutorialStatTarget;
    ObjectRef<TextMeshPro_OutlineObject> statPointText;
    std::vector<ObjectRef<Image>> puppyFrames;
    std::vector<ObjectRef<Image>> puppyImages;
    std::vector<ObjectRef<Image>> mateFrames;
    std::vector<ObjectRef<Image>> mateImages;
    // Attack damage, attack speed, critical damage, critical rate, life, move speed, cooldown, gold and
    // experience increase.
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> detailTexts;
    std::vector<ObjectRef<ProfileUpgradeObject>> upgradeObjects;
    // 0 the stat view, 1 the detail view.
    int currentMode = 0;
    // Seconds to the next emphasis of the stat-point text.
    float moveTextTime = FirstEmphasisSeconds;
    // Game time before which the close button is ignored.
    double animTime = 0.0;

    ObjectRef<GameObject> changeProfilePanel;
    ObjectRef<GameObject> profileCellParent;
    ObjectRef<GameObject> selectImage;
    // A list position in the puppy table, or a special profile index (10000 and above).
    int profileIndex = 0;
    std::vector<ObjectRef<ProfilePuppyObject>> profileCells;

    ObjectRef<GameObject> changeNicknamePanel;
    ObjectRef<RichText> changeNicknameInput;
    ObjectRef<GameObject> createNicknamePanel;
    ObjectRef<RichText> createNicknameInput;

    static inline int detailViews = 0;
    static inline int createNicknameCloses = 0;
    static inline int changeNicknameCloses = 0;
    static inline int refreshes = 0;
    static inline int statViews = 0;
    static inline int lastPictureChoice = -1;

    static void Template(GameObject& root);
    // The scene's pop-up, created by the registry on first use; nullptr without a registry.
    static ProfilePanel* inst();
    // The scene's pop-up when it was created already.
    static ProfilePanel* Existing();
    // Opens the pop-up at its sort order; with detail, on its detail view.
    static void Open(bool detail);

    // Picture, level, nickname and experience, then the stat view.
    static void InitProfilePanel();
    static void InitStatPanel();
    static void InitDetailPanel();
    // A picture cell was tapped: taken when owned.
    static void OnClickProfilePuppyObject(int index);
    // Hide the sub-panel and refresh; closing the creation also moves the tutorial on.
    static void OnClickCreateNicknamePanelCloseButton();
    static void OnClickChangeNicknamePanelCloseButton();

    void OnClickChangeViewPanel();
    void OnClickProfileButton() { Show(SortOrder); }
    void OnClickCloseButton();
    void OnClickResetButton();

    void OnClickChangeProfilePanelOpenButton();
    void MoveSelectImage();
    void OnClickChangeProfileButton();
    void OnClickChangeProfilePanelCloseButton();

    // The create sub-panel for the first random nickname (it begins with an underscore), else the change one.
    void OnClickChangeNicknamePanelOpenButton();
    void InitChangeNicknamePanel();
    void InitCreateNicknamePanel();
    void OnClickCreateNicknamePanelOpenButton() { InitCreateNicknamePanel(); }
    void OnClickChangeNicknameButton();
    void OnClickCreateNicknameButton();

    void OnClickConnectAccount();

    // Shown like any pop-up, but the back key checks isCanBack when pressed, not when the pop-up opened.
    void Show(int sortOrder) override;
    // Leaving with the creation open closes it first.
    void SetDefault() override;
    void OnEnable() override;
    void Update() override;

    static void ResetForTests() {
        detailViews = 0;
        createNicknameCloses = 0;
        changeNicknameCloses = 0;
        refreshes = 0;
        statViews = 0;
        lastPictureChoice = -1;
    }

private:
    void Refresh();
    void ShowStatView();
    void ShowDetailView();
    void ChoosePicture(int index);
    void ShowPicture(Image* frame, Image* picture) const;
    void AddBackKey();
};
