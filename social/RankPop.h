#pragma once

// The ranking: its tab and the start-of-game upload. Until the pop-up is built, opening it only keeps the rank
// type it was opened on and counts the openings; the start-of-game upload is real.
class RankPop {
public:
    // The stand-in's number for the power ranking; the rankings bring the real numbering.
    static constexpr int RTYPE_POWER_RANKING = 0;

    static inline int thisType = 0;
    static inline int startUploads = 0;
    static inline int lastSetupType = -1;
    static inline int setups = 0;

    // Uploads the party's power, then fetches the player's own power rank (logged).
    static void UpdateRankAtStartgame();
    static void Setup(int rType) {
        lastSetupType = rType;
        ++setups;
    }

    static void ResetForTests() {
        thisType = 0;
        startUploads = 0;
        lastSetupType = -1;
        setups = 0;
    }
};
