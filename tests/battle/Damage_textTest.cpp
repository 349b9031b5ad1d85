/*
 * Asks for damage numbers through the game root, finds the one that left the pool and checks its
 * colour, critical burst and place above the unit. Each number goes back to the pool before the
 * next case, so the pool count tells whether a request took one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Color.h"
#include "tests/battle/EnemyFixture.h"

namespace {
class Damage_textTest : public EnemyFixture {
protected:
    // The number just taken from the pool, or nullptr when none was.
    Damage_text* Taken(int waitingBefore) {
        // Exactly one number must have left the pool; otherwise the text search below could return
        // one that this request did not take.
        if (pools->damage.Count() != waitingBefore - 1) return nullptr;
        for (Damage_text* number : Object::FindObjectsOfType<Damage_text>()) {
            if (number->damageValueText && number->damageValueText->text == "1,234") return number;
        }
        return nullptr;
    }
};
}  // namespace

TEST_F(Damage_textTest, ColourAndBurstFollowWhoWasHitAndTheCritical) {
    struct Case {
        bool playerHit, critical;
        const char* color;
        bool burst;
    };
    // A critical hit decides the colour and the burst whoever was hit; the side matters only for
    // ordinary hits.
    const Case cases[] = {
        {true, false, Damage_text::PartyHitColor, false},
        {true, true, Damage_text::CriticalColor, true},
        {false, false, "#FFFFFF", false},
        {false, true, Damage_text::CriticalColor, true},
    };
    GameObject& unit = GameObject::Create("unit");
    unit.SetPosition({1.0f, 2.0f, 3.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playerHit ? "party" : "enemy") + (c.critical ? " critical" : ""));
        const int waiting = pools->damage.Count();
        root->Damage_text_init(unit, "1,234", c.critical, c.playerHit);
        Damage_text* number = Taken(waiting);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->damageValueText->color, *Color::Parse(c.color));
        EXPECT_EQ(number->particle->activeSelf(), c.burst);
        const Vector3 at = number->gameObject().position();
        EXPECT_LE(std::abs(at.x - 1.0f), 0.2f);
        // The unit stands at y = 2, so the number appears 0.5 to 1 above it, with up to 0.2 of
        // sideways scatter.
        EXPECT_GE(at.y, 2.5f);
        EXPECT_LE(at.y, 3.0f);
        pools->Enqueue_damage(number->gameObject());
        // The search goes by text, so a returned number that kept "1,234" could be mistaken for
        // the next case's.
        number->damageValueText->text.clear();
    }
    ConfigPop::config.lowspec = true;
    const int waiting = pools->damage.Count();
    root->Damage_text_init(unit, "1,234", true, false);
    EXPECT_EQ(pools->damage.Count(), waiting) << "low-spec mode shows no number";
}
