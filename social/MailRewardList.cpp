/*
 * Builds and fills one attachment cell of the read view. Build creates the picture, count and
 * received mark at a grid place; Setup can then be called again with other mails, which is how
 * MailPop reuses cells.
 */
#include "social/MailRewardList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "growth/GrowthUi.h"
#include "social/MailList.h"

MailRewardList& MailRewardList::Build(GameObject& parent, int order) {
    using namespace GrowthUi;
    Image& background = Picture("rewardCell" + std::to_string(order), parent, "grade_bg_0", "MailRewardList.cell");
    PlaceInGrid(background.rectTransform(), order, "MailRewardList.grid");
    GameObject& root = background.gameObject();
    MailRewardList& cell = root.AddComponent<MailRewardList>();
    cell.itemImage = &Picture("itemImage", root, MailList::EmptySprite, "MailRewardList.itemImage", false);
    cell.countText = &Label("countText", root, "MailRewardList.countText");
    cell.recievedMark =
        &Picture("recievedMark", root, "mail_received", "MailRewardList.recievedMark", false).gameObject();
    return cell;
}

void MailRewardList::Setup(const MailData& mail, int order) {
    // An order outside the mail's items leaves the cell as it was. The negative test comes first
    // because the cast would turn -1 into a huge index.
    if (order < 0 || static_cast<std::size_t>(order) >= mail.items.size()) return;
    // Passing true asks for the attachment's own picture even when the mail has several; otherwise
    // each cell would show the gift picture.
    if (Image* picture = itemImage.Get()) picture->sprite = MailList::GetItemSprite(mail, order, true);
    if (countText) countText->SetText(std::to_string(mail.items[static_cast<std::size_t>(order)].itemCount));
    if (GameObject* mark = recievedMark.Get()) mark->SetActive(mail.isRecieved);
}
