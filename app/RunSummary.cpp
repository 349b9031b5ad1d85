/*
 * Adds up gold, items, logged problems and matches while a run goes on, then turns them into the
 * closing text lines. The constructor hooks the object into the debug log and the item watch; from
 * then on the callbacks fill the counters and the route map, which the line builders only read.
 * Lines() joins these with values read at that moment from the save and from the records of other
 * systems. StartRows() has to run before upgrades are bought, since spends by row are measured
 * from the levels it stores.
 */
#include "app/RunSummary.h"

#include <algorithm>
#include <utility>

#include "app/PlayLog.h"
#include "backend/Coupon.h"
#include "data/Data.h"
#include "data/UpgradeCostData.h"
#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"
#include "modes/DungeonEnds.h"
#include "shop/ADManager.h"
#include "social/MailList.h"

namespace {
// The gold upgrade rows in the panel's order: the name the summary gives, the level in the save, the cost list.
struct Row {
    const char* name;
    // A member pointer lets StartRows and SpendLine read the same field from the live save at two
    // different moments.
    int32_t NewUserInfo::*level;
    // Points at the shared list instead of copying it, so SpendLine sees the costs as they stand
    // when it runs.
    const std::vector<int64_t>* costs;
};
// startRows holds one level per row under the same index, so the order here ties the two together.
const Row Rows[] = {
    {"attack", &NewUserInfo::upgradeAttackDamage, &UpgradeCostData::atkList},
    {"attack speed", &NewUserInfo::upgradeAttackSpeed, &UpgradeCostData::atkSpeedList},
    {"critical damage", &NewUserInfo::upgradeCriticalDamage, &UpgradeCostData::criticalDamageList},
    {"critical chance", &NewUserInfo::upgradeCriticalPercent, &UpgradeCostData::criticalPercentList},
    {"life", &NewUserInfo::upgradeLife, &UpgradeCostData::hpList},
    {"attack plus", &NewUserInfo::upgradeAttackDamagePlus, &UpgradeCostData::atkPlusList},
    {"life plus", &NewUserInfo::upgradeLifePlus, &UpgradeCostData::hpPlusList},
};

// The kinds of pull by the item a summon gives.
const char* const PullKinds[] = {"puppy", "equipment", "skill", "mate"};
const char* const MiniGameRoutes[] = {"MinigameRamble", "MinigameConcentrate", "MinigameRecruit", "MinigameDrawing"};
// Printed as they stand and also used as whole-text keys into routes, so respelling one for the
// reader would make its count read 0.
const char* const ClaimRoutes[] = {
    "TutorialQuest",          "DailyQuest",    "RepeatQuest", "PassQuest", "StartMission", "EventAttendace",
    "EventMonthlyAttendance", "PlayTimeReward"};
// The dungeons: the summary's name, how their end lines start, and the route their pay comes by.
struct Dungeon {
    const char* name;
    // Includes the trailing space, because DungeonLine cuts off exactly this many characters to
    // get the result.
    const char* ends;
    const char* route;
};
const Dungeon Dungeons[] = {{"gold", "dungeon gold ", "DungeonMine"},
                            {"boss", "dungeon boss ", "DungeonBoss"},
                            {"mystery", "dungeon mystery ", "DungeonMystery"},
                            {"mate", "mate rescue ", "DungeonJail"}};

// The pull kind of a summoned item; null for what a summon does not give (its tickets).
const char* PullKind(ItemInfoType type) {
    switch (type) {
        case ItemInfoType::Puppy:
            return PullKinds[0];
        // Three item types share one kind: a weapon and an armor from one summon add 2 to
        // equipment.
        case ItemInfoType::Weapon:
        case ItemInfoType::Armor:
        case ItemInfoType::Accessory:
            return PullKinds[1];
        case ItemInfoType::Skill:
            return PullKinds[2];
        case ItemInfoType::Mate:
            return PullKinds[3];
        default:
            return nullptr;
    }
}

std::string Number(int64_t value) {
    return Formatter::Format("{0:N0}", {value});
}

// "Bone 20,000, MysteryPiece 30", or "nothing".
std::string PayText(const std::map<std::string, int64_t>& pay) {
    std::string text;
    // The map keeps kinds sorted by name, so equal pay gives equal text.
    for (const auto& [kind, count] : pay) text += (text.empty() ? "" : ", ") + kind + " " + Number(count);
    return text.empty() ? "nothing" : text;
}

// The number after word in an end line's result ("clear at level 3"), or 0.
int NumberAfter(const std::string& line, const std::string& word) {
    // In "clear at level 3" the word "level " starts at 9, so reading starts at 15 and gives 3.
    // atoi stops at the first character that is not a digit and gives 0 if none follows.
    const std::size_t at = line.find(word);
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + word.size());
}
}  // namespace

