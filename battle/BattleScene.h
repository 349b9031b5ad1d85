#pragma once
#include "engine/core/Vector3.h"

class GameManager;
class ObjectpoolManager;
class Player;
class PlayerFrame;

// The battle half of the game scene: the pools with their templates, the party, the background, the stage HUD
// and result panels. The game manager and its stage loop are made by the scene first.
class BattleScene {
public:
    static void Build();
    // The pools of the short-lived battle objects, each made from its template.
    static ObjectpoolManager& BuildPools();
    // The player's party: a main puppy, two sub puppies and three mates, each with its animation, the puppies
    // with their colliders on the party's layer.
    static Player& BuildParty(Vector3 at);
    // The units, mates and heal effects of a party under its own object; a PvP rival's units strike the rival's
    // targets.
    static void FillParty(PlayerFrame& party, bool isPvpPlayer);
    // The stage camera (the game manager's main camera, which draws the main canvas and shakes with the screen
    // break) and the dungeon camera "Contents_camera", each fitted to 9:16; the touch effect looks through the
    // stage camera.
    static void BuildCameras(GameManager* manager);
    // The stage clear panel, under the main canvas's parent of the stage result panels.
    static void BuildResultPanels();
};
