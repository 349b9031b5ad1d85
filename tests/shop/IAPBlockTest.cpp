/*
 * Checks how a list of records controls the store buttons. QuorShopPackage::SetData parses the
 * list and IAPBlock applies it to its button: it shows or hides the card, and it swaps the
 * button's productId for blockId when the product is not on sale. The list is set before Make,
 * whose frames let the block apply it, and a later list takes effect through Refresh.
 */
#include <string>

#include "data/ServerSetting.h"
#include "engine/platform/Store.h"
#include "shop/IAPBlock.h"
#include "shop/IAPButton.h"
#include "shop/QuorShopPackage.h"
#include "tests/shop/ShopTabsFixture.h"

namespace {
// A catalog of two products; each switch sits on a store button with a card to show or hide.
class IAPBlockTest : public ShopTabsFixture {
protected:
    void SetUp() override {
        ShopTabsFixture::SetUp();
        IAPBlock::ResetForTests();
        Store::SetCatalogForTests(R"({"products":[
            {"id":"package.2","storeIDs":[{"store":"AppleAppStore","id":"a"},{"store":"GooglePlay","id":"b"}]},
            {"id":"package.3","storeIDs":[{"store":"GooglePlay","id":"c"}]}]})");
    }
    void TearDown() override {
        IAPBlock::ResetForTests();
        ShopTabsFixture::TearDown();
    }

    struct Switch {
        GameObject* card;
        IAPButton* store;
    };
    Switch Make(const std::string& productId) {
        GameObject& card = GameObject::Create("card_" + productId);
        GameObject& button = GameObject::Create("buy", &card);
        button.AddComponent<Button>();
        IAPButton& store = button.AddComponent<IAPButton>();
        store.productId = productId;
        IAPBlock& block = button.AddComponent<IAPBlock>();
        block.packageObject = &card;
        // The product id and the card are filled in before these frames run, since the block needs
        // both.
        Step(2);
        return {&card, &store};
    }
};

TEST_F(IAPBlockTest, TheListShowsHidesOpensAndBlocksEachButton) {
    // The flags are text in either letter case. The second record repeats the android id with both
    // flags reversed, so if it won, the card would be hidden.
    QuorShopPackage::SetData(R"([{"ios":"a","android":"b","show":"true","sale":"FALSE"},
                                 {"ios":"x","android":"b","show":"false","sale":"true"}])");
    EXPECT_TRUE(QuorShopPackage::dic.at("b").show) << "the first record wins a shared id";
    EXPECT_EQ(QuorShopPackage::GetStoreName("package.2"), "a");
    EXPECT_EQ(QuorShopPackage::GetStoreName("package.9"), "");
    const Switch listed = Make("package.2");
    const Switch unlisted = Make("package.3");
    EXPECT_TRUE(listed.card->activeSelf());
    EXPECT_EQ(listed.store->productId, IAPBlock::blockId);
    EXPECT_FALSE(unlisted.card->activeSelf()) << "a product the list does not name hides its card";
    EXPECT_EQ(unlisted.store->productId, "package.3") << "and stays purchasable";

    // The list changes and the socket's refresh re-applies it.
    QuorShopPackage::SetData(R"([{"ios":"a","android":"b","show":"true","sale":"true"}])");
    IAPBlock::Refresh.Invoke();
    // The real id returns although blockId had replaced it, so a block must remember the id it
    // started with.
    EXPECT_EQ(listed.store->productId, "package.2");
}

TEST_F(IAPBlockTest, ABlockedButtonSaysSoWhenTapped) {
    QuorShopPackage::SetData(R"([{"ios":"a","android":"b","show":"true","sale":"false"}])");
    Make("package.2");
    ASSERT_TRUE(UiInput::TapButton("card_package.2/buy"));
    EXPECT_EQ(root->simpleNoticeText->text, "It is not available for purchase now.");
}
}  // namespace
