#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The outcome of a PvP match: title, the new score with its tier and gauge, the score and rank changes, the rank
// now and the two gains. Closing it ends the match.
class PvpResultPop final : public Popups {
public:
    static constexpr const char* PopupName = "pvpResultPop";

    ObjectRef<GameObject> panelBG;
    ObjectRef<Image> titleImage;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<Image> tierImage;
    ObjectRef<TextMeshPro_OutlineObject> scoreText;
    ObjectRef<TextMeshPro_OutlineObject> scoreGuageText;
    ObjectRef<Image> scoreGuageImage;
    ObjectRef<Image> scoreChangeImage;
    ObjectRef<TextMeshPro_OutlineObject> scoreChangeText;
    ObjectRef<Image> rankChangeImage;
    ObjectRef<TextMeshPro_OutlineObject> rankChangeText;
    ObjectRef<TextMeshPro_OutlineObject> rankText;
    ObjectRef<TextMeshPro_OutlineObject> getBoneText;
    ObjectRef<TextMeshPro_OutlineObject> getScoreText;
    std::vector<std::string> titleSpriteList{"pvp_title_win", "pvp_title_lose", "pvp_title_draw"};
    std::vector<std::string> changeSpriteList{"pvp_change_up", "pvp_change_down"};
    // The lobby's tier pictures by tier.
    std::vector<std::string> tierSpriteList{"pvp_tier_0", "pvp_tier_1", "pvp_tier_2"};
    static constexpr const char* WIN_TEXT_COLOR = "#6ECF4E";
    static constexpr const char* LOSE_TEXT_COLOR = "#F5665E";
    static constexpr const char* DRAW_TEXT_COLOR = "#FFFFFF";

    static void Template(GameObject& root);

    // result: 0 win, 1 loss, 2 draw.
    void InitializePanel(int result, int beforeScore, int afterScore, int beforeRank, int afterRank, int getGold,
                         int getScore);
    void OnClickCloseButton();
    void OnEnable() override;
    // Hides itself and closes the match once the exit animation has put the panel away.
    void Update() override;

    // Score tiers: below 1000 tier 0, below 3000 tier 1, else tier 2.
    static int Tier(int score);
    // "1st", "2nd", "3rd", else the rank with the translation of "th".
    static std::string RankOrdinal(int rank);
};
