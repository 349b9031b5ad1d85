#pragma once
#include <string>
#include <vector>

#include "backend/Notice.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class GameObject;
class NoticeList;

// The notice board: event banners in the player's language, each shown while its event or offer runs and leading
// to it; the backend's notices and update notes with a detail view; the switch that keeps the board from opening
// by itself at game start; and the support page.
class NoticePopup final : public Popups {
public:
    static constexpr const char* PopupName = "noticePop";
    static constexpr int SortOrder = 50;
    static constexpr int TabCount = 5;
    static constexpr int NoticeTab = 2;
    static constexpr int UpdateTab = 3;
    static constexpr int DetailTab = 4;
    static constexpr int EventBannerCount = 11;
    static constexpr int NoticeBannerCount = 3;
    // The support page of the selected flavor carries the player's id.
    static constexpr const char* SupportWithIdFlavor = "kqvx";

    ObjectRef<GameObject> panel;
    ObjectRef<::Toggle> toDayToggle;
    std::vector<ObjectRef<Image>> eventImageList;
    std::vector<ObjectRef<Image>> noticeImageList;
    std::vector<std::string> engSpriteEvent;
    std::vector<std::string> korSpriteEvent;
    std::vector<std::string> chinaSpriteEvent;
    std::vector<std::string> engSpriteNotice;
    std::vector<std::string> korSpriteNotice;
    std::vector<std::string> chinaSpriteNotice;
    std::vector<ObjectRef<GameObject>> tabs;
    std::vector<ObjectRef<Image>> tapButtonImageList;
    // 0 selected, 1 not.
    std::vector<std::string> tapButtonSpriteList = {"notice_tab_on", "notice_tab_off"};
    ObjectRef<GameObject> noticeParent;
    ObjectRef<GameObject> updateParent;
    // Every row made so far; one pool for both lists.
    static inline std::vector<ObjectRef<NoticeList>> noticeObjectList;
    ObjectRef<TextMeshPro_OutlineObject> title_n;
    ObjectRef<TextMeshPro_OutlineObject> contents_n;

    static void Template(GameObject& root);
    // The scene's board, created by the registry on first use; nullptr without a registry.
    static NoticePopup* inst();

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void _OnClickTab(int idx);
    void SetupNotice(const Notice& notice);
    static std::string GetCsLink(int language);

    void _OnClickToggle();
    void _OnClickPickup(const std::string& pickupname);
    void _OnClickAttendEvent();
    void _OnClickMailEvent();
    void _OnClickOpenEvent();
    void _OnClickOpenPuzzle();
    void _OnClickFirstTime();
    void _OnClickHardPackage();
    void _OnClickMatePackage();
    void _OnClickSuperSummonPackage();
    void _OnClickFAQ();
    void OnClickCloseButton();

    // Row idx of the pool, made when missing, moved under parent.
    NoticeList& GetNoticeList(int idx, GameObject& parent);
    void SetImageByLanguage();
    void EventActivateCheck();

    static void ResetForTests() { noticeObjectList.clear(); }

private:
    void FillList(Notice::NoticeType type, GameObject* parent);
    void ShowEventTab(int tab);
    Routine OpenPickup(std::string pickupname);
};
