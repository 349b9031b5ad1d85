#pragma once
#include <string>
#include <vector>

#include "backend/PublicUserInfoData.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"

class Button;
class GameObject;
class Image;
class TextMeshPro_OutlineObject;

// A card of one player's public profile with the buttons of a mode; the boss dungeon's friend pick shows friends
// in view mode, whose button opens the friend's profile to pick from.
class FriendObject final : public UiBehaviour {
public:
    static constexpr int ViewMode = 4;

    PublicUserInfoData publicUserInfoData;
    ObjectRef<Image> profileImage;
    ObjectRef<Image> profileGradeImage;
    ObjectRef<TextMeshPro_OutlineObject> levelText;
    ObjectRef<TextMeshPro_OutlineObject> nicknameText;
    ObjectRef<TextMeshPro_OutlineObject> rankText;
    // The button panel of each mode, by mode; only the view mode has one.
    std::vector<ObjectRef<GameObject>> modeButtonPanelList;
    ObjectRef<Button> viewButton;
    ObjectRef<TextMeshPro_OutlineObject> viewButtonText;

    static void Template(GameObject& root);

    // Fills the card and shows only the button panel of the mode.
    void InitializeObject(int buttonPanelIndex, const PublicUserInfoData& data);
    static std::string GetFriendRank(int rank);
    // Opens the boss dungeon's friend profile on this player.
    void OnClickViewWithBossDungeon();
    // Opens the friend profile on this player.
    void OnClickView();

    // Wires the view button and the picture.
    void Start() override;
};
