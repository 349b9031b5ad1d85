#pragma once

class PvpManager;

// The PvP half of the game scene: the rival party and its skill manager, the two pinatas with their life bars, the
// item and wind effects, the name tags and the match HUD (item buttons, wind arrow, the rival's skill slots),
// wired into the match controller. Everything waits hidden until a match starts.
class PvpScene {
public:
    static void Build(PvpManager& pvp);
};
