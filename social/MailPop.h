#pragma once
#include <string>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "data/MailData.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;
class ItemInfoButton;
class MailList;
class MailRewardList;

// The mailbox: the kept mails newest first, a read view of one, receiving one mail or all of them. Expired mail is
// dropped each time it opens.
class MailPop final : public Popups {
public:
    static constexpr const char* PopupName = "mailPop";
    static constexpr int SortOrder = 50;

    ObjectRef<GameObject> panel;
    ObjectRef<ItemInfoButton> readItemInfoButton;
    ObjectRef<Button> getAllButton;
    // 0 while something can be received, 1 otherwise.
    std::vector<std::string> getAllSprite = {"mail_get_all_button", "mail_get_all_button_off"};
    std::string giftSprite = "mail_gift";
    ObjectRef<ScrollRect> mailListParent;
    std::vector<ObjectRef<MailList>> mailLists;
    ObjectRef<GameObject> readPanel;
    ObjectRef<TextMeshPro_OutlineObject> readTitle;
    ObjectRef<TextMeshPro_OutlineObject> readContent;
    ObjectRef<TextMeshPro_OutlineObject> readExpire;
    std::string emptySprite = "mail_empty";
    MailData readData;
    // Every display item of one receive-all, shared by the rows.
    static inline std::vector<ItemObjectInfo> getAllList;
    ObjectRef<GameObject> rewardListParent;
    std::vector<ObjectRef<MailRewardList>> rewardLists;
    std::string luckyboxSprite;
    std::string spuppyboxSprite;
    std::string rouletteSprite;

    // Requests the hub's mail button made while no mailbox was registered.
    static inline int opens = 0;

    static void Template(GameObject& root);
    // The hub's fallback without a registered mailbox: only counted.
    static void Open() { ++opens; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnClickCloseButton();
    void ShowMailList();
    // Binds one row per kept mail, in list order (the mail request's success).
    void BindList();
    void SetReadData(const MailData& mail);
    void ShowReward(const MailData& mail);
    void _OnClickGetAll();
    // After a row received its mail: the received mail is written at once and the list redrawn.
    void Received();
    // Developer tool: a test mail to oneself.
    void SendMail();

    static void ResetForTests() {
        opens = 0;
        getAllList.clear();
    }

private:
    void ArrangeRows();
    void ShowGetAllButton();
    bool shownOnce = false;
};
