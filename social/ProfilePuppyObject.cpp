/*
 * Builds one picture cell, fills it for a given index and reports taps on it. Create makes the
 * widgets but picks no picture, so ChangePuppy must follow to set the sprites and match the cover
 * to ownership. The index kept by ChangePuppy is what InitObject tests and what a tap passes to
 * ProfilePanel.
 */
#include "social/ProfilePuppyObject.h"

#include <algorithm>
#include <string>

#include "data/DBManager.h"
#include "data/Data.h"
#include "growth/GrowthUi.h"
#include "social/ProfilePanel.h"

ProfilePuppyObject& ProfilePuppyObject::Create(GameObject& parent) {
    using namespace GrowthUi;
    GameObject& object = GameObject::Create("ProfilePuppyObject", &parent);
    ProfilePuppyObject& cell = object.AddComponent<ProfilePuppyObject>();
    Button& frame = TapButton("frameImage", object, "profileGradeSpriteList_0", "ProfilePuppyObject.frame",
                              On(cell, [](ProfilePuppyObject& live) { live.OnClickButton(); }));
    cell.frameImage = frame.gameObject().GetComponent<Image>();
    cell.puppyImage =
        &Picture("puppyImage", frame.gameObject(), "profilePuppySpriteList_0", "ProfilePuppyObject.picture", false);
    cell.lockCover =
        &Picture("lockCover", frame.gameObject(), "profile_lock", "ProfilePuppyObject.picture", false).gameObject();
    return cell;
}

std::string ProfilePuppyObject::FrameSprite(int index, bool convert) {
    const DBManager* store = DBManager::Instance();
    return store ? store->GetProfileGradeSprite(index, convert) : std::string();
}

std::string ProfilePuppyObject::PictureSprite(int index, bool convert) {
    const DBManager* store = DBManager::Instance();
    return store ? store->GetProfileSprite(index, convert) : std::string();
}

// Indices from 10000 up are looked up by value in sp_profile; lower ones are positions in the
// puppy list. With three records, 3 and -1 both give false, because the range tests run before the
// list is read.
bool ProfilePuppyObject::IsOwned(int index) {
    if (index >= SpecialIndex) {
        const std::vector<int32_t>& owned = Data::pbData.newUserInfo.sp_profile;
        return std::find(owned.begin(), owned.end(), index) != owned.end();
    }
    const auto& puppies = Data::pbData.userPuppyInfoList;
    return index >= 0 && static_cast<std::size_t>(index) < puppies.size() &&
           puppies[static_cast<std::size_t>(index)].level >= 1;
}

// The index is stored first because InitObject reads it to decide on the cover.
void ProfilePuppyObject::ChangePuppy(int index) {
    unitIndex = index;
    if (Image* frame = frameImage.Get()) frame->sprite = FrameSprite(index);
    if (Image* picture = puppyImage.Get()) picture->sprite = PictureSprite(index);
    InitObject();
}

// Reads ownership afresh at each call, so a cell already on screen needs another call once its
// picture is gained.
void ProfilePuppyObject::InitObject() {
    if (GameObject* cover = lockCover.Get()) cover->SetActive(!IsOwned(unitIndex));
}

// Passes the index on whether or not the picture is owned.
void ProfilePuppyObject::OnClickButton() {
    ProfilePanel::OnClickProfilePuppyObject(unitIndex);
}
