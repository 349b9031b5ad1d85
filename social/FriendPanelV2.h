#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "ui/Popups.h"

class Button;
class GameObject;
class Image;
class RichText;
class TextMeshPro_OutlineObject;

// The friend pop-up of the side menu: four tabs (friends, talk, requests, recommendations), the friendship point
// balance and friend count, the send-all and collect-all buttons and the way to the friendship shop.
class FriendPanelV2 final : public Popups {
public:
    static constexpr const char* PopupName = "friendPanelV2";
    enum class FRIENDMODE { FRIENDLIST = 0, TALK = 1, REQUEST = 2, RECOMMAND = 3 };
    static constexpr int TabCount = 4;
    static constexpr int RequestPanelCount = 3;
    static constexpr int DailyAllowance = 30;

    FRIENDMODE currentFriendMode = FRIENDMODE::FRIENDLIST;
    int lastbbindex = 0;
    std::vector<ObjectRef<Button>> bottomBtns;
    std::vector<ObjectRef<GameObject>> bottomBtnsOn;
    std::vector<ObjectRef<GameObject>> bottomBtnPanels;
    ObjectRef<Image> BG;
    std::array<Color, TabCount> bgColors{Color(0.98f, 0.93f, 0.84f), Color(0.88f, 0.94f, 0.98f),
                                         Color(0.96f, 0.90f, 0.95f), Color(0.90f, 0.97f, 0.88f)};
    std::vector<ObjectRef<GameObject>> requestPanels;
    std::vector<ObjectRef<Image>> requestBtns;
    std::array<std::string, 2> requestBtnSprites{"button_gray", "button_yellow"};
    ObjectRef<TextMeshPro_OutlineObject> requestTitle;
    int lastRequestIndex = -1;
    // The nickname typed into the search field.
    ObjectRef<RichText> findNickInput;
    std::vector<ObjectRef<GameObject>> chatPanels;
    ObjectRef<RichText> pointText;
    ObjectRef<RichText> friendCountText;
    int lastpoint = -1;
    int lastfriendcount = -1;

    static void Template(GameObject& root);

    void _OnClickBottomButton(int menuindex);
    // 0 received, 1 sent, 2 blocked; any other index changes nothing.
    void _OnClickRequestPanel(int index);
    // Searches the typed nickname; an empty field does nothing.
    void _OnClickFind();
    void _OnClickRefresh();
    void _OnClickReceiveAllPoint();
    void _OnClickSendAllPoint();
    // Restores the day's gift state; for testers only, and nothing is saved.
    void _OnClickResetFriendPoint();
    // Closes the pop-ups but the drone's, opens the shop on its bone tab and, a frame later, the friendship shop.
    void _OnClickFriendShop();
    void ShowChatPanel(int index);

    // Each showing closes the friend content's unlock line and opens the remembered tab.
    void OnEnable() override;
    // The point balance and friend count, rewritten when they change.
    void Update() override;

private:
    void SelectTab(int menuindex);
    bool built = false;
};
