#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PlayerFrame;

// The floating name tag over one party of the PvP race: flag, name, level and "ME" or "RIVAL". It lives on the HUD
// canvas and follows its party each frame through the contents camera.
class PvpPlayerInfoObject final : public Behaviour {
public:
    ObjectRef<Image> flagImage;
    ObjectRef<Image> tearImage;
    ObjectRef<Text> nameText;
    ObjectRef<Text> levelText;
    ObjectRef<Text> targetText;
    std::vector<std::string> flagSpriteList{"pvp_flag_me", "pvp_flag_rival"};
    ObjectRef<PlayerFrame> targetPlayer;
    bool isPvpPlayer = false;
    float offsetPosY = 0.0f;

    // World units between the party and its tag.
    static constexpr float Above = 2.0f;

    void SetTargetPlayer(PlayerFrame* target);
    void Update() override;
};
