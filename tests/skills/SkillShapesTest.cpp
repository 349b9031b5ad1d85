#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "skills/SkillShapes.h"

namespace {
class SkillShapesTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        handler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
    }
    void TearDown() override {
        Debug::RemoveHandler(handler);
        SkillShapes::ResetForTests();
    }

    int handler = 0;
    std::vector<std::string> errors;
};
}  // namespace

// Rows give their numbers; a missing key, a row of another length and a row that does not read all give the
// fallback with an error that names them, and the good rows still count.
TEST_F(SkillShapesTest, RowsReadAndEveryMissOrBadRowFallsBackWithAnError) {
    SkillShapes::SetTextForTests("# comment\nPress.hitBox\t2.5\t1\nPress.targets\t5\nBad.row\t1\tx\n");
    EXPECT_EQ(SkillShapes::Size("Press.hitBox"), Vector2(2.5f, 1.0f));
    EXPECT_EQ(SkillShapes::Count("Press.targets"), 5);
    EXPECT_TRUE(errors.size() == 1 && errors[0].find("line 4") != std::string::npos) << "the bad row at load";

    errors.clear();
    EXPECT_EQ(SkillShapes::Count("Press.hitBox", 7), 7) << "two numbers are not a count";
    EXPECT_EQ(SkillShapes::Number("Bad.row", 0.5f), 0.5f);
    EXPECT_EQ(SkillShapes::Size("Missing.box", {1, 2}), Vector2(1, 2));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[2].find("Missing.box"), std::string::npos);
}

// The built-in table reads without a refused row.
TEST_F(SkillShapesTest, TheBuiltInTableHasNoBadRow) {
    SkillShapes::ResetForTests();
    SkillShapes::Number("Any.key");
    ASSERT_EQ(errors.size(), 1u) << "only the miss of the key asked";
}
