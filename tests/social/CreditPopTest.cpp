/*
 * Presses the thank-you button in the credits and follows the reward through the player data, the
 * item log sent to the backend and the local save. The SpecialThanks flag ties these together: it
 * is set along with the payment and, once loaded again, keeps the button covered in a newly made
 * pop-up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "social/CreditPop.h"
#include "tests/backend/DevServerFixture.h"

namespace {
// The credits against the local backend: the thank-you pays and logs once per save.
class CreditPopTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        Data::allowSave = true;
        SignIn("credit-reader");
    }
    static CreditPop& Open() {
        CreditPop& pop = *GameObject::Instantiate(CreditPop::Template).GetComponent<CreditPop>();
        pop.Show(CreditPop::SortOrder);
        return pop;
    }
    std::vector<std::string> Gains() const {
        std::vector<std::string> gains;
        // The "data" field of each request holds a JSON array, and each record in it becomes "type
        // count route". A missing key turns into empty text or 0, so it fails the comparison
        // instead of throwing.
        for (const QuorServer::Form& form : Sent(QuorServer::getItemLog))
            for (const auto& [name, value] : form)
                if (name == "data")
                    for (const nlohmann::json& record : nlohmann::json::parse(value))
                        gains.push_back(record.value("itemtype", "") + " " + std::to_string(record.value("count", 0)) +
                                        " " + record.value("route", ""));
        return gains;
    }
};

TEST_F(CreditPopTest, TheThankYouPaysOnceAndStaysCoveredAfterARestart) {
    CreditPop& pop = Open();
    EXPECT_TRUE(pop.meatButton->interactable);
    EXPECT_FALSE(pop.meatCover->activeSelf());
    pop._OnClickThanks();
    // Called directly, this click gets past the disabled button, so the handler itself has to
    // refuse the second payment.
    pop._OnClickThanks();
    EXPECT_EQ(Data::pbData.newUserInfo.diamond, CreditPop::ThanksDiamonds);
    EXPECT_TRUE(Data::pbData.newUserInfo.SpecialThanks);
    EXPECT_FALSE(pop.meatButton->interactable);
    EXPECT_TRUE(pop.meatCover->activeSelf());
    // An empty processingList alone could also mean that the log hasn't been sent yet, hence the
    // second condition.
    ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty() && !Gains().empty(); }));
    EXPECT_EQ(Gains(), std::vector<std::string>{"Meat 500 Credit"});

    // A restart reads the save written at once.
    Data::LoadLocal();
    ASSERT_TRUE(Data::pbDataLocal);
    Data::pbData = *Data::pbDataLocal;
    EXPECT_TRUE(Data::pbData.newUserInfo.SpecialThanks);
    CreditPop& again = Open();
    EXPECT_FALSE(again.meatButton->interactable);
    EXPECT_TRUE(again.meatCover->activeSelf());
}
}  // namespace