RunSummary::RunSummary() {
    // The lambda captures this, so the destructor has to remove it by the id kept here. Plain log
    // lines raise neither counter, while asserts and exceptions count as errors.
    handler = Debug::AddHandler([this](const std::string&, const std::string&, LogType type) {
        if (type == LogType::Warning) ++warnings;
        if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) ++errors;
    });
    ItemWatch::Install(this);
}

RunSummary::~RunSummary() {
    // Another watch may have been installed since, and clearing the slot without this test would
    // drop it.
    if (ItemWatch::Installed() == this) ItemWatch::Install(nullptr);
    Debug::RemoveHandler(handler);
}

// Spends arrive negative and are kept as a positive sum: -500 adds 500 to goldSpent. Zero changes
// neither total.
void RunSummary::GoldChanged(int64_t value) {
    (value > 0 ? goldEarned : goldSpent) += value > 0 ? value : -value;
}

// With two entries under one route and one under another, each route's call counter rises by one,
// while the item counts of all three entries are added up.
void RunSummary::ItemsLogged(bool gained, const std::vector<ItemLogData>& logs) {
    // Pointers into logs are enough, as the vector outlives this call.
    std::vector<const std::string*> counted;
    for (const ItemLogData& log : logs) {
        Route& route = routes[log.route];
        // A call counts once for each route its entries name.
        if (std::none_of(counted.begin(), counted.end(), [&](const std::string* r) { return *r == log.route; })) {
            ++(gained ? route.gains : route.spends);
            counted.push_back(&log.route);
        }
        (gained ? route.paid : route.taken)[ItemInfoTypeName(log.type)] += log.count;
        // One entry is one pull, whatever its count says. Tickets give a null kind and are left
        // out.
        const char* kind = PullKind(log.type);
        // Every summon route's name starts so (SummonPuppy, SummonPickup, Summon).
        if (gained && kind && log.route.starts_with("Summon")) ++pulls[kind];
    }
}

void RunSummary::GoldPaidBy(const std::string& source, int64_t value) {
    // Touches paid only and leaves gains alone, so gold reported this way does not look like
    // another claim in ClaimLine. The key is the one GoldLine searches for.
    if (value > 0) routes[source].paid[ItemInfoTypeName(ItemInfoType::Bone)] += value;
}

void RunSummary::StartRows() {
    // Only the first call takes the levels. A later one would move the starting point and lose the
    // upgrades bought in between.
    if (!startRows.empty()) return;
    for (const Row& row : Rows) startRows.push_back(Data::pbData.newUserInfo.*row.level);
}

void RunSummary::Unlocked(const std::string& name, const std::string& stage, double seconds) {
    unlocks.push_back(Formatter::Format("{0} at {1} ({2:0} s)", {name, stage, seconds}));
}

void RunSummary::Purchase(const std::string& line) {
    if (line.ends_with(" granted")) ++purchases;
}

void RunSummary::PvpMatch(const std::string& line) {
    ++pvpMatches;
    if (line.starts_with("Win")) ++pvpWins;
}

int64_t RunSummary::Pulls() const {
    int64_t total = 0;
    for (const auto& [route, count] : pulls) total += count;
    return total;
}

// Looks up without operator[], which would add an empty record for a route that never occurred.
// Callers treat null as zero calls and no pay.
const RunSummary::Route* RunSummary::Find(const std::string& route) const {
    const auto found = routes.find(route);
    return found == routes.end() ? nullptr : &found->second;
}

// With 1,000 earned and two routes that paid 600 and 300 Bone, other shows 100.
std::string RunSummary::GoldLine() const {
    std::vector<std::pair<std::string, int64_t>> sources;
    int64_t logged = 0;
    for (const auto& [name, route] : routes) {
        const auto bones = route.paid.find(ItemInfoTypeName(ItemInfoType::Bone));
        if (bones == route.paid.end()) continue;
        sources.emplace_back(name, bones->second);
        logged += bones->second;
    }
    // What no source names, such as the skills' and the alchemy's gold.
    sources.emplace_back("other", goldEarned - logged);
    // Largest first. The sort is stable, so equal sums keep name order, with other last among
    // them.
    std::stable_sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string line = "gold earned " + Number(goldEarned) + ":";
    for (std::size_t i = 0; i < sources.size(); ++i)
        line += (i ? ", " : " ") + sources[i].first + " " + Number(sources[i].second);
    return line;
}

