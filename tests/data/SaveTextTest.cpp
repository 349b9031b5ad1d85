#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "bench/MidGameSave.h"
#include "data/PrivateData.h"
#include "data/PublicData.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "tests/data/FilledSave.h"

namespace {
// The text written straight from a value, against the text of its tree as the writer lays it out.
template <class T>
void ExpectSameText(const T& value) {
    EXPECT_EQ(ToJson(value), JsonWriter::Write(ToJsonNode(value)));
}

PublicData OddValues() {
    PublicData save = FilledPublicData();
    NewUserInfo& user = save.newUserInfo;
    user.exp = std::numeric_limits<double>::quiet_NaN();
    user.dungeonBestRecordList = {std::numeric_limits<double>::infinity(), -0.0, 1e-7, 1e20};
    user.adBuffTimeList = {-std::numeric_limits<float>::infinity(), 0.1f, 3.4e38f};
    user.nickname = "bad \xC3 byte \"quoted\"\n\x01 \xF0\x9F\x90\xB6";
    user.passSave.reset();
    user.gold = std::numeric_limits<int64_t>::min();
    return save;
}

// The save files and the backend posts keep today's bytes: each record and the files' user-id maps.
TEST(SaveText, RecordsAreWrittenStraightInTheTreesBytes) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"mid-game public save", [] { ExpectSameText(MidGameSave()); }},
        {"filled public save", [] { ExpectSameText(FilledPublicData()); }},
        {"new records",
         [] {
             ExpectSameText(PublicData{});
             ExpectSameText(PrivateData{});
         }},
        {"non-finite numbers, nulls and bad text", [] { ExpectSameText(OddValues()); }},
        {"a file's map of user ids",
         [] {
             const std::map<std::string, std::string> files = {{"user-A", ToJson(MidGameSave())},
                                                               {"user-B", R"({"version":30})"}};
             ExpectSameText(files);
         }},
    };
    for (const auto& [name, check] : cases) {
        SCOPED_TRACE(name);
        check();
    }
}
}  // namespace
