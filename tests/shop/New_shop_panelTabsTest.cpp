/*
 * Checks that a tab press changes nothing but the notice while the content is locked, and that it
 * switches the page once unlocked. The meat tab is chosen first, so there is a selection and a set
 * of pictures to keep. The fixture records CloseLine events in closedLines, and the chosen tab
 * must also survive closing and reopening the shop.
 */
#include <string>
#include <vector>

#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "shop/BoneShopPanel.h"
#include "tests/shop/ShopTabsFixture.h"

namespace {
class New_shop_panelTabsTest : public ShopTabsFixture {
protected:
    void SetUp() override {
        ShopTabsFixture::SetUp();
        UnlockLine::CloseLine.AddListener([this](UnlockContentType type) { closedLines.push_back(type); });
    }
    std::vector<std::string> TabPictures(const New_shop_panel& shop) const {
        std::vector<std::string> pictures;
        for (const ObjectRef<Image>& tab : shop.menu_image_list) pictures.push_back(tab->sprite);
        return pictures;
    }
    static std::vector<bool> PagesShown(const New_shop_panel& shop) {
        std::vector<bool> shown;
        for (const ObjectRef<GameObject>& page : shop.shop_panel_list) shown.push_back(page->activeSelf());
        return shown;
    }
    std::vector<UnlockContentType> closedLines;
};

TEST_F(New_shop_panelTabsTest, ALockedBoneTabKeepsTheTabAndItsPictures) {
    New_shop_panel& shop = OpenShop();
    shop.On_Click_menu(New_shop_panel::MeatMenu, true);
    const std::vector<std::string> pictures = TabPictures(shop);
    shop.On_Click_menu(New_shop_panel::BoneMenu, true);
    EXPECT_EQ(shop.current_menu_index, New_shop_panel::MeatMenu);
    EXPECT_EQ(TabPictures(shop), pictures);
    // The meat page is at position 3 and the bone page at position 2, so the refused press must
    // leave the last one showing.
    EXPECT_EQ(PagesShown(shop), (std::vector<bool>{false, false, false, true}));
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning and leaves the stage number open.
    EXPECT_EQ(root->simpleNoticeText->text.rfind("This content opens after STAGE ", 0), 0u)
        << root->simpleNoticeText->text;

    UnlockPop::UnlockForTests(UnlockContentType::Shop_Bone);
    shop.On_Click_menu(New_shop_panel::BoneMenu, true);
    EXPECT_EQ(shop.current_menu_index, New_shop_panel::BoneMenu);
    EXPECT_EQ(PagesShown(shop), (std::vector<bool>{false, false, true, false}));
    ASSERT_TRUE(shop.boneShopTab);
    EXPECT_TRUE(shop.boneShopTab->boneShopPanel->activeInHierarchy());
    EXPECT_EQ(closedLines.back(), UnlockContentType::Shop_Bone);
    // The shop reopens on the last tab.
    shop.Set_Visible_panel(0);
    shop.Set_Visible_panel(1);
    EXPECT_EQ(PagesShown(shop), (std::vector<bool>{false, false, true, false}));
}
}  // namespace
