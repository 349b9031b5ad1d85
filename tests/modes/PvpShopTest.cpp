/*
 * Exercises the PvP shop from its sheet tables to the player's save: rows become goods, cards
 * spend meat or starlight, and bought items are equipped for a match. The tests press the cards'
 * click handlers directly and then check the save, the popups and the match's item list. Tables,
 * the open tab and the failure handler are static, so tests that change the tab or the handler put
 * them back. The fixture builds the whole match scene because equipping writes into the PvP match
 * object.
 */
#include <gtest/gtest.h>

#include "data/tables/TableStep.h"
#include "modes/PvpEquipPop.h"
#include "modes/PvpItemList.h"
#include "modes/PvpItemShop.h"
#include "modes/PvpItemSlot.h"
#include "modes/PvpPossessionBuffSlot.h"
#include "modes/PvpSkillBuyPop.h"
#include "tests/modes/PvpFixture.h"
#include "ui/PopupRef.h"

namespace {
class PvpShopTest : public PvpFixture {
protected:
    void SetUp() override {
        PvpFixture::SetUp();
        BuildMatchScene();
    }
    // Finds the visible card for an item index, or null. Inactive cards are skipped because the
    // queue can hold cards that are not on show.
    static PvpItemList* ItemCard(PvpItemShop& shop, int idx) {
        for (const auto& card : shop.itemQueue)
            if (card && card->gameObject().activeSelf() && card->thisitem.idx == idx) return card.Get();
        return nullptr;
    }
};
}  // namespace

TEST_F(PvpShopTest, TablesKeepTheirFirstRowsAndSkipWhatIsNoGoods) {
    EXPECT_EQ(PvpItem::dic.size(), 4u);
    ASSERT_NE(PvpItem::Find(1000), nullptr);
    EXPECT_EQ(PvpItem::Find(1000)->cost, 80);
    // Cells end with a tab and rows with a vertical tab. The first data row repeats index 0 under
    // another name, and the second has an empty index cell, so neither may disturb the rows
    // already loaded.
    PvpItem::Read(SheetTable::FromText(PvpItem::SheetName,
                                       "idx\tname\tdescription\tcost\tspritename\t\v"
                                       "0\tCopy\tx\t1\ts\t\v\tnote\t\t\t\t\v"));
    EXPECT_EQ(PvpItem::Find(0)->name, "Wind Shield") << "the first row of an index wins";
    // Emptied first so that the size below counts just the rows of this sheet: PVPI_1 and PVPI_2
    // load, the note row does not.
    PvpShopGoods::dic.clear();
    PvpShopGoods::Read(SheetTable::FromText(PvpShopGoods::SheetName,
                                            "idx\titeminfoidx\tcount\tprice\t\v"
                                            "PVPI_1\tNone\t1\t5\t\v"
                                            "note\tMeat\t1\t5\t\v"
                                            "PVPI_2\tMeat\t50\t600\t\v"));
    EXPECT_EQ(PvpShopGoods::dic.size(), 2u) << "rows without PVPI are passed over";
    PvpItemShop* shop = PopupRef::inst()->Get<PvpItemShop>(PvpItemShop::PopupName);
    // The tab is chosen before Show because the shop opens on whatever this static holds; 1 is the
    // goods tab.
    PvpItemShop::onTabIndex = 1;
    shop->Show(50);
    int shown = 0;
    for (const auto& card : shop->itemlistQueue)
        if (card && card->gameObject().activeSelf()) ++shown;
    // Two rows are loaded, but PVPI_1 has None as its item, which leaves the PVPI_2 card alone.
    EXPECT_EQ(shown, 1) << "a None row is loaded but never shown";
    shop->Hide();
    shop->Show(50);
    EXPECT_TRUE(shop->tabContents[1]->activeSelf()) << "the shop reopens on the last tab";
    // The static outlives this test, so the first tab is restored for whichever test opens the
    // shop next.
    PvpItemShop::onTabIndex = 0;
}

TEST_F(PvpShopTest, AMissingSheetShowsTheRetryInsteadOfHanging) {
    std::string failed;
    TableStep::SetFailureHandler([&failed](const std::string& error, TableStep::Action) { failed = error; });
    bool continued = false;
    // Loading without the sheet must report through the handler and must not run the continuation,
    // since later steps would then work on an empty table.
    PvpItem::SetData([&continued] { continued = true; });
    EXPECT_FALSE(continued);
    EXPECT_NE(failed.find(PvpItem::SheetName), std::string::npos) << failed;
    // The handler captures the local string by reference, so it has to be removed before that
    // string goes out of scope.
    TableStep::SetFailureHandler({});
}

