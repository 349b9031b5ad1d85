/*
 * Checks how a mail attachment becomes a picture name and a reward display record. The fixture
 * fills a DBManager with a few rows, and the lookups, which are handed just the item, have to find
 * its picture number and grade there. One test runs a table of single items through GetItemSprite
 * and MakeItemObject, the other gives whole mails to the GetItemSprite that also takes a position
 * and a flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "social/MailList.h"

namespace {
// A store whose rows sit away from their ids, so a picture or grade read at the id instead of the row shows.
class MailListTest : public testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<DBManager>();
        // Rows 0 to 2 hold ids 100 to 102 with grades 1 to 3, so an item with index 102 must give
        // puppy_2, numbered by row, and grade 3.
        for (int i = 0; i < 3; ++i) {
            NewPuppyInfo puppy(100 + i, i);
            puppy.gradeIndex = i + 1;
            store->puppyInfoList.push_back(puppy);
        }
        WeaponData weapon;
        weapon.index = 501;
        weapon.gradeIndex = 3;
        // The default weapon takes row 0, which puts 501 in row 1 and makes its picture weapon_1.
        // The armor below has no such filler and gives armor_0.
        store->weaponList = {WeaponData{}, weapon};
        ArmorData armor;
        armor.index = 601;
        armor.gradeIndex = 2;
        store->armorList = {armor};
        SkillData skill;
        skill.index = 301;
        skill.gradeIndex = 4;
        store->skillDataList = {SkillData{}, SkillData{}, skill};
        MateData mate;
        mate.index = 701;
        mate.gradeIndex = 2;
        store->mateDataList = {mate};
    }
    std::unique_ptr<DBManager> store;
};

TEST_F(MailListTest, EachCodeHasItsPictureAndDisplayItem) {
    struct Case {
        MailItem item;
        std::string picture;
        int32_t type, equipmentType, grade, index;
        std::optional<std::string> sprite;
    };
    // An item reads kind, count, index. The display kind can differ from the mail's: 3 and 4 both
    // become 4 and are told apart by equipmentType 0 and 1, 7 becomes 5, 8 becomes 3, and 9 and 12
    // share 10 with index 0 and 3. Kind 17 keeps its number and index but has no picture of its
    // own.
    const Case cases[] = {
        {{0, 500, 0}, "goods_0", 0, -1, 0, 0, std::nullopt},
        {{1, 30, 0}, "goods_1", 1, -1, 0, 0, std::nullopt},
        {{2, 1, 102}, "puppy_2", 2, -1, 3, 102, std::nullopt},
        {{3, 1, 501}, "weapon_1", 4, 0, 3, 501, std::nullopt},
        {{4, 1, 601}, "armor_0", 4, 1, 2, 601, std::nullopt},
        {{6, 10, 2}, "summon_ticket_2", 6, -1, 0, 2, std::nullopt},
        {{7, 1, 301}, "skill_2", 5, -1, 4, 301, std::nullopt},
        {{8, 1, 701}, "mate_0", 3, -1, 2, 701, std::nullopt},
        {{9, 5, 0}, "goods_2", 10, -1, 0, 0, std::nullopt},
        {{12, 5, 0}, "goods_5", 10, -1, 0, 3, std::nullopt},
        {{13, 4, 3}, "dungeon_ticket_3", 8, 3, 0, 3, std::nullopt},
        {{22, 2, 0}, "lucky_box", 22, -1, 0, 0, "lucky_box"},
        {{27, 2, 0}, "roulette_ticket", 27, -1, 0, 0, "roulette_ticket"},
        {{28, 1, 0}, "goods_6", 28, -1, 0, 0, "goods_6"},
        {{29, 1, 0}, "goods_7", 29, -1, 0, 0, "goods_7"},
        {{17, 3, 9}, MailList::EmptySprite, 17, -1, 0, 9, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.itemType);
        EXPECT_EQ(MailList::GetItemSprite(c.item), c.picture);
        const ItemObjectInfo info = MailList::MakeItemObject(c.item);
        EXPECT_EQ(info.itemType, c.type);
        EXPECT_EQ(info.equipmentType, c.equipmentType);
        EXPECT_EQ(info.gradeIndex, c.grade);
        EXPECT_EQ(info.itemIndex, c.index);
        EXPECT_EQ(info.value, c.item.itemCount);
        // In this table kinds 22, 27, 28 and 29 carry a sprite in the record; for the others it
        // has to stay unset, not merely empty.
        EXPECT_EQ(info.sprite, c.sprite);
        EXPECT_EQ(MailList::MakeItemObject(c.item, "given").sprite, "given") << "the given picture always wins";
    }
}

TEST_F(MailListTest, AMailShowsTheGiftForSeveralAttachmentsUnlessEachIsDrawn) {
    MailData mail;
    // The number is the attachment's position, and the flag asks for that attachment's own
    // picture. Position 2 is one past the end here and must give the empty picture.
    mail.items = {{1, 100, 0}, {6, 10, 3}};
    EXPECT_EQ(MailList::GetItemSprite(mail, 0, false), MailList::GiftSprite);
    EXPECT_EQ(MailList::GetItemSprite(mail, 0, true), "goods_1");
    EXPECT_EQ(MailList::GetItemSprite(mail, 1, true), "summon_ticket_3") << "the ticket's own kind";
    EXPECT_EQ(MailList::GetItemSprite(mail, 2, true), MailList::EmptySprite);
    mail.items = {{40, 1, 0}};
    EXPECT_EQ(MailList::GetItemSprite(mail, 0, false), MailList::GiftSprite) << "an unknown code by mail";
    mail.items.clear();
    EXPECT_EQ(MailList::GetItemSprite(mail, 0, false), MailList::EmptySprite);
}
}  // namespace
