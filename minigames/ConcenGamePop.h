#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/Popups.h"

// The result of a mini-game or of its sweep: spends the game's ticket, pays summon tickets of the game's kind for
// the score, logs both, saves, and shows score and reward. Confirm returns to the ramble menu; shop goes on to the
// summon shop.
class ConcenGamePop final : public Popups {
public:
    static constexpr const char* Name = "concenGamePop";
    static constexpr int SortOrder = 50;
    static constexpr int BonusFactor = 3;

    ObjectRef<RichText> scoreText;
    ObjectRef<RichText> rewardCountText;
    ObjectRef<RichText> rewardTypeText;
    ObjectRef<Image> rewardImage;
    // Equipment, puppy and skill tickets, in this order.
    std::array<std::string, 3> rewardSprite;
    // The tickets the last result paid.
    int lastReward = 0;
    // The last result beat the game's high score; SetScore has stored it, the caller uploads it to the ranking.
    bool newHighScore = false;

    // The pop-up of the game scene's registry, created hidden on first use; nullptr outside the game scene.
    static ConcenGamePop* Get();
    static void Template(GameObject& root);

    // rewardType 2 concentration, 0 recruit, 3 drawing; score is the result played or the stored high score of a
    // sweep. A score above the high score becomes the high score and is saved with the result. Without a ticket of
    // the game nothing is spent or paid.
    void SetScore(int rewardType, int score);
    void _OnClickConfirm();
    void _OnClickShop();
};