TEST_F(PvpShopTest, PaidMeatBuysAnItemAndTheSaveCountsIt) {
    auto& user = Data::pbData.newUserInfo;
    // With no free meat the whole price must come from the paid balance: 500 - 300 leaves 200,
    // which is below the price of a second one.
    user.diamond = 0;
    user.paidDiamond = 500;
    // Added before the shop is shown, so that showing it makes a card for the row.
    PvpItem::dic[7] = PvpItem{7, "Test Item", "", 300, "pvp_buff_0"};
    PvpItemShop* shop = PopupRef::inst()->Get<PvpItemShop>(PvpItemShop::PopupName);
    shop->Show(50);
    PvpItemList* card = ItemCard(*shop, 7);
    ASSERT_NE(card, nullptr);
    card->_OnClickSlot();
    PvpSkillBuyPop* ask = PopupRef::inst()->Get<PvpSkillBuyPop>(PvpSkillBuyPop::PopupName);
    EXPECT_EQ(ask->buyButtonImage->sprite, ask->BtnSpriteList[0]) << "500 paid meat affords it";
    card->_OnClickBuy();
    EXPECT_EQ(user.paidDiamond, 200);
    // Owned items are counted under the index written as a string, not as a number.
    EXPECT_EQ(user.pvpItemDict["7"], 1);
    card->_OnClickBuy();
    EXPECT_EQ(user.pvpItemDict["7"], 1) << "200 left is not enough";
    EXPECT_EQ(user.paidDiamond, 200);
    EXPECT_EQ(shop->meatText->text->text, "200");
}

TEST_F(PvpShopTest, StarlightBuysGoodsOnlyWhenEnough) {
    auto& user = Data::pbData.newUserInfo;
    user.starlight = 700;
    // A fresh save may have an empty ticket list, which counts as zero; the first buy has to make
    // place 0 exist, as it is read directly below.
    const int tickets = user.dungeonTicketList.empty() ? 0 : user.dungeonTicketList[0];
    PvpItemSlot& card = PvpItemSlot::Create(GameObject::Create("parent"));
    card.Setup(PvpShopGoods::dic.at("PVPI_001"));
    card._OnClickBuy();
    card._OnClickBuy();
    // 700 - 300 - 300 = 100, so the last press finds too little and must change neither the
    // starlight nor the tickets.
    EXPECT_EQ(user.starlight, 100) << "two at 300, the third refused";
    card._OnClickBuy();
    EXPECT_EQ(user.starlight, 100);
    EXPECT_EQ(user.dungeonTicketList[0], tickets + 2) << "each buy grants one gold dungeon ticket";
}

TEST_F(PvpShopTest, GoodsThatGrantNothingCostNoStarlight) {
    auto& user = Data::pbData.newUserInfo;
    user.starlight = 700;
    const int tickets = user.dungeonTicketList.empty() ? 0 : user.dungeonTicketList[0];
    // A copy, so setting the count to 0 leaves the shared table row as it was.
    PvpShopGoods goods = PvpShopGoods::dic.at("PVPI_001");
    goods.count = 0;
    PvpItemSlot& card = PvpItemSlot::Create(GameObject::Create("parent"));
    card.Setup(goods);
    card._OnClickBuy();
    // The price is affordable here, so what stops the charge is the empty grant rather than the
    // balance.
    EXPECT_EQ(user.starlight, 700);
    EXPECT_EQ(user.dungeonTicketList[0], tickets);
}

TEST_F(PvpShopTest, EquippingNeedsAnOwnedItemAndTogglesItsSlot) {
    auto& user = Data::pbData.newUserInfo;
    // Items 0 and 1 are buffs and 1001 is a debuff. Item 1000 is left out so that the first debuff
    // card stands for something not owned.
    user.pvpItemDict = {{"0", 1}, {"1", 2}, {"1001", 1}};
    PvpEquipPop* equip = PopupRef::inst()->Get<PvpEquipPop>(PvpEquipPop::PopupName);
    equip->Show(50);
    // Both helpers look the card up again at each call, so they stay right after the panel is
    // initialised anew between presses.
    auto buff = [&](int place) { return equip->buffObjectList[static_cast<std::size_t>(place)].Get(); };
    auto debuff = [&](int place) { return equip->debuffObjectList[static_cast<std::size_t>(place)].Get(); };
    ASSERT_EQ(buff(0)->itemIndex, 0);
    ASSERT_EQ(debuff(0)->itemIndex, 1000);
    debuff(0)->_OnClickSlot();
    // Place 0 holds the buff and place 1 the debuff, with -1 for empty.
    EXPECT_EQ(pvp->pvpItemIndexList, (std::vector<int>{-1, -1})) << "bone throw is not owned";
    buff(0)->_OnClickSlot();
    EXPECT_EQ(pvp->pvpItemIndexList[0], 0);
    EXPECT_TRUE(equip->itemEquipSlotList[0]->activeSelf()) << "the equip tab shows it";
    // The panel is refreshed before the next press so that its cards reflect what is now equipped.
    equip->InitializePossessionEquipPanel();
    buff(1)->_OnClickSlot();
    EXPECT_EQ(pvp->pvpItemIndexList[0], 1) << "a second buff replaces the first";
    equip->InitializePossessionEquipPanel();
    buff(1)->_OnClickSlot();
    EXPECT_EQ(pvp->pvpItemIndexList[0], -1) << "pressing the equipped one again unequips it";
    debuff(1)->_OnClickSlot();
    EXPECT_EQ(pvp->pvpItemIndexList[1], 1001);
    // The argument is the equip place, not the item index: 1 clears the debuff.
    equip->_OnClickUnequip(1);
    EXPECT_EQ(pvp->pvpItemIndexList[1], -1);
}
