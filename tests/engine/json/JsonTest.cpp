/*
 * Turns records into JSON text and back through ToJson and FromJson, and pins down the exact text,
 * the defaults kept and the error messages. A record lists its members once in a Visit template,
 * and both directions walk that list, so Sample and Part here serve as the description under test.
 * SampleJson is the text of a default Sample and must change in step with its members. Read
 * expects success and ReadError expects failure; both start from a fresh Sample, so whatever the
 * text leaves out shows the constructor's values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace {

// Travels as its number: None is written as -1, and the name "Armor" in the text is refused.
enum class Slot { None = -1, Weapon = 0, Armor = 1 };

// Stays an aggregate so that Part{3, {1, 2}} works; declaring a constructor would break those
// initializers. The default level of 1 lets tests tell a newly made Part from one that was already
// there.
struct Part {
    int32_t level = 1;
    std::vector<int32_t> marks;

    // The order of these calls is the order of the keys in the written text. Reading goes by name,
    // so the text may give them in another order.
    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("marks", marks);
    }
};

// One member of every supported kind, with defaults that differ from a zeroed record.
struct Sample {
    // With these defaults the computed "Total" is 30 + 70 = 100.
    int64_t paid = 30;
    int64_t free = 70;
    int32_t count = 7;
    int64_t big = 9007199254740993;  // not representable as a double
    // Must be written as 0.1; widened to a double first, it would come out as 0.10000000149011612.
    float rate = 0.1f;
    // Keeps its ".0" in the text, which marks it as a fraction, while huge below shows the switch
    // to an exponent.
    double ratio = 1.0;
    double huge = 1e20;
    bool flag = true;
    // Mixes characters that need an escape (quote, backslash, newline, tab, \x01) with ones that
    // don't (the slash and é). The space after \x01 also ends the hex escape, which would
    // otherwise run on into any hex digits that follow.
    std::string name = "a\"b\\c/d\n\t\x01 é";
    std::optional<std::string> nick;
    Slot slot = Slot::None;
    // Month and day differ, so the text "03/09/2024 07:05:30" shows that the month comes first and
    // that single digits are padded.
    DateTime when = DateTime(2024, 3, 9, 7, 5, 30);
    Part part;
    // Makes Sample move-only, so tests build changed samples in place and helpers return them by
    // move.
    std::unique_ptr<Part> spare;
    std::optional<Part> extra = Part{2, {5}};
    std::vector<float> floats = {1.0f, 0.3f, 16777216.0f};
    std::vector<double> doubles = {0.5, -0.0, 1e-7};
    std::vector<Part> parts = {Part{3, {1, 2}}};
    // A std::map sorts its keys, so "a" is written before "b" despite the order given here. The
    // ordered_map in seen keeps z before y.
    std::map<std::string, int32_t> counts = {{"b", 2}, {"a", 1}};
    std::map<std::string, std::vector<int64_t>> lists = {{"x", {1}}};
    nlohmann::ordered_map<std::string, bool> seen = {{"z", true}, {"y", false}};

    template <class V>
    void Visit(V& v) {
        // Takes a computed value instead of a member: it is written like the others, but on
        // reading its entry in the text is dropped.
        v.ReadOnly("Total", paid + free);
        v("paid", paid);
        v("free", free);
        v("count", count);
        v("big", big);
        v("rate", rate);
        v("ratio", ratio);
        v("huge", huge);
        v("flag", flag);
        v("name", name);
        v("nick", nick);
        v("slot", slot);
        v("when", when);
        v("part", part);
        v("spare", spare);
        v("extra", extra);
        v("floats", floats);
        v("doubles", doubles);
        v("parts", parts);
        v("counts", counts);
        v("lists", lists);
        v("seen", seen);
    }
};

const std::string SampleJson =
    R"({"Total":100,"paid":30,"free":70,"count":7,"big":9007199254740993,"rate":0.1,"ratio":1.0,"huge":1e+20,)"
    R"("flag":true,"name":"a\"b\\c/d\n\t\u0001 é","nick":null,"slot":-1,"when":"03/09/2024 07:05:30",)"
    R"("part":{"level":1,"marks":[]},"spare":null,"extra":{"level":2,"marks":[5]},)"
    R"("floats":[1.0,0.3,16777216.0],"doubles":[0.5,-0.0,1e-07],"parts":[{"level":3,"marks":[1,2]}],)"
    R"("counts":{"a":1,"b":2},"lists":{"x":[1]},"seen":{"z":true,"y":false}})";

// Records a failed read without stopping, so the caller still gets a Sample, then holding its
// defaults.
Sample Read(const std::string& text) {
    Sample sample;
    std::string error;
    EXPECT_TRUE(FromJson(text, sample, &error)) << text << "\n" << error;
    return sample;
}

// Hands back the message so that callers can compare it whole, including the path to the offending
// value.
std::string ReadError(const std::string& text) {
    Sample sample;
    std::string error;
    EXPECT_FALSE(FromJson(text, sample, &error)) << text;
    return error;
}

}  // namespace

TEST(Json, WritesEveryMemberKindInTheSaveForm) {
    EXPECT_EQ(ToJson(Sample{}), SampleJson);
}

// Sample has no equality operator, so the two texts are compared first. The direct checks after
// that catch a value that was written wrongly and then read back to the same wrong text.
TEST(Json, RoundTripsEveryMemberKind) {
    Sample changed;
    changed.paid = -1;
    changed.big = std::numeric_limits<int64_t>::min();
    changed.rate = 7.038531e-26f;
    // Gives 0.30000000000000004, which needs all 17 digits to come back as the same double.
    changed.ratio = 0.1 + 0.2;
    changed.nick = "";
    changed.slot = Slot::Armor;
    // Year 1 checks that the year is padded to four digits.
    changed.when = DateTime(1, 1, 1);
    changed.spare = std::make_unique<Part>(Part{4, {}});
    changed.extra.reset();
    changed.floats = {std::numeric_limits<float>::max(), -0.0f};
    changed.counts = {{"", 0}, {"키", -3}};
    changed.seen = {{"b", false}, {"a", true}};
    const std::string text = ToJson(changed);

    const Sample back = Read(text);
    EXPECT_EQ(ToJson(back), text);
    EXPECT_EQ(back.big, changed.big);
    EXPECT_EQ(back.rate, changed.rate);
    EXPECT_EQ(back.ratio, changed.ratio);
    // Comparing an optional with a plain value is false when the optional is empty, so this also
    // proves that nick came back holding a string.
    EXPECT_EQ(back.nick, "");
    EXPECT_EQ(back.when, DateTime(1, 1, 1));
    ASSERT_TRUE(back.spare);
    EXPECT_EQ(back.spare->level, 4);
    EXPECT_FALSE(back.extra);
    EXPECT_NE(text.find(R"("when":"01/01/0001 00:00:00")"), std::string::npos);
    EXPECT_NE(text.find(R"("seen":{"b":false,"a":true})"), std::string::npos);
}

// JSON has no literal for these values, so a float or double member uses the strings "NaN",
// "Infinity" and "-Infinity". That doesn't open the member to other strings: "1.0" is refused in
// the mismatch test below.
TEST(Json, NonFiniteNumbersTravelAsText) {
    Sample sample;
    sample.ratio = std::nan("");
    sample.huge = -std::numeric_limits<double>::infinity();
    sample.rate = std::numeric_limits<float>::infinity();
    const std::string text = ToJson(sample);
    EXPECT_NE(text.find(R"("rate":"Infinity","ratio":"NaN","huge":"-Infinity")"), std::string::npos);

    const Sample back = Read(text);
    // NaN is unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(back.ratio));
    EXPECT_EQ(back.huge, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(back.rate, std::numeric_limits<float>::infinity());
}

TEST(Json, MembersMissingFromTheTextKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    const Sample read = Read(R"({"unknown":{"deep":[1,{"x":null}]},"count":3,"Other":"x"})");
    EXPECT_EQ(read.count, 3);
    // Comparing the whole text shows that no other member moved; the lambda runs at once to build
    // the expected Sample.
    EXPECT_EQ(ToJson(read), ToJson([] {
                  Sample expected;
                  expected.count = 3;
                  return expected;
              }()));
}

// Nothing is merged: the default element with level 3 and marks 1, 2 is gone, as are the counts
// "a" and "b".
TEST(Json, AListOrMapFoundReplacesTheDefaultWhole) {
    const Sample read = Read(R"({"parts":[{"marks":[9]},{}],"counts":{"c":3},"floats":[],"lists":{}})");
    ASSERT_EQ(read.parts.size(), 2u);
    EXPECT_EQ(read.parts[0].level, 1);  // a new element starts from its constructor
    EXPECT_EQ(read.parts[0].marks, std::vector<int32_t>{9});
    EXPECT_EQ(read.counts, (std::map<std::string, int32_t>{{"c", 3}}));
    EXPECT_TRUE(read.floats.empty());
    EXPECT_TRUE(read.lists.empty());
}

TEST(Json, ANestedRecordFoundKeepsTheMembersItLacks) {
    // The parent's constructor gave extra the level 2, which its own constructor would not.
    const Sample read = Read(R"({"extra":{"marks":[4]},"spare":{"marks":[6]}})");
    ASSERT_TRUE(read.extra);
    EXPECT_EQ(read.extra->level, 2);
    EXPECT_EQ(read.extra->marks, std::vector<int32_t>{4});
    // spare is null by default, so reading an object has to create a Part, which starts at level
    // 1.
    ASSERT_TRUE(read.spare);
    EXPECT_EQ(read.spare->level, 1);
}

TEST(Json, AReadOnlyPropertyIsDropped) {
    const Sample read = Read(R"({"Total":5,"paid":1})");
    EXPECT_EQ(read.paid, 1);
    EXPECT_EQ(read.free, 70);
    // The total is worked out again from the members as 1 + 70 = 71, not taken from the 5 in the
    // text. The first 11 characters end just after that number.
    EXPECT_EQ(ToJson(read).substr(0, 11), R"({"Total":71)");
    // The entry is dropped before its type matters; the expectation inside Read is the check.
    Read(R"({"Total":"not even a number"})");
}

TEST(Json, NullGivesTheEmptyStateOfStringsAndNullables) {
    const Sample read = Read(R"({"name":null,"nick":null,"extra":null,"spare":null})");
    EXPECT_EQ(read.name, "");
    EXPECT_FALSE(read.nick);
    EXPECT_FALSE(read.extra);
    EXPECT_FALSE(read.spare);
}

// The limit depends on how the number is spelled: 4294967296 is refused for a double, while
// 4294967296.0 is accepted.
TEST(Json, IntegersStandInForFractionsOnlyWithin32Bits) {
    struct Case {
        const char* text;
        double ratio;
        float rate;
    };
    // 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to 16777216. The -0 case
    // compares equal to 0.0 whatever its sign.
    const Case accepted[] = {
        {R"({"ratio":2147483647,"rate":16777217})", 2147483647.0, 16777216.0f},
        {R"({"ratio":-2147483648,"rate":-2147483648})", -2147483648.0, -2147483648.0f},
        {R"({"ratio":0,"rate":-0})", 0.0, 0.0f},
        {R"({"ratio":4294967296.0,"rate":1e10})", 4294967296.0, 1e10f},
    };
    for (const Case& c : accepted) {
        const Sample read = Read(c.text);
        EXPECT_EQ(read.ratio, c.ratio) << c.text;
        EXPECT_EQ(read.rate, c.rate) << c.text;
    }

    struct Refused {
        const char* text;
        const char* error;
    };
    // The first two lie one step outside the 32-bit range on either side, and the third is the
    // largest unsigned 64-bit value.
    const Refused refused[] = {
        {R"({"ratio":2147483648})", "ratio: integer 2147483648 does not fit in 32 bits for a double"},
        {R"({"ratio":-2147483649})", "ratio: integer -2147483649 does not fit in 32 bits for a double"},
        {R"({"ratio":18446744073709551615})",
         "ratio: integer 18446744073709551615 does not fit in 32 bits for a double"},
        {R"({"doubles":[1.5,4294967296]})", "doubles[1]: integer 4294967296 does not fit in 32 bits for a double"},
        {R"({"rate":3000000000})", "rate: integer 3000000000 does not fit in 32 bits for a float"},
    };
    for (const Refused& c : refused) EXPECT_EQ(ReadError(c.text), c.error);
}

// A message is the path, a colon and the reason; a fault at the top has no path. Members join with
// dots, list positions count from 0 in brackets, and map keys appear quoted and escaped in
// brackets.
TEST(Json, AMismatchOrAnOutOfRangeValueFailsTheRead) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"([])", "expected an object, found array"},
        {R"({"count":"7"})", "count: expected an integer, found string"},
        {R"({"count":7.0})", "count: expected an integer, found number"},
        {R"({"count":null})", "count: expected an integer, found null"},
        {R"({"count":2147483648})", "count: integer 2147483648 is out of range for int32"},
        {R"({"count":-2147483649})", "count: integer -2147483649 is out of range for int32"},
        {R"({"big":9223372036854775808})", "big: integer 9223372036854775808 is out of range for int64"},
        {R"({"flag":1})", "flag: expected true or false, found number"},
        {R"({"name":5})", "name: expected a string, found number"},
        {R"({"nick":false})", "nick: expected a string, found boolean"},
        {R"({"slot":"Armor"})", "slot: expected an integer, found string"},
        {R"({"ratio":"1.0"})", "ratio: expected a number, found string"},
        {R"({"rate":1e39})", "rate: 1e+39 is out of range for a float"},
        {R"({"when":"yesterday"})", R"(when: not a date-time: "yesterday")"},
        {R"({"when":null})", "when: expected a date-time string, found null"},
        {R"({"part":[]})", "part: expected an object, found array"},
        {R"({"spare":7})", "spare: expected an object, found number"},
        {R"({"parts":{}})", "parts: expected an array, found object"},
        {R"({"parts":[{},{"marks":[1,"2"]}]})", "parts[1].marks[1]: expected an integer, found string"},
        {R"({"counts":[]})", "counts: expected an object, found array"},
        {R"({"lists":{"a\"b":[1,0.5]}})", R"(lists["a\"b"][1]: expected an integer, found number)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadError(c.text), c.error);
}

TEST(Json, AFailedReadLeavesTheTargetAsItWas) {
    Sample sample;
    sample.count = 99;
    sample.parts.clear();
    std::string error;
    // count comes before flag in Visit and is valid, so 99 surviving shows that members read
    // before the failure are not kept either.
    EXPECT_FALSE(FromJson(R"({"count":1,"parts":[{}],"flag":1})", sample, &error));
    EXPECT_EQ(sample.count, 99);
    EXPECT_TRUE(sample.parts.empty());

    // Refusals of the text come through with the reader's reason.
    EXPECT_FALSE(FromJson("{\"name\":\"\xFF\"}", sample, &error));
    EXPECT_NE(error.find("UTF-8"), std::string::npos) << error;
    // Nesting far beyond the limit must end in an error message, not in exhausted stack.
    EXPECT_FALSE(FromJson(std::string(100000, '['), sample, &error));
    EXPECT_NE(error.find("deeper than 512"), std::string::npos) << error;
    EXPECT_EQ(sample.count, 99);
}

TEST(Json, ListsMapsAndSubtreesAtTheTop) {
    EXPECT_EQ(ToJson(std::vector<Part>{{1, {}}, {2, {3}}}), R"([{"level":1,"marks":[]},{"level":2,"marks":[3]}])");

    // A map of texts that each hold a record's own JSON, as the local save files keep them.
    const std::map<std::string, std::string> files = {{"user-1", ToJson(Part{5, {}})}};
    const std::string text = ToJson(files);
    // The inner JSON is an ordinary string here, so its quotes are escaped and reading it back
    // takes two FromJson calls.
    EXPECT_EQ(text, R"({"user-1":"{\"level\":5,\"marks\":[]}"})");
    std::map<std::string, std::string> filesBack;
    ASSERT_TRUE(FromJson(text, filesBack));
    Part part;
    ASSERT_TRUE(FromJson(filesBack.at("user-1"), part));
    EXPECT_EQ(part.level, 5);

    const auto reply = JsonReader::Parse(R"({"result":{"data":{"level":8}}})");
    ASSERT_TRUE(reply);
    Part fromReply;
    ASSERT_TRUE(FromJsonNode(reply->at("result").at("data"), fromReply));
    // Compares trees, not text. The reply had no marks, yet they are written, because Visit names
    // them.
    EXPECT_EQ(ToJsonNode(fromReply), JsonReader::Parse(R"({"level":8,"marks":[]})"));
}
