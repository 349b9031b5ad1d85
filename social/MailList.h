#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "data/MailData.h"
#include "data/MailItem.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;
class ItemInfoButton;
class MailPop;

// One row of the mailbox: the first attachment, the title and expiry, and a receive or a read button. The row is
// bound to a position of the save's mail list, which only grows while the mailbox is open.
class MailList final : public UiBehaviour {
public:
    static constexpr const char* GiftSprite = "mail_gift";
    static constexpr const char* EmptySprite = "mail_empty";

    ObjectRef<Image> itemImage;
    ObjectRef<TextMeshPro_OutlineObject> itemCountText;
    ObjectRef<GameObject> emptyImage;
    ObjectRef<GameObject> recievedMark;
    ObjectRef<TextMeshPro_OutlineObject> titleText;
    ObjectRef<TextMeshPro_OutlineObject> expireText;
    ObjectRef<Button> getButton;
    ObjectRef<TextMeshPro_OutlineObject> getButtonText;
    ObjectRef<Button> readButton;
    ObjectRef<TextMeshPro_OutlineObject> readButtonText;
    ObjectRef<GameObject> newDot;
    // Position of the bound mail in the save's list.
    std::size_t mailIndex = 0;
    ObjectRef<ItemInfoButton> itemInfoButton;
    // The mailbox the row belongs to: its read view and its shared receive-all list.
    ObjectRef<MailPop> owner;

    // A new row under parent.
    static MailList& Build(GameObject& parent, MailPop& owner);

    // The bound mail, or nullptr once the list no longer holds it.
    MailData* Mail() const;
    void Setup(std::size_t index);
    void ShowReward(const MailData& mail);
    void SortList(const MailData& mail);
    void SwitchButtons();
    bool IsRecievable() const;
    bool IsRecievableDate() const;
    void _OnClickRead();
    void _OnClickGet();
    // Receive-all's step for this row: grants into the mailbox's shared list when the mail is receivable; true
    // when it received the mail, even if none of its attachments could be granted.
    bool GetAll();

    static bool IsRecievable(const MailData& mail);
    static bool IsRecievableDate(const MailData& mail);
    // The attachment at position: the gift picture for several attachments unless dynamicicon, the empty picture
    // past the last one, the gift picture for an unknown code.
    static std::string GetItemSprite(const MailData& data, int position, bool dynamicicon);
    // The empty picture for an unknown code.
    static std::string GetItemSprite(const MailItem& item);
    static ItemObjectInfo MakeItemObject(const MailItem& item);
    static ItemObjectInfo MakeItemObject(const MailItem& item, const std::string& picture);

    // Mails received this session.
    static inline int received = 0;

private:
    // Marks the mail received, then grants every attachment, appending the display item of each one granted.
    void Receive(MailData& mail, std::vector<ItemObjectInfo>& granted);
    void ShowMarks(const MailData& mail);
};
