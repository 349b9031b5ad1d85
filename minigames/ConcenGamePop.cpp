/*
 * Settles a finished mini-game against the save and shows the outcome. SetScore finds the game by
 * its reward type and reaches that game's ticket count, time stamp and high score through member
 * pointers in MinigameInfo, so one path serves all the games. It changes the save first, writes it
 * once, then fills the last texts and shows itself. The two buttons only hide the pop-up and
 * navigate.
 */
#include "minigames/ConcenGamePop.h"

#include <optional>

#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/DeadRewardPop.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "growth/GrowthUi.h"
#include "minigames/MinigameTickets.h"
#include "minigames/RambleMenu.h"
#include "shop/New_shop_panel.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// Static initialisation performs the registration under Name; the constant itself is not read,
// hence the attribute.
[[maybe_unused]] const bool registered = PopupRegistry::Register(ConcenGamePop::Name, ConcenGamePop::Template);

constexpr int SummonShopMenu = 0;

// rewardSprite holds the games' pictures in menu order.
int SpriteSlot(const MinigameInfo& game) {
    // The enum value is used directly as an index, so the values of MinigameKind must follow the
    // order in which Template fills rewardSprite.
    return static_cast<int>(game.kind);
}
}  // namespace

ConcenGamePop* ConcenGamePop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<ConcenGamePop>(Name) : nullptr;
}

void ConcenGamePop::Template(GameObject& root) {
    using namespace GrowthUi;
    ConcenGamePop& pop = root.AddComponent<ConcenGamePop>();
    UiLayout::Stretch(pop.rectTransform());
    pop.isCanBack = true;
    // Filled before the pictures are built, since rewardImage starts with the first entry.
    pop.rewardSprite = {ItemSprites::SummonTicket(2), ItemSprites::SummonTicket(0), ItemSprites::SummonTicket(3)};
    GameObject& panel = Picture("panel", root, "popup_box", "ConcenGamePop.panel").gameObject();
    Label("title", panel, "ConcenGamePop.title", "Result");
    pop.scoreText = Label("scoreText", panel, "ConcenGamePop.score").text.Get();
    pop.rewardImage = &Picture("rewardImage", panel, pop.rewardSprite[0], "ConcenGamePop.rewardImage", false);
    pop.rewardCountText = Label("rewardCountText", panel, "ConcenGamePop.rewardCount").text.Get();
    pop.rewardTypeText = Label("rewardTypeText", panel, "ConcenGamePop.rewardType").text.Get();
    Button& confirm = TapButton("confirmButton", panel, "green_button", "ConcenGamePop.confirm",
                                On(pop, [](ConcenGamePop& live) { live._OnClickConfirm(); }));
    Label("label", confirm.gameObject(), "ConcenGamePop.buttonLabel", "Confirm");
    Button& shop = TapButton("shopButton", panel, "dungeon_pop_button_0", "ConcenGamePop.shop",
                             On(pop, [](ConcenGamePop& live) { live._OnClickShop(); }));
    Label("label", shop.gameObject(), "ConcenGamePop.buttonLabel", "Shop");
}

void ConcenGamePop::SetScore(int rewardType, int score) {
    const MinigameInfo* game = MinigameTickets::ByRewardType(rewardType);
    if (!game) {
        Debug::LogError("ConcenGamePop::SetScore: no game pays reward type " + std::to_string(rewardType));
        return;
    }
    NewUserInfo& user = Data::pbData.newUserInfo;
    // A reference into the save, so lowering count further down is what spends the ticket.
    int32_t& count = user.*game->count;
    if (RichText* text = scoreText.Get())
        text->text = LanguageManager::TranslateSingleWord("Score") + " : " + std::to_string(score);
    if (Image* image = rewardImage.Get()) image->sprite = rewardSprite[static_cast<size_t>(SpriteSlot(*game))];
    if (RichText* text = rewardTypeText.Get()) text->text = LanguageManager::TranslateSingleWord(game->rewardLabel);
    // Cleared for each result, so a caller does not upload on the strength of an earlier one.
    newHighScore = false;
    int reward = 0;
    if (count <= 0) {
        // Every caller holds a ticket; a result without one shows, but spends and pays nothing.
        Debug::LogWarning("ConcenGamePop::SetScore without a ticket of the game: nothing is paid");
    } else {
        reward = score / game->divisor;
        // Tested before the ticket is taken: a count at the cap or above stamps the current server
        // time, while a lower count keeps the stamp it has.
        if (count >= MinigameTickets::MAXCOUNT) user.*game->stamp = ServerManager::ServerTime().Ticks();
        count -= 1;
        QuorServer::UseItemLog(game->ticketItem, 1, game->route, std::nullopt);
        // The minimum applies before the bonus. With a divisor of 10, a score of 57 pays 5 and a
        // score of 7 pays 1 instead of 0; with the bonus these become 15 and 3.
        if (reward < 1) reward = 1;
        if (DeadRewardPop::isBonus) {
            reward *= BonusFactor;
            // The bonus is used up by one paid result. A result without a ticket does not reach
            // this line and leaves the flag set.
            DeadRewardPop::isBonus = false;
            user.deadRewardCount += 1;
            user.lastDeadRewardStage = DeadRewardPop::GetStage();
        }
        user.GetSummonTicket(rewardType, reward);
        QuorServer::GetItemLog(game->rewardItem, reward, game->route, std::nullopt);
        // An equal score is not a new high score, so a sweep that passes in the stored high score
        // does not set the flag.
        if (score > user.*game->high) {
            user.*game->high = score;
            newHighScore = true;
        }
        // Comes after every change above, so the spent ticket, the reward, the bonus counters and
        // the high score go into the same save.
        Data::SaveLocal();
    }
    lastReward = reward;
    if (RichText* text = rewardCountText.Get()) text->text = std::to_string(reward);
    Show(SortOrder);
}

void ConcenGamePop::_OnClickConfirm() {
    Hide();
    if (RambleMenu* menu = RambleMenu::Find()) menu->BottomRambleButton();
}

// Leaves through the confirm path first, so the pop-up is hidden and the ramble menu handled
// before the shop panel opens and its summon menu is chosen.
void ConcenGamePop::_OnClickShop() {
    _OnClickConfirm();
    if (UIManager* root = UIManager::Instance()) root->OnClickShopPanel();
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->On_Click_menu(SummonShopMenu, true);
}
