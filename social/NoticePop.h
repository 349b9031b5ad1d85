#pragma once
#include <map>
#include <string>
#include <vector>

#include "backend/Notice.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;

// The older tabbed notice pop-up beside the notice board: one content view per tab and a detail text. No screen
// of the game opens it.
class NoticePop final : public Popups {
public:
    static constexpr const char* PopupName = "oldNoticePop";
    static constexpr int SortOrder = 50;
    static constexpr int TabCount = 2;

    ObjectRef<GameObject> panelBG;
    std::vector<ObjectRef<Image>> tapButtonImageList;
    // 0 selected, 1 not.
    std::vector<std::string> tapButtonSpriteList = {"notice_tab_on", "notice_tab_off"};
    std::vector<ObjectRef<GameObject>> contentPanelList;
    std::map<std::string, ObjectRef<GameObject>> eventBannerList;
    std::map<std::string, ObjectRef<GameObject>> noticeBannerList;
    ObjectRef<GameObject> eventBannerParent;
    ObjectRef<GameObject> noticeBannerParent;
    int currentIndex = 0;
    ObjectRef<TextMeshPro_OutlineObject> title;
    ObjectRef<TextMeshPro_OutlineObject> contents;

    static void Template(GameObject& root);

    void OnEnable() override;
    void Update() override;
    void Translate() override;
    void InitializePanel(int index);
    void _OnClickTabButton(int index) { InitializePanel(index); }
    void SetupNotice(const Notice& notice);
    void OnClickCloseButton();
};
