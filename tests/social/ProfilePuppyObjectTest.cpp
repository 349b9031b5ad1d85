/*
 * Checks a single portrait cell apart from the pop-up that normally holds it: which picture an
 * index selects, and whether the lock cover lies over it. Ownership comes from the shared player
 * data, by level for puppies and by a list of ids for special profiles. A click is observed
 * through the choice recorded on ProfilePanel.
 */
#include "data/DBManager.h"
#include "data/Data.h"
#include "social/ProfilePanel.h"
#include "social/ProfilePuppyObject.h"
#include "tests/ui/HudFixture.h"

namespace {
class ProfilePuppyObjectTest : public HudFixture {
protected:
    void TearDown() override {
        ProfilePanel::ResetForTests();
        HudFixture::TearDown();
    }
};

// Two puppies, the second owned, and the special profile 10000 owned only in the second round.
TEST_F(ProfilePuppyObjectTest, TheCoverShowsOnPicturesThePlayerDoesNotOwn) {
    Data::pbData.userPuppyInfoList.resize(2);
    Data::pbData.userPuppyInfoList[0].level = 0;
    Data::pbData.userPuppyInfoList[1].level = 3;
    Data::pbData.newUserInfo.sp_profile.clear();
    const DBManager pictures;
    struct Case {
        int index;
        bool covered;
        const char* picture;
    };
    // Index 2 lies beyond the two puppy records, so it is covered although its portrait exists.
    // Picture and ownership are thus looked up separately.
    const Case cases[] = {
        {0, true, "profilePuppySpriteList_0"},
        {1, false, "profilePuppySpriteList_1"},
        {2, true, "profilePuppySpriteList_2"},
        // No such portrait: the first.
        {-1, true, "profilePuppySpriteList_0"},
        {10000, true, "profilePuppySpriteListSpecial_0"},
    };
    GameObject& parent = GameObject::Create("cells");
    for (const Case& c : cases) {
        // A new cell for each case, so no cover or sprite is carried over from the one before.
        ProfilePuppyObject& cell = ProfilePuppyObject::Create(parent);
        cell.ChangePuppy(c.index);
        EXPECT_EQ(cell.UnitIndex(), c.index);
        EXPECT_EQ(cell.lockCover->activeSelf(), c.covered) << c.index;
        EXPECT_EQ(cell.puppyImage->sprite, c.picture) << c.index;
    }
    // The list holds the ids of owned special profiles. Adding 10000 is enough to uncover the cell
    // that was covered in the loop.
    Data::pbData.newUserInfo.sp_profile = {10000};
    ProfilePuppyObject& special = ProfilePuppyObject::Create(parent);
    special.ChangePuppy(10000);
    EXPECT_FALSE(special.lockCover->activeSelf());
    special.OnClickButton();
    EXPECT_EQ(ProfilePanel::lastPictureChoice, 10000);
}
}  // namespace
