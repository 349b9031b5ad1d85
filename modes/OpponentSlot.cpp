/*
 * Fills one card from a player's public profile and score and passes presses on. UpdateSlot stores
 * both values, and the two click handlers work from that stored copy, so a card without a profile
 * is hidden and its handlers do nothing. Selecting goes through the lobby reference, while the
 * profile panel is reached on its own.
 */
#include "modes/OpponentSlot.h"

#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "modes/PvpPop.h"
#include "modes/PvpResultPop.h"
#include "social/FriendProfilePanel.h"
#include "social/ProfilePuppyObject.h"

void OpponentSlot::UpdateSlot(const std::optional<PublicUserInfoData>& data, int newScore) {
    publicUserInfoData = data;
    score = newScore;
    if (!data) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // Profile pictures are puppy ids.
    if (Image* picture = puppyImage.Get())
        picture->sprite = ProfilePuppyObject::PictureSprite(data->profileIndex, true);
    // The frame comes from the same profile index as the picture, so the two change together.
    if (Image* frame = puppyGradeImage.Get()) frame->sprite = ProfilePuppyObject::FrameSprite(data->profileIndex, true);
    if (auto* text = levelText.Get()) text->SetText("Lv." + std::to_string(data->level));
    // A missing nickname goes to GetDefaultNick as an empty string, so the label is still set.
    if (auto* text = nameText.Get()) text->SetText(LanguageManager::GetDefaultNick(data->nickname.value_or("")));
    if (auto* text = scoreText.Get()) text->SetText(Formatter::FormatNumber(newScore, "N0"));
    // The tier sprites belong to the lobby, so a card with no lobby keeps the tier picture it had.
    // PvpResultPop::Tier turns the score into the list index and must stay within tierSpriteList.
    const PvpPop* owner = lobby.Get();
    if (Image* tier = tierImage.Get(); tier && owner)
        tier->sprite = owner->tierSpriteList[static_cast<std::size_t>(PvpResultPop::Tier(newScore))];
}

// Needs both a lobby and a profile; a card used without a lobby ignores the press. The rival is
// handed over with the score last given to UpdateSlot.
void OpponentSlot::_OnClickSlot() {
    if (PvpPop* owner = lobby.Get(); owner && publicUserInfoData) owner->SelectRival(*publicUserInfoData, score);
}

void OpponentSlot::_OnClickMoreInfo() {
    if (!publicUserInfoData) return;
    if (FriendProfilePanel* panel = FriendProfilePanel::Get()) {
        panel->Show(FriendProfilePanel::SortOrder);
        panel->InitializePanel(publicUserInfoData, false);
    }
}
