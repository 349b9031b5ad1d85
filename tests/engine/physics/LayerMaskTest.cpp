/*
 * Checks the layer table in both directions and the bit masks built from it. A layer number n
 * stands for bit 1 << n, and the mask tests rely on that for building and for reading. Refused
 * names show up in the warnings list that the fixture fills.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {
using LayerMaskTest = PhysicsFixture;

TEST_F(LayerMaskTest, NamesAndNumbersMatchBothWays) {
    struct Case {
        const char* name;
        int layer;
    };
    const Case cases[] = {{"Default", 0}, {"Player", 8},          {"Monster", 9},
                          {"Boss", 10},   {"PvpRivalTarget", 11}, {"Digging", 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name) << c.layer;
    }
    // Lookup is case-sensitive, and an unknown name gives -1. Layer 3 has no name and 40 lies past
    // the last bit, 31; both give an empty string.
    EXPECT_EQ(LayerMask::NameToLayer("monster"), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(LayerMaskTest, GetMaskJoinsTheNamedLayersAndSkipsUnknownNames) {
    EXPECT_EQ(LayerMask::GetMask("Monster"), 1 << 9);
    EXPECT_EQ(LayerMask::GetMask("Boss", "Monster"), (1 << 9) | (1 << 10));
    EXPECT_TRUE(warnings.empty());

    // The unknown name adds no bit, so the mask stays 512, and it costs one warning that quotes
    // the name.
    EXPECT_EQ(LayerMask::GetMask("Monster", "Monstr"), 1 << 9);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Monstr"), std::string::npos);
}

TEST_F(LayerMaskTest, ContainsReadsTheLayerBitAndRefusesLayersOutsideTheMask) {
    const int mask = LayerMask::GetMask("Player", "Digging");
    EXPECT_TRUE(LayerMask::Contains(mask, 8));
    EXPECT_TRUE(LayerMask::Contains(mask, 12));
    EXPECT_FALSE(LayerMask::Contains(mask, 9));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::Everything, 31));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::Everything, 32));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::Everything, -1));
}
}  // namespace
