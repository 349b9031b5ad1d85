#pragma once

// The ranking: its tab and the start-of-game upload.
class RankPop {
public:
    static inline int thisType = 0;
    static inline int startUploads = 0;

    static void UpdateRankAtStartgame() { ++startUploads; }
};
