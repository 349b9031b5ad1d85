/*
 * Shows the review pop-up over the HUD, taps its two buttons in turn, and checks the save flag,
 * the pages opened and the closed state after each. State carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include "data/Data.h"
#include "data/ENV.h"
#include "engine/platform/WebPage.h"
#include "engine/ui/UiInput.h"
#include "social/ReviewPop.h"
#include "tests/ui/HudFixture.h"

namespace {
// The review prompt over the game scene's UI.
class ReviewPopTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        pop = registry->Get<ReviewPop>(ReviewPop::PopupName);
        ASSERT_NE(pop, nullptr);
        pop->Show(ReviewPop::SortOrder);
        Frames(1);
    }
    void TearDown() override {
        WebPage::ResetForTests();
        HudFixture::TearDown();
    }
    ReviewPop* pop = nullptr;
};

TEST_F(ReviewPopTest, RatingOpensTheStorePageMarksTheSaveAndCloses) {
    struct Case {
        const char* button;
        bool reviewed;
        std::size_t pages;
    };
    // Exit must come first: it expects an untouched flag and 0 pages, which would fail once the
    // review case had set the flag and opened its page.
    for (const Case& c : {Case{"exitButton", false, 0}, Case{"reviewButton", true, 1}}) {
        SCOPED_TRACE(c.button);
        pop->Show(ReviewPop::SortOrder);
        Frames(1);
        ASSERT_TRUE(UiInput::TapButton(std::string("reviewPanelBG/") + c.button));
        EXPECT_EQ(Data::pbData.newUserInfo.isReview, c.reviewed);
        EXPECT_EQ(WebPage::Opened().size(), c.pages);
        Seconds(1);
        EXPECT_EQ(pop->state, PopupState::Hide);
    }
    EXPECT_EQ(WebPage::Opened()[0], ReviewPop::StoreAddress());
    EXPECT_NE(WebPage::Opened()[0].find(ENV::now().validId), std::string::npos);
}
}  // namespace
