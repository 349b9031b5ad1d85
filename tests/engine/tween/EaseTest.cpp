/*
 * Samples the easing curves against known values within a tolerance, then checks that the listed
 * curves start at 0 and end at 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

TEST(Ease, CurvesHaveTheirStandardValues) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // OutQuad is 1 - (1 - t)^2, so 0.25 gives 1 - 0.5625 = 0.4375. Rows with t outside 0 to 1 show
    // that t is clamped: unclamped, OutQuad at -1 would give -3.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InCirc, 0.5f, 0.1339746f},  {Ease::InCirc, 0.9f, 0.5641101f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::OutQuad, 0.25f, 0.4375f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBack, 0.2f, 0.7058022f}, {Ease::OutBack, 0.8f, 1.0464506f}, {Ease::OutQuad, -1.0f, 0.0f},
        {Ease::OutBack, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
    for (Ease ease : {Ease::Linear, Ease::InCirc, Ease::OutQuad, Ease::OutBack}) {
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
    }
}
