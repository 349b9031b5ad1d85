#pragma once

// The leaderboards, one backend collection each.
enum class QuorRankType {
    None = 0,
    Stage = 1,
    Power = 2,
    MgameConcen = 3,
    MgameRecruit = 4,
    MgameSkill = 5,
    Sports = 6,
};
