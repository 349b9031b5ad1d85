/*
 * Builds the settings records of the build flavors from fixed lists and flags in the code and from
 * texts in the build settings. The first call of an accessor creates one Table with all the
 * records, and later calls return references into that same table. Each builder starts from
 * Common, adds the shared ids through ReadIds, and then sets its own flags, row lists and
 * addresses. Settings therefore have to be in place before the first access; a later change shows
 * only after ResetForTests.
 */
#include "data/ENV.h"

#include <memory>
#include <string>

#include "engine/io/Settings.h"

namespace {
constexpr const char* DefaultValidId = "com.puppyidle.game";
constexpr const char* DefaultAppVersion = "1.0.0";

// Allow-lists of table row indexes.
const std::vector<int32_t> ListA = {0,   1,   2,   3,   4,   5,   100, 101, 103, 104, 107, 108,
                                    200, 201, 204, 207, 208, 209, 300, 301, 302, 102, 105, 106,
                                    202, 203, 205, 206, 210, 211, 303, 304, 305, 306};
// Drops the last four entries by position, which are 303 to 306. The order of ListA therefore
// matters: an index appended there would enter this list's cut and let 303 back in. ListA must
// also stay defined above, since these lists are initialized from top to bottom.
const std::vector<int32_t> ListB(ListA.begin(), ListA.end() - 4);
const std::vector<int32_t> ListC = {0,   1,   2,   3,   4,   100, 101, 102, 103, 104, 200,
                                    201, 202, 203, 204, 205, 300, 301, 302, 303, 304};
// Removes 205 by value and keeps the order of the rest, so unlike ListB it does not depend on
// where the entry stands.
std::vector<int32_t> ListD() {
    std::vector<int32_t> list;
    for (int32_t index : ListC)
        if (index != 205) list.push_back(index);
    return list;
}

// Reads the deployment keys of one record; prefix is "env." for the selected flavor, "env.<record>." otherwise.
class Keys {
public:
    // The member name is joined on directly, so the prefix must end with its dot: "env.develop."
    // and "cheatKey" give "env.develop.cheatKey".
    explicit Keys(std::string prefix) : prefix(std::move(prefix)) {}
    std::string operator()(const std::string& member) const { return Settings::GetString(prefix + member); }

private:
    std::string prefix;
};

ENVData Common() {
    ENVData data;
    data.validId = Settings::GetString("app.validId", DefaultValidId);
    data.appVersion = Settings::GetString("app.version", DefaultAppVersion);
    return data;
}

void ReadIds(ENVData& data, const Keys& key) {
    data.iapBlock = key("iapBlock");
    data.cheatKey = key("cheatKey");
    data.adUnitId = key("adUnitId");
    data.recommandFriendRandomTableIUuid = key("recommandFriendRandomTableIUuid");
    data.rankUUID = key("rankUUID");
    data.rankConcenUUID = key("rankConcenUUID");
    data.rankRecruitUUID = key("rankRecruitUUID");
    data.rankSkillgameUUID = key("rankSkillgameUUID");
}

ENVData Develop() {
    const Keys key("env.develop.");
    // A second reader, used just for the live address pair below; the ids and the dev pair still
    // come from the develop keys.
    const Keys singapore("env.Singapore.");
    ENVData data = Common();
    ReadIds(data, key);
    data.versionNick = "dev";
    data.EULA = true;
    data.AUTOGOOGLE = false;
    data.puppyList = ListA;
    data.mateList = ListA;
    data.weaponList = ListC;
    data.armorList = ListD();
    data.accessoryList = ListD();
    data.serverUrldev = key("serverUrldev");
    data.serverSocketUrldev = key("serverSocketUrldev");
    // Development releases go to the Singapore backend.
    data.serverUrl = singapore("serverUrl");
    data.serverSocketUrl = singapore("serverSocketUrl");
    data.cslink_en = key("cslink_en");
    return data;
}

ENVData MakeSingapore() {
    const Keys key("env.Singapore.");
    ENVData data = Common();
    ReadIds(data, key);
    data.versionNick = "sg";
    data.EULA = false;
    data.AUTOGOOGLE = true;
    data.puppyList = ListB;
    data.mateList = ListB;
    data.weaponList = ListD();
    data.armorList = ListD();
    data.accessoryList = ListD();
    // Singapore has one backend for both pairs.
    data.serverUrldev = key("serverUrl");
    data.serverSocketUrldev = key("serverSocketUrl");
    data.serverUrl = key("serverUrl");
    data.serverSocketUrl = key("serverSocketUrl");
    data.cslink_en = key("cslink_en");
    return data;
}

ENVData MakeTaiwan() {
    // The prefix carries no record name because now() returns this record. Selecting another
    // flavor there means changing the prefixes too, or the short keys would still fill this one.
    const Keys key("env.");
    ENVData data = Common();
    ReadIds(data, key);
    data.versionNick = "kqvx";
    data.EULA = true;
    data.AUTOGOOGLE = false;
    data.puppyList = ListA;
    data.mateList = ListA;
    data.weaponList = ListC;
    data.armorList = ListD();
    data.accessoryList = ListD();
    data.serverUrldev = key("serverUrldev");
    data.serverSocketUrldev = key("serverSocketUrldev");
    data.serverUrl = key("serverUrl");
    data.serverSocketUrl = key("serverSocketUrl");
    // The content server, cslink and the privacy pages are filled in this record alone; in the
    // others they stay empty.
    data.cdnUrl = key("cdnUrl");
    data.cslink_en = key("cslink_en");
    data.cslink = key("cslink");
    data.privacyurl = key("privacyurl");
    data.privacyurl_en = key("privacyurl_en");
    return data;
}

// Korea-global has no backend addresses, content server or support page of its own.
ENVData MakeKoreaGlobal() {
    const Keys key("env.korea_global.");
    ENVData data = Common();
    ReadIds(data, key);
    data.versionNick = "kor";
    data.EULA = true;
    data.AUTOGOOGLE = false;
    data.puppyList = ListB;
    data.mateList = ListB;
    data.weaponList = ListD();
    data.armorList = ListD();
    data.accessoryList = ListD();
    return data;
}

// The member initializers run every builder when a Table is made, so asking for one flavor reads
// the settings of all four.
struct Table {
    ENVData develop = Develop();
    ENVData Singapore = MakeSingapore();
    ENVData Taiwan = MakeTaiwan();
    ENVData korea_global = MakeKoreaGlobal();
};

// Hands out the pointer itself by reference, so that Get can fill it and ResetForTests can empty
// it.
std::unique_ptr<Table>& Shared() {
    static std::unique_ptr<Table> table;
    return table;
}

const Table& Get() {
    std::unique_ptr<Table>& table = Shared();
    if (!table) table = std::make_unique<Table>();
    return *table;
}
}  // namespace

const ENVData& ENV::develop() {
    return Get().develop;
}

const ENVData& ENV::Singapore() {
    return Get().Singapore;
}

const ENVData& ENV::Taiwan() {
    return Get().Taiwan;
}

const ENVData& ENV::korea_global() {
    return Get().korea_global;
}

const ENVData& ENV::now() {
    return Taiwan();
}

void ENV::ResetForTests() {
    // Leaves the pointer null, which is what makes the next Get build a new table.
    Shared().reset();
}
