#pragma once

#include "data/MailData.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;

// One attachment cell of the mailbox's read view.
class MailRewardList final : public UiBehaviour {
public:
    ObjectRef<TextMeshPro_OutlineObject> countText;
    ObjectRef<Image> itemImage;
    ObjectRef<GameObject> recievedMark;

    // A new cell under parent, the order-th of its row.
    static MailRewardList& Build(GameObject& parent, int order);

    void Setup(const MailData& mail, int order);
};