std::string RunSummary::SpendLine() const {
    std::string line = "gold spent " + Number(goldSpent) + ":";
    int64_t rows = 0;
    for (std::size_t r = 0; r < std::size(Rows); ++r) {
        const int level = Data::pbData.newUserInfo.*Rows[r].level;
        // If StartRows has not run, both ends are the current level, the row shows 0 and its gold
        // falls under other.
        const int from = r < startRows.size() ? startRows[r] : level;
        int64_t spent = 0;
        // costs[l] is the price of going from level l to l + 1, so a row that went from 3 to 5
        // adds costs[3] and costs[4]. Levels past the end of the list add nothing here, which
        // leaves their gold in other.
        for (int l = std::max(from, 0); l < level && static_cast<std::size_t>(l) < Rows[r].costs->size(); ++l)
            spent += (*Rows[r].costs)[static_cast<std::size_t>(l)];
        rows += spent;
        line += Formatter::Format(" {0} {1:N0} (level {2}),", {Rows[r].name, spent, level});
    }
    return line + " other " + Number(goldSpent - rows);
}

std::string RunSummary::PullLine() const {
    std::string line = "pulls " + std::to_string(Pulls()) + ":";
    for (const char* kind : PullKinds) {
        const auto found = pulls.find(kind);
        // Compares addresses, not text, which works because kind is taken from this same array.
        line += std::string(kind == PullKinds[0] ? " " : ", ") + kind + " " +
                std::to_string(found == pulls.end() ? 0 : found->second);
    }
    return line;
}

std::string RunSummary::DungeonLine() const {
    std::string line = "dungeons:";
    for (const Dungeon& dungeon : Dungeons) {
        int runs = 0, clears = 0, best = 0;
        for (const std::string& end : DungeonEnds::lines) {
            if (!end.starts_with(dungeon.ends)) continue;
            ++runs;
            // "dungeon gold clear at level 3" leaves "clear at level 3".
            const std::string result = end.substr(std::string_view(dungeon.ends).size());
            // A result starting with "over" counts as a clear too; other results raise only runs,
            // though their numbers still enter best.
            if (result.starts_with("clear") || result.starts_with("over")) ++clears;
            // The gold dungeon's level, the mystery dungeon's stage, the rescued mate's relationship.
            best = std::max({best, NumberAfter(result, "level "), NumberAfter(result, "stage "),
                             NumberAfter(result, "relationship ")});
        }
        const Route* paid = Find(dungeon.route);
        // The first row is recognised by its address, so the loop variable must stay a reference
        // and not become a copy.
        line += Formatter::Format(
            "{0}{1} runs {2}, clears {3}, best {4}, paid {5}",
            {&dungeon == Dungeons ? " " : "; ", dungeon.name, runs, clears, best, PayText(paid ? paid->paid : Pay())});
    }
    return line;
}

std::string RunSummary::MiniGameLine() const {
    std::string line = "mini-games:";
    for (const char* name : MiniGameRoutes) {
        const Route* route = Find(name);
        // Tickets used is the number of log calls that took something under this route, not the
        // quantity taken.
        line += Formatter::Format("{0}{1} tickets used {2}, paid {3}",
                                  {name == MiniGameRoutes[0] ? " " : "; ", name, route ? route->spends : 0,
                                   PayText(route ? route->paid : Pay())});
    }
    return line;
}

std::string RunSummary::ClaimLine() const {
    std::string line = "claims:";
    for (const char* name : ClaimRoutes) {
        const Route* route = Find(name);
        line += Formatter::Format("{0}{1} {2}", {name == ClaimRoutes[0] ? " " : ", ", name, route ? route->gains : 0});
    }
    return line;
}

std::string RunSummary::SocialLine() const {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    return Formatter::Format(
        "mails {0}, coupons {1}, friend points held {2} (sent to {3}, received from {4} today)",
        {MailList::received, Coupon::redeemed, user.friendPoint, static_cast<int>(user.friendPointSendList.size()),
         static_cast<int>(user.friendPointReceieveList.size())});
}

// Resets nothing, so it can be called in the middle of a run and again at its end.
std::vector<std::string> RunSummary::Lines() const {
    std::string unlocked;
    for (const std::string& unlock : unlocks) unlocked += (unlocked.empty() ? "" : ", ") + unlock;
    return {
        GoldLine(),
        SpendLine(),
        PullLine(),
        DungeonLine(),
        Formatter::Format("pvp: matches {0}, wins {1}", {pvpMatches, pvpWins}),
        MiniGameLine(),
        ClaimLine(),
        SocialLine(),
        Formatter::Format("store: purchases delivered {0}, ads rewarded {1}", {purchases, ADManager::grants}),
        "unlocked: " + (unlocked.empty() ? std::string("none") : unlocked),
        Formatter::Format("warnings {0}, errors {1}", {warnings, errors + PlayLog::errors}),
    };
}
