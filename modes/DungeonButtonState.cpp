/*
 * Decides how a retry or next button looks from the tickets and advertisement entries of one
 * dungeon, then draws that decision. Of only computes a state, and Apply writes it to whichever
 * widgets the caller has.
 */
#include "modes/DungeonButtonState.h"

#include "engine/text/Formatter.h"
#include "modes/DungeonKind.h"

namespace {
struct Looks {
    int byTicket;
    int byAd;
};

// Looks by button, for the gold dungeon and for the others.
Looks LooksOf(DungeonButtonState::Button button, bool gold) {
    switch (button) {
        case DungeonButtonState::Button::RewardNext:
            return {1, 1};
        case DungeonButtonState::Button::RewardRetry:
        case DungeonButtonState::Button::FailRetry:
            return gold ? Looks{0, 0} : Looks{0, 1};
    }
    return {0, 1};
}
}  // namespace

// Tickets take precedence over advertisement entries. With 1 ticket and 2 entries the text is "( 1
// / 2 )" with the ticket icon; with neither, the default unusable state remains.
DungeonButtonState DungeonButtonState::Of(Button button, int index) {
    const Looks looks = LooksOf(button, index == 0);
    DungeonButtonState state;
    const int tickets = DungeonKind::Tickets(index);
    const int entries = DungeonKind::AdEntries(index);
    if (tickets >= 1) {
        state = {looks.byTicket, true, Formatter::Format("( {0} / 2 )", {tickets}), false};
    } else if (entries >= 1) {
        state = {looks.byAd, true, Formatter::Format("( {0} / 2 )", {entries}), true};
    }
    return state;
}

// Every widget may be null. look must stay within 0 to 2, the size of the array.
void DungeonButtonState::Apply(Image* button, const std::string (&looks)[3], TextMeshPro_OutlineObject* count,
                               Image* icon, GameObject* countHolder, int index, const std::string& adSprite) const {
    if (button) button->sprite = looks[look];
    if (countHolder) countHolder->SetActive(showCount);
    // With the count hidden, its text and icon keep their former content.
    if (!showCount) return;
    if (count) count->SetText(countText);
    if (icon) icon->sprite = adIcon ? adSprite : "dungeon_ticket_" + std::to_string(index);
}
