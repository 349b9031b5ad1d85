/*
 * Tests the item information popup: which texts and icon it shows for a kind, when it refuses to
 * open, and how mail items, attendance rewards and shop goods map to kinds. A click on the
 * ItemInfoButton hands its kind, id and icon to the popup. Sheet kinds then take their texts from
 * ItemInfoData, unit kinds from the unit tables that SetUp fills. The sheet rows are static, so
 * tests that need other rows reset them first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/ItemInfoData.h"
#include "data/tables/SheetTable.h"
#include "tests/ui/GameUiFixture.h"
#include "tests/ui/RewardTestTables.h"
#include "ui/ItemInfoButton.h"
#include "ui/ItemInfoPop.h"

namespace {
// The game's own item information sheet, as the sheet store holds it (rows end with VT).
SheetTable ContentSheet() {
    // GAME_CONTENT_DIR comes from the build. A file that can't be opened raises nothing here; the
    // sheet text just stays empty and the kinds are then not found.
    std::ifstream file(std::string(GAME_CONTENT_DIR) + "/sheets/044.ItemInfo.tsv");
    std::stringstream text;
    text << file.rdbuf();
    // std::getline strips the line break, so every line gets a closing tab and the VT that ends a
    // row in the store's format.
    std::string sheet;
    std::string line;
    while (std::getline(text, line)) sheet += line + "\t\v";
    return SheetTable::FromText(ItemInfoData::ItemInfoSheet, sheet);
}

class ItemInfoPopTest : public GameUiFixture {
protected:
    // Loads the real sheet and the small unit tables, then builds a button by hand under the UI
    // root.
    void SetUp() override {
        GameUiFixture::SetUp();
        // Must come before Read. The first row of a kind wins, so rows left from an earlier test
        // would hide the ones read now.
        ItemInfoData::ResetForTests();
        ItemInfoData::Read(ContentSheet());
        FillRewardTestTables(store);
        pop = registry->Get<ItemInfoPop>("itemInfoPop");
        ASSERT_NE(pop, nullptr);
        GameObject& object = GameObject::Create("infoButton", &root->gameObject());
        button = &object.AddComponent<ItemInfoButton>();
        Image& iconImage = GameObject::Create("icon", &object).AddComponent<Image>();
        // A sprite name no table supplies, so finding it in the popup shows that the icon was
        // taken from the button.
        iconImage.sprite = "button_icon";
        button->icon = &iconImage;
    }

    void TearDown() override {
        GameUiFixture::TearDown();
        ItemInfoData::ResetForTests();
    }

    // Looks at the popup's state, which Hide has to change before the next click can prove
    // anything.
    bool Open() const { return pop->state == PopupState::Show; }
    std::string Title() const { return pop->title->text; }
    std::string Info() const { return pop->info->text; }

    DBManager store;
    ItemInfoPop* pop = nullptr;
    ItemInfoButton* button = nullptr;
};
}  // namespace

TEST_F(ItemInfoPopTest, EverySheetKindShowsItsSheetTextsAndTheButtonsIcon) {
    int kinds = 0;
    // Walks the enum by value, with BuffUnlimited as the upper end; a kind added after it would
    // not be visited unless this bound moves too.
    for (int value = 0; value <= static_cast<int>(ItemInfoType::BuffUnlimited); ++value) {
        const auto type = static_cast<ItemInfoType>(value);
        // Unit kinds and None have no sheet text and are left to the tests below.
        if (!ItemInfoData::IsSheetType(type)) continue;
        SCOPED_TRACE(ItemInfoTypeName(type));
        const ItemInfoData* row = ItemInfoData::Find(type);
        ASSERT_NE(row, nullptr) << "the sheet describes every kind";
        // The "7" is passed along to show that the button keeps the id text; the sheet texts don't
        // vary with it.
        button->Setup(type, "7");
        button->_OnClick();
        ASSERT_TRUE(Open());
        EXPECT_EQ(Title(), row->titleEn);
        EXPECT_EQ(Info(), row->infoEn);
        EXPECT_EQ(pop->icon->sprite, "button_icon");
        EXPECT_EQ(button->idxStr, "7");
        EXPECT_EQ(pop->setSortorder, 50);
        // Without this the popup would still be open from this kind, and the next Open check would
        // pass even if its click did nothing.
        pop->Hide();
        ++kinds;
    }
    // Guards the skip above: if a kind stopped counting as a sheet type, the loop would pass over
    // it silently and this total would drop.
    EXPECT_EQ(kinds, 28);
}

TEST_F(ItemInfoPopTest, UnitKindsTakeTheirTextsFromTheUnitTables) {
    // Weapon 10 has 10 in its second field and armor 11 has 0. That is the difference between the
    // bonus of 50.0 in the weapon text and the 0.0 in the armor text.
    Data::pbData.userWeaponList = {{1, 0, 0}, {10, 10, 0}};
    Data::pbData.userArmorList = {{1, 0, 0}, {11, 0, 0}};
    struct Case {
        ItemInfoType type;
        int id;
        const char* title;
        const char* info;
        const char* icon;
    };
    // Each equipment line reads total, then base plus level bonus: 150.0 is 100.0 + 50.0, and 7.0
    // is 2.0 + 5.0. A puppy brings its own picture, while the other kinds here keep the button's
    // icon.
    const Case cases[] = {
        {ItemInfoType::Puppy, 5, "Puppy 5", "About puppy 5", "puppy_1"},
        {ItemInfoType::Mate, 5, "Mate 5", "About mate 5", "button_icon"},
        {ItemInfoType::Skill, 300, "Skill 300", "About skill 300", "button_icon"},
        {ItemInfoType::Weapon, 10, "Bone Sword",
         "Attack Damage <color=#34BE8A>+ 150.0</color> (100.0 <color=#34BE8A>+ 50.0</color>)%\n"
         "Attack Damage <color=#34BE8A>+ 7.0</color> (2.0 <color=#34BE8A>+ 5.0</color>)%",
         "button_icon"},
        {ItemInfoType::Armor, 11, "Leather Vest",
         "Hp <color=#34BE8A>+ 100.0</color> (100.0 <color=#34BE8A>+ 0.0</color>)%\n"
         "Hp <color=#34BE8A>+ 2.0</color> (2.0 <color=#34BE8A>+ 0.0</color>)%",
         "button_icon"},
        // No owned record: level 0.
        {ItemInfoType::Accessory, 12, "Collar",
         "Critical Damage <color=#34BE8A>+ 100.0</color> (100.0 <color=#34BE8A>+ 0.0</color>)%\n"
         "Critical Damage <color=#34BE8A>+ 2.0</color> (2.0 <color=#34BE8A>+ 0.0</color>)%",
         "button_icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ItemInfoTypeName(c.type));
        // Kind and id are written straight into the button, without Setup, because units are found
        // by the number in idxInt.
        button->type = c.type;
        button->idxInt = c.id;
        button->_OnClick();
        ASSERT_TRUE(Open());
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(Info(), c.info);
        EXPECT_EQ(pop->icon->sprite, c.icon);
        pop->Hide();
    }
}

TEST_F(ItemInfoPopTest, NoneAndAUnitWithoutAnIdOpenNothing) {
    // None has nothing to show at all; Puppy and Weapon are valid kinds that fail because -1 is no
    // id.
    for (const ItemInfoType type : {ItemInfoType::None, ItemInfoType::Puppy, ItemInfoType::Weapon}) {
        SCOPED_TRACE(ItemInfoTypeName(type));
        button->type = type;
        button->idxInt = -1;
        button->_OnClick();
        EXPECT_FALSE(Open());
    }
    // Mail screens ask with -1, so a mail ticket's button names no kind.
    button->Setup(MailItem{13, 1, 0}, 0);
    // The loop left the button on Weapon, so None proves that Setup replaced the kind.
    EXPECT_EQ(button->type, ItemInfoType::None);
    button->_OnClick();
    EXPECT_FALSE(Open());
}

TEST_F(ItemInfoPopTest, TheFirstSheetRowOfAKindWins) {
    // The real sheet already holds a MineTicket row, which would win over both rows given here.
    ItemInfoData::ResetForTests();
    ItemInfoData::Read(SheetTable::FromText(
        ItemInfoData::ItemInfoSheet, "idx\tname\tinfo\t\vMineTicket\tFirst\tone\t\vMineTicket\tSecond\ttwo\t\v"));
    ASSERT_TRUE(pop->Setup(ItemInfoType::MineTicket, "", -1));
    EXPECT_EQ(Title(), "First");
    EXPECT_EQ(Info(), "one");
}

TEST_F(ItemInfoPopTest, AKindWithoutASheetRowIsAnError) {
    // Set before the call, because the missing row is reported as an error and this test wants
    // exactly one.
    expectErrors = true;
    ItemInfoData::ResetForTests();
    EXPECT_FALSE(pop->Setup(ItemInfoType::Bone, "", -1));
    EXPECT_FALSE(Open());
    ASSERT_EQ(errors.size(), 1u);
}

TEST_F(ItemInfoPopTest, MapsMailItemsAttendanceRewardsAndShopGoods) {
    using T = ItemInfoType;
    struct MailCase {
        int itemType, idx;
        T type;
    };
    // Types 6 and 13 cover several kinds and need idx to choose: 13 with 1 is a boss ticket, 13
    // with -1 is None. Gaps such as 6 with 1 or 4, and type 14, also give None. The other types
    // are asked with -1.
    const MailCase mails[] = {
        {0, -1, T::Bone},           {1, -1, T::Meat},          {2, -1, T::Puppy},
        {3, -1, T::Weapon},         {4, -1, T::Armor},         {5, -1, T::Accessory},
        {6, 0, T::PuppySummon},     {6, 1, T::None},           {6, 2, T::EquipSummon},
        {6, 3, T::SkillSummon},     {6, 4, T::None},           {7, -1, T::Skill},
        {8, -1, T::Mate},           {9, -1, T::DigCount},      {10, -1, T::ConcenTicket},
        {11, -1, T::RecruitTicket}, {12, -1, T::DrawTicket},   {13, 0, T::MineTicket},
        {13, 1, T::BossTicket},     {13, 2, T::MysteryTicket}, {13, 3, T::JailTicket},
        {13, -1, T::None},          {22, -1, T::LuckyBox},     {26, -1, T::SPuppyBox},
        {27, -1, T::RulletTicket},  {28, -1, T::RemoveAD},     {29, -1, T::BuffUnlimited},
        {14, -1, T::None},
    };
    // The MailItem has the same last two values in all rows, so the separate idx argument is what
    // decides.
    for (const MailCase& c : mails)
        EXPECT_EQ(ItemInfoPop::GetItemInfoType(MailItem{c.itemType, 1, 0}, c.idx), c.type)
            << c.itemType << " " << c.idx;

    // Attendance kinds have a numbering of their own: 9 is a puppy summon here but digging in the
    // mail list. Numbers without a kind, like 14 and -1, give None.
    const std::pair<int, T> attendance[] = {{0, T::MineTicket}, {9, T::PuppySummon}, {10, T::SPuppyRand},
                                            {13, T::Srand},     {14, T::None},       {-1, T::None}};
    for (const auto& [kind, type] : attendance) EXPECT_EQ(ItemInfoPop::GetMonthAttendItemInfoType(kind), type) << kind;

    struct GoodCase {
        T type;
        int itemType, itemIndex;
    };
    // This is the way back from kind to mail item, and not a full inverse. SPuppyRand, MeatPaid
    // and None have no mail type here and fall back to 0 with index -1, the same answer as Bone.
    // An index other than -1 appears for types 6 and 13, which need one.
    const GoodCase goods[] = {
        {T::MineTicket, 13, 0}, {T::JailTicket, 13, 3}, {T::BossTicket, 13, 1}, {T::MysteryTicket, 13, 2},
        {T::DigCount, 9, -1},   {T::SkillSummon, 6, 3}, {T::PuppySummon, 6, 0}, {T::EquipSummon, 6, 2},
        {T::Skill, 7, -1},      {T::Mate, 8, -1},       {T::Meat, 1, -1},       {T::BuffUnlimited, 29, -1},
        {T::Bone, 0, -1},       {T::SPuppyRand, 0, -1}, {T::MeatPaid, 0, -1},   {T::None, 0, -1},
    };
    for (const GoodCase& c : goods) {
        const MailItem item = ItemInfoPop::GetMailItem(c.type);
        EXPECT_EQ(item.itemType, c.itemType) << ItemInfoTypeName(c.type);
        EXPECT_EQ(item.itemIndex, c.itemIndex) << ItemInfoTypeName(c.type);
        EXPECT_EQ(item.itemCount, 1);
    }
}
