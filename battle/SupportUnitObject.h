#pragma once
#include <optional>
#include <string>

#include "backend/PublicUserInfoData.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

// One card of the boss dungeon's entry panel: a party slot (puppy and mate with their levels), the player's own
// or a friend's, from which the player may borrow the friend's puppy as the support unit.
class SupportUnitObject final : public UiBehaviour {
public:
    static constexpr const char* InUseMessage = "The dog is currently in use.";
    static constexpr const char* InUseTitle = "Notice";

    std::optional<PublicUserInfoData> publicUserInfo;
    int32_t index = 0;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<TextMeshPro_OutlineObject> puppyLevelText;
    ObjectRef<TextMeshPro_OutlineObject> mateLevelText;
    ObjectRef<Image> puppyImage;
    ObjectRef<Image> mateImage;
    ObjectRef<Button> selectButton;
    ObjectRef<Button> selectRevokeButton;
    std::string emptySprite = "empty_slot";

    static void Template(GameObject& root);

    // A friend's slot; without data the slot shows empty.
    void InitializeObject(std::optional<PublicUserInfoData> publicUserInfoData);
    // The player's own slot, by list positions (negative: empty).
    void InitializeObjectWitMyData(int puppyIndex, int puppyLevel, int mateIndex, int mateLevel);
    void OnClickSelect();
    void OnClickRevokeSelect();
    // The friend's puppy here is the player's main or first sub puppy (the friend replaces the third).
    bool IsDuplicatedPuppy() const;

    void Start() override;

private:
    bool wired = false;
};
