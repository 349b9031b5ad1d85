/*
 * Checks single bone-shop offers: how a draw turns random fractions into a kind, a grade or amount
 * and a price, how an offer comes back from the save, and how a purchase pays and grants. Draw
 * tests script Random and mostly use a loose slot outside the panel, while purchase tests load a
 * chosen offer into a panel slot and confirm it in BoneBuyPop. For units the save holds a table id
 * and SummonIndex a list position, and LoadProductInfo turns the first into the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/random/Random.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "tests/shop/CurrencyShopFixture.h"

namespace {
class BoneShopProductSlotTest : public CurrencyShopFixture {
protected:
    BoneShopProductSlot& LooseSlot() { return BoneShopProductSlot::Create(GameObject::Create("slots"), 0); }
};

// r picks the kind, g the entry or grade, m the price factor; the unit, item and ticket kind come from the seed.
TEST_F(BoneShopProductSlotTest, DrawsByKindBandsEntriesAndTheTruncatedFactorPrice) {
    struct Case {
        const char* name;
        std::vector<float> values;  // r (again while it hits mates), g, m, each as a fraction of its range
        int kind, value;
        int64_t price;
        int summonIndex;  // -2: not checked
    };
    // Traced for the first case: r 75 lies in the mate band from 70 to 80, so the next value is
    // read as r again. 95 is past 90 and means a skill, g 50 is below 60 and gives grade 0, and m
    // 0 is the factor 0.5, so 25,000 becomes 12,500.
    const Case cases[] = {
        {"r 75 is the mate band and draws again; r 95 lies past the bands", {0.75f, 0.95f, 0.5f, 0.0f}, 5, 0, 12500, 0},
        {"factor 0.5 of 10,001", {0.55f, 0.1f, 0.0f}, 2, 0, 5000, 0},
        {"factor 2 of 10,001", {0.55f, 0.1f, 1.0f}, 2, 0, 20002, 0},
        {"g 95 on grade odds 60 and 30 takes grade index 2", {0.55f, 0.95f, 0.0f}, 2, 2, 90000, 2},
        {"g 60 on two tickets of 50 takes the second", {0.1f, 0.6f, 0.0f}, 0, 3, 20000, -2},
        {"mini-game tickets, second kind", {0.4f, 0.3f, 1.0f}, 1, 1, 24000, -1},
        {"r 85 is equipment", {0.85f, 0.1f, 0.0f}, 4, 0, 10000, 0},
    };
    // An odd first price makes the truncation visible: half of 10,001 is 5,000.5, which must
    // become 5,000.
    store->boneShopProbabilityInfo.puppyDefaultPriceList = {10001, 60000, 180000};
    // Its weight is never read: what lies past the equipment band is a skill all the same.
    store->boneShopProbabilityInfo.skillProbability = 0;
    // The grade bands end at 60, 90, 99 and 100, so g 95 falls into the third.
    SetOdds({60, 30, 9, 1, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoneShopProductSlot& slot = LooseSlot();
        // Scripted right before the draw, so that the first value read is r.
        Random::SetNextValuesForTests(c.values);
        slot.ChangeProduct();
        EXPECT_EQ(slot.ProductIndex, c.kind);
        EXPECT_EQ(slot.ProductValue, c.value);
        EXPECT_EQ(slot.ProductPrice, c.price);
        // The marker is -2 because -1 is a real result, the one mini-game tickets give.
        if (c.summonIndex != -2) {
            EXPECT_EQ(slot.SummonIndex, c.summonIndex);
        }
        EXPECT_EQ(Text(slot.priceText), Formatter::FormatNumber(c.price, "N0"));
        EXPECT_FALSE(slot.IsSoldOut);
    }
}

TEST_F(BoneShopProductSlotTest, TicketOffersAreNeverMateSummonTickets) {
    BoneShopProbabilityInfo& info = store->boneShopProbabilityInfo;
    // The ticket band now reaches 100, the top of r's range, so the weights behind it are never
    // reached.
    info.ticketProbability = 100;
    BoneShopProductSlot& slot = LooseSlot();
    std::set<int> kinds;
    for (int draw = 0; draw < 200; ++draw) {
        slot.ChangeProduct();
        ASSERT_EQ(slot.ProductIndex, BoneShopProductSlot::Ticket);
        kinds.insert(slot.SummonIndex);
    }
    // Kind 1, the mate ticket, must be missing, and the other three must all turn up, which 200
    // draws make practically certain.
    EXPECT_EQ(kinds, (std::set<int>{0, 2, 3}));
}

TEST_F(BoneShopProductSlotTest, ATableOfOnlyMatesKeepsThePreviousOfferInsteadOfHanging) {
    BoneShopProbabilityInfo& info = store->boneShopProbabilityInfo;
    info.ticketProbability = info.rambleTicketProbability = info.puppyProbability = 0;
    info.mateProbability = 100;
    BoneShopProductSlot& slot = LooseSlot();
    // The mate band fills the whole range, so drawing again cannot help and the draw has to give
    // up. The unusual price 777 shows that the earlier offer was left as it was.
    slot.LoadProductInfo(0, 3, 777, 2, EQUIPMENT_TYPE::NONE, true);
    slot.ChangeProduct();
    EXPECT_EQ(slot.ProductIndex, 0);
    EXPECT_EQ(slot.ProductPrice, 777);
}

// The save keeps table ids: the equipment offer comes back as the same item of the same type after a restart.
TEST_F(BoneShopProductSlotTest, ASavedEquipmentOfferRestoresTheSameItem) {
    SetOdds({0, 0, 100, 0, 0});
    BoneShopPanel& tab = BoneTab();
    user().diamond = 50;
    // Slot 0 is drawn first and uses up the three values: r 85 is equipment, g 50 falls into the
    // only grade with odds, and m 0 halves the price. The type still comes from the seed, so the
    // checks below allow for each one.
    Random::SetNextValuesForTests({0.85f, 0.5f, 0.0f});
    tab.ResetBoneShopProduct();
    const BoneShopProductSlot& drawn = BoneSlot(tab, 0);
    ASSERT_EQ(drawn.ProductIndex, BoneShopProductSlot::Equipment);
    ASSERT_EQ(drawn.SummonIndex, 1) << "weapon 205, armor and accessory 206 sit at list position 1";
    const int stored = user().boneShopSummonIndexList[0];
    // The save must hold the id and not the position 1, which would name another item when loaded
    // as an id.
    EXPECT_EQ(stored, drawn.EquipmentType == EQUIPMENT_TYPE::WEAPON ? 205 : 206);
    EXPECT_EQ(user().boneShopEquipmentTypeList[0], static_cast<int>(drawn.EquipmentType));

    // A second slot filled from the saved lists alone stands in for the restart.
    BoneShopProductSlot& restored = LooseSlot();
    restored.LoadProductInfo(user().boneShopProductIndexList[0], user().boneShopProductValueList[0],
                             user().boneShopProductPriceList[0], stored,
                             static_cast<EQUIPMENT_TYPE>(user().boneShopEquipmentTypeList[0]), false);
    EXPECT_EQ(restored.SummonIndex, drawn.SummonIndex);
    EXPECT_EQ(restored.EquipmentType, drawn.EquipmentType);
    EXPECT_EQ(restored.productImage->sprite, drawn.productImage->sprite);
}

class BoneShopBuyTest : public BoneShopProductSlotTest {};

TEST_F(BoneShopBuyTest, EachKindGrantsOnceForExactlyItsPrice) {
    struct Case {
        const char* name;
        int kind, value, storedId;
        EQUIPMENT_TYPE type;
        std::function<int()> granted;  // the save counter the offer raises
        int expected;                  // by how much
    };
    NewUserInfo& u = user();
    PublicData& save = Data::pbData;
    // For summon tickets the stored id is the ticket kind. Mini-game tickets ignore it and let the
    // value pick the game. For the rest it is a table id, so puppy 200 is found at list position 2
    // and weapon 205 at position 1.
    const Case cases[] = {
        {"3 equipment summon tickets", 0, 3, 2, EQUIPMENT_TYPE::NONE, [&] { return u.summonTicketList[2]; }, 3},
        {"10 concentration tickets", 1, 1, -1, EQUIPMENT_TYPE::NONE, [&] { return u.concenGameCount; }, 10},
        {"puppy 200, new", 2, 2, 200, EQUIPMENT_TYPE::NONE, [&] { return save.userPuppyInfoList[2].level; }, 1},
        {"weapon 205", 4, 2, 205, EQUIPMENT_TYPE::WEAPON, [&] { return save.userWeaponList[1].exp; }, 1},
        {"skill 1", 5, 2, 1, EQUIPMENT_TYPE::NONE, [&] { return save.userSkillDataList[1].stock; }, 1},
    };
    BoneShopPanel& tab = BoneTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoneShopProductSlot& slot = BoneSlot(tab, 3);
        slot.LoadProductInfo(c.kind, c.value, 4321, c.storedId, c.type, false);
        // The previous case sold this same slot, so the saved flag is cleared along with the
        // offer.
        u.boneShopSoldOutList[3] = false;
        // The bones equal the price, so a balance of 0 shows both that an exact amount is enough
        // and that it is taken once.
        u.gold = 4321;
        const int quests = dailyQuests->dailyUpdates;
        const int before = c.granted();
        slot.OnClickProduct();
        BoneBuyPop* pop = BoneBuyPop::Get();
        ASSERT_TRUE(Shown(pop));
        pop->_OnClickBuyButton();
        EXPECT_FALSE(Shown(pop));
        EXPECT_EQ(c.granted(), before + c.expected);
        EXPECT_EQ(u.gold, 0);
        EXPECT_TRUE(slot.IsSoldOut);
        EXPECT_TRUE(slot.soldoutImage->activeSelf());
        EXPECT_TRUE(u.boneShopSoldOutList[3]);
        EXPECT_EQ(dailyQuests->dailyUpdates, quests + 1);
        EXPECT_EQ(startMissions->lastIndex, 13);
        EXPECT_TRUE(Reward_instance_panel::Instance()->gameObject().activeSelf());

        // There are bones enough for a second purchase, so only the sold-out state can refuse it.
        u.gold = 10000;
        slot.OnClickProduct();
        EXPECT_EQ(ErrorMessage(), "Already bought this product");
        EXPECT_FALSE(Shown(pop));
        root->public_popup_panel->gameObject().SetActive(false);
    }
    EXPECT_EQ(Data::pbData.userPuppyInfoList[2].statPoint, 0) << "the new puppy's first stat point is spent";
    EXPECT_EQ(Data::pbData.userSkillDataList[1].isActivated, 1);
}

// The bones may be spent between the click and the confirmation: the buy checks the price again.
TEST_F(BoneShopBuyTest, TheBuyRechecksThePriceAndNeverLeavesNegativeBones) {
    BoneShopPanel& tab = BoneTab();
    BoneShopProductSlot& slot = BoneSlot(tab, 0);
    slot.LoadProductInfo(0, 3, 5000, 0, EQUIPMENT_TYPE::NONE, false);
    // One bone short, so the click itself must refuse and no popup may open.
    user().gold = 4999;
    slot.OnClickProduct();
    EXPECT_EQ(ErrorMessage(), "Need more bone");
    EXPECT_FALSE(Shown(BoneBuyPop::Get()));
    root->public_popup_panel->gameObject().SetActive(false);

    user().gold = 5000;
    slot.OnClickProduct();
    ASSERT_TRUE(Shown(BoneBuyPop::Get()));
    user().gold = 4000;
    BoneBuyPop::Get()->_OnClickBuyButton();
    EXPECT_EQ(ErrorMessage(), "Need more bone");
    EXPECT_EQ(user().gold, 4000);
    EXPECT_EQ(user().summonTicketList[0], 0);
    EXPECT_FALSE(slot.IsSoldOut);
}
}  // namespace
