#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/ItemWatch.h"

// What a run adds up for its closing summary: the gold's moves, the item log the game writes for the backend
// (pulls, dungeon, mini-game, quest, mission, attendance and mail pay by route), the warnings and errors logged,
// and what the headless runner hands over (contents unlocked, purchases). The rest it reads from the save and the
// game's own records when the run ends. Installs itself as the item watch while it lives.
class RunSummary final : public ItemWatch {
public:
    RunSummary();
    ~RunSummary() override;
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    void GoldChanged(int64_t value) override;
    void ItemsLogged(bool gained, const std::vector<ItemLogData>& logs) override;
    void GoldPaidBy(const std::string& source, int64_t value) override;

    // The upgrade rows' levels when the game scene first shows, which the spends by row count from.
    void StartRows();
    void Unlocked(const std::string& name, const std::string& stage, double seconds);
    // A store transaction's report line and an ended match's line, as the runner prints them.
    void Purchase(const std::string& line);
    void PvpMatch(const std::string& line);

    // Items that summons gave so far.
    int64_t Pulls() const;
    // The summary, one line a section, as the save and the game's records stand now.
    std::vector<std::string> Lines() const;

private:
    using Pay = std::map<std::string, int64_t>;
    struct Route {
        // Log calls (a claim, a mail, a summon) and the items they gave or took, by kind.
        int64_t gains = 0;
        int64_t spends = 0;
        Pay paid;
        Pay taken;
    };

    int64_t goldEarned = 0;
    int64_t goldSpent = 0;
    // By the item log's route name; the gold of the sources it leaves out is kept here too, as that source's.
    std::map<std::string, Route> routes;
    std::map<std::string, int64_t> pulls;
    std::vector<int> startRows;
    std::vector<std::string> unlocks;
    int purchases = 0;
    int pvpMatches = 0;
    int pvpWins = 0;
    int warnings = 0;
    int errors = 0;
    int handler = -1;

    const Route* Find(const std::string& route) const;
    std::string GoldLine() const;
    std::string SpendLine() const;
    std::string PullLine() const;
    std::string DungeonLine() const;
    std::string MiniGameLine() const;
    std::string ClaimLine() const;
    std::string SocialLine() const;
};
