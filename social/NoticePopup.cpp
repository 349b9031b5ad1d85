/*
 * Builds a tabbed notice board and sends taps on its banners to other pop-ups, the shop or a web
 * page. Template lays out five pages under two tab buttons and wires the taps; OnEnable then
 * refreshes pictures, banner visibility and the start-up switch on each real showing. Page changes
 * go through _OnClickTab, which refills a list page from Notice::noticeList using rows from one
 * pool shared by both lists. Closing takes two steps: the close button closes the inner panel, and
 * Update hides the pop-up once that panel reports itself closed.
 */
#include "social/NoticePopup.h"

#include <algorithm>

#include "backend/EventSettings.h"
#include "backend/QuorServer.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/WebPage.h"
#include "events/EventPop.h"
#include "growth/GrowthUi.h"
#include "growth/SummonPanel.h"
#include "guide/UnlockPop.h"
#include "shop/New_shop_panel.h"
#include "shop/PopPackagesPanel.h"
#include "social/MailPop.h"
#include "social/NoticeList.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// Runs during static initialization, so the name is tied to its template before a scene asks for
// the pop-up. The variable exists for the sake of its initializer.
[[maybe_unused]] const bool registered = PopupRegistry::Register(NoticePopup::PopupName, NoticePopup::Template);

constexpr const char* SideMenuName = "hambergerMenu";
// Each grid key is used both to place items and to compute the content height, so the scroll range
// matches the layout.
constexpr const char* EventBannerGrid = "NoticePopup.eventGrid";
constexpr const char* NoticeBannerGrid = "NoticePopup.noticeGrid";
constexpr const char* RowGrid = "NoticeList.rowGrid";

// The banner pictures of one tab in one language: "<kind>_<language>_<i>".
std::vector<std::string> Pictures(const char* kind, const char* language, int count) {
    std::vector<std::string> pictures;
    // Counting starts at 0: kind "event", language "en" and count 11 give notice_event_en_0 to
    // notice_event_en_10, and picture i belongs to banner i.
    for (int i = 0; i < count; ++i)
        pictures.push_back(std::string("notice_") + kind + "_" + language + "_" + std::to_string(i));
    return pictures;
}

// Read from the saved preferences at each call, so a language change shows at the next refresh.
// English stands in when nothing was saved.
int Language() {
    return PlayerPrefs::Instance().GetInt(LanguageManager::LanguageKey, LanguageManager::English);
}

// Opens the event pop-up at this board's sort order and then switches it to the given tab. The tab
// numbers are those of EventPop, not of this board. Nothing happens without a registry or the
// pop-up.
void ShowEventHub(int tab) {
    PopupRef* registry = PopupRef::inst();
    EventPop* hub = registry ? registry->Get<EventPop>(EventPop::PopupName) : nullptr;
    if (!hub) return;
    hub->Show(NoticePopup::SortOrder);
    hub->_OnClickBtn(tab);
}

// What each banner leads to, written over its picture.
constexpr const char* EventCaptions[] = {"Attendance Event",       "Mailbox",           "Coin Event",
                                         "First Purchase Package", "Hard Time Package", "Mate Package",
                                         "Super Summon Package",   "Puzzle Event",      "Paladin Pickup",
                                         "Detective Pickup",       "Space Dog Pickup"};
constexpr const char* NoticeCaptions[] = {"Notices", "Update Notes", "Customer Support"};
// Banners reads the captions by index up to the banner count without a bounds check, so a caption
// missing from either array has to stop the build here.
static_assert(std::size(EventCaptions) == NoticePopup::EventBannerCount);
static_assert(std::size(NoticeCaptions) == NoticePopup::NoticeBannerCount);

// The banners of one tab, in a scroll view: banner i shows captions[i] and runs click(i).
void Banners(NoticePopup& board, GameObject& tab, const char* grid, const char* const* captions, int count,
             std::vector<ObjectRef<Image>>& images, std::function<void(NoticePopup&, int)> click) {
    using namespace GrowthUi;
    ScrollRect& view = ScrollGrid("bannerList", tab, "NoticePopup.bannerList");
    GameObject& content = view.content->gameObject();
    // The height covers all banners at first; EventActivateCheck shrinks it later for the event
    // page when some are hidden.
    view.content->sizeDelta.y = GridHeight(count, grid);
    for (int i = 0; i < count; ++i) {
        // Both click and i are captured by value because the listener outlives this loop and this
        // call.
        Button& banner = TapButton("banner" + std::to_string(i), content, "notice_banner", "NoticePopup.banner",
                                   On(board, [click, i](NoticePopup& live) { click(live, i); }));
        PlaceInGrid(banner.rectTransform(), i, grid);
        Label("caption", banner.gameObject(), "NoticePopup.bannerText", captions[i]);
        // Stored in creation order, so index i in the list is banner i. SetImageByLanguage and
        // EventActivateCheck both depend on that.
        images.emplace_back(banner.gameObject().GetComponent<Image>());
    }
}

// A list tab: a scroll view whose content the rows go under.
GameObject& ListTab(GameObject& tab) {
    ScrollRect& view = GrowthUi::ScrollGrid("list", tab, "NoticePopup.list");
    return view.content->gameObject();
}
}  // namespace

// Builds the whole object tree once for a board. Handlers are bound through On or an ObjectRef
// instead of a raw pointer, and pictures and visibility get their real values later in OnEnable.
void NoticePopup::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = PopupName;
    NoticePopup& board = root.AddComponent<NoticePopup>();
    // The three sets of a kind have the same length, so switching language replaces the picture of
    // each banner.
    board.engSpriteEvent = Pictures("event", "en", EventBannerCount);
    board.korSpriteEvent = Pictures("event", "ko", EventBannerCount);
    board.chinaSpriteEvent = Pictures("event", "zh", EventBannerCount);
    board.engSpriteNotice = Pictures("notice", "en", NoticeBannerCount);
    board.korSpriteNotice = Pictures("notice", "ko", NoticeBannerCount);
    board.chinaSpriteNotice = Pictures("notice", "zh", NoticeBannerCount);
    UiLayout::Stretch(board.rectTransform());
    AddEmptyBack(board);
    GameObject& frame = Picture("panel", root, "popup_box", "NoticePopup.panel").gameObject();
    board.panel = &frame;
    TapButton("closeButton", frame, "close_button", "NoticePopup.closeButton",
              On(board, [](NoticePopup& live) { live.OnClickCloseButton(); }));
    // Only the first two pages have a button. The notice and update lists are reached through
    // banners.
    const char* const tabKeys[] = {"Event", "Notice"};
    for (int i = 0; i < 2; ++i) {
        // Both buttons start with the unselected sprite; the _OnClickTab call in Start marks the
        // first one.
        Button& button = TapButton("tabButton" + std::to_string(i), frame, board.tapButtonSpriteList[1],
                                   "NoticePopup.tabButton" + std::to_string(i),
                                   On(board, [i](NoticePopup& live) { live._OnClickTab(i); }));
        Label("text", button.gameObject(), "NoticePopup.tabText", tabKeys[i]);
        board.tapButtonImageList.emplace_back(button.gameObject().GetComponent<Image>());
    }
    // The pages must exist before the code below dereferences them to put banners, lists and
    // detail texts inside.
    for (int i = 0; i < TabCount; ++i)
        board.tabs.emplace_back(&Node("tab" + std::to_string(i), frame, "NoticePopup.tab"));

    // Event banners: 0 attendance, 1 mail, 2 coin event, 3 first purchase, 4 hard package, 5 mate package,
    // 6 super summon package, 7 puzzle, 8 to 10 the pickup summons.
    Banners(board, *board.tabs[0], EventBannerGrid, EventCaptions, EventBannerCount, board.eventImageList,
            [](NoticePopup& live, int i) {
                // These numbers must stay in step with EventCaptions, the picture numbering and
                // the order in EventActivateCheck. Moving a banner means changing all four.
                switch (i) {
                    case 0:
                        return live._OnClickAttendEvent();
                    case 1:
                        return live._OnClickMailEvent();
                    case 2:
                        return live._OnClickOpenEvent();
                    case 3:
                        return live._OnClickFirstTime();
                    case 4:
                        return live._OnClickHardPackage();
                    case 5:
                        return live._OnClickMatePackage();
                    case 6:
                        return live._OnClickSuperSummonPackage();
                    case 7:
                        return live._OnClickOpenPuzzle();
                    case 8:
                        return live._OnClickPickup("pickup_paladin");
                    case 9:
                        return live._OnClickPickup("pickup_detective");
                    // Banner 10 lands here, as Banners passes indexes 0 to 10.
                    default:
                        return live._OnClickPickup("pickup_spacedog");
                }
            });
    // Notice banners: 0 the notices, 1 the update notes, 2 the support page.
    Banners(board, *board.tabs[1], NoticeBannerGrid, NoticeCaptions, NoticeBannerCount, board.noticeImageList,
            [](NoticePopup& live, int i) {
                // The support banner leaves the board for a web page; the other two switch to a
                // list page inside it.
                if (i == 2) return live._OnClickFAQ();
                live._OnClickTab(i == 0 ? NoticeTab : UpdateTab);
            });
    ::Toggle& toggle = UiLayout::AddPlaced<::Toggle>(*board.tabs[1], "toDayToggle", "NoticePopup.toDayToggle");
    toggle.gameObject().AddComponent<Image>().sprite = "notice_toggle";
    Image& check = Picture("check", toggle.gameObject(), "notice_toggle_check", "NoticePopup.toggleCheck", false);
    toggle.graphic = &check;
    // The listener ignores the new value it is handed, since _OnClickToggle reads the state from
    // the toggle itself. The ObjectRef is checked because the board may be gone by then.
    toggle.onValueChanged.AddListener([self = ObjectRef<NoticePopup>(&board)](bool) {
        if (NoticePopup* live = self.Get()) live->_OnClickToggle();
    });
    Label("text", toggle.gameObject(), "NoticePopup.toggleText", "Do not show at start");
    board.toDayToggle = &toggle;

    board.noticeParent = &ListTab(*board.tabs[NoticeTab]);
    board.updateParent = &ListTab(*board.tabs[UpdateTab]);
    GameObject& detail = *board.tabs[DetailTab];
    board.title_n = &Label("title", detail, "NoticePopup.detailTitle");
    board.contents_n = &Label("contents", detail, "NoticePopup.detailContents");
    // Leaves the event page alone visible, which agrees with the tab that Start selects.
    for (int i = 0; i < TabCount; ++i) board.tabs[i]->SetActive(i == 0);
}

NoticePopup* NoticePopup::inst() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<NoticePopup>(PopupName) : nullptr;
}

void NoticePopup::Start() {
    Popups::Start();
    // The very first opening shows the events, whatever tab its opener chose.
    _OnClickTab(0);
}

void NoticePopup::OnEnable() {
    // Not at the registry's creation, which activates the pop-up once before it parks it hidden.
    if (state != PopupState::Show) return;
    // The panel opens first, then its contents are brought up to date within the same call. The
    // list rows are not built here; they follow when a list page is opened.
    PopupPanel::Open(panel.Get(), 1.0f);
    SetImageByLanguage();
    EventActivateCheck();
    // Set without notifying, because the listener would write the same value back and save the
    // local data at every opening.
    if (::Toggle* toggle = toDayToggle.Get())
        toggle->SetIsOnWithoutNotify(Data::pbData.userEventAttendanceData.isNotice);
    Notice::GetNoticeList();
}

void NoticePopup::Update() {
    // Polled each frame because OnClickCloseButton closes just the inner panel; the pop-up itself
    // has to stay shown until that has finished.
    if (PopupPanel::HasClosed(*this, panel.Get())) Hide();
}

// Languages other than Korean and Traditional Chinese get the English pictures.
void NoticePopup::SetImageByLanguage() {
    const int language = Language();
    const bool chinese = language == LanguageManager::ChineseTraditional;
    const bool korean = language == LanguageManager::Korean;
    const auto apply = [](std::vector<ObjectRef<Image>>& images, const std::vector<std::string>& pictures) {
        // Stops at the shorter of the two lists, so a banner without a picture in this language
        // keeps the one it had.
        for (std::size_t i = 0; i < images.size() && i < pictures.size(); ++i)
            if (Image* image = images[i].Get()) image->sprite = pictures[i];
    };
    apply(eventImageList, chinese ? chinaSpriteEvent : korean ? korSpriteEvent : engSpriteEvent);
    apply(noticeImageList, chinese ? chinaSpriteNotice : korean ? korSpriteNotice : engSpriteNotice);
}

void NoticePopup::EventActivateCheck() {
    const std::vector<int32_t>& offers = Data::pbData.newUserInfo.packagePopList;
    // A short list counts as not offered: with {1, 0, 1}, offers 0 and 2 are on while 1 and 3 are
    // off.
    const auto offered = [&offers](std::size_t i) { return i < offers.size() && offers[i] == 1; };
    // Entry k belongs to banner k + 2. The offer numbers do not follow banner order: the mate
    // package, banner 5, reads offer 3 and the super summon package, banner 6, reads offer 2.
    const bool shown[] = {
        EventSettings::GetBool("open_coin"),
        offered(0),
        UnlockPop::IsUnlock(UnlockContentType::HardTimeBtn) && offered(1),
        offered(3),
        UnlockPop::IsUnlock(UnlockContentType::SuperTimeBtn) && offered(2),
        UnlockPop::IsUnlock(UnlockContentType::OperationEvent) && EventSettings::GetBool("puzzle_daily"),
        EventSettings::GetBool("pickup_paladin"),
        EventSettings::GetBool("pickup_detective"),
        EventSettings::GetBool("pickup_spacedog"),
    };
    // Banners 0 and 1, attendance and mail, have no condition and stay visible.
    constexpr std::size_t FirstSwitched = 2;
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        const std::size_t banner = FirstSwitched + i;
        if (banner >= eventImageList.size()) break;
        if (Image* image = eventImageList[banner].Get()) image->gameObject().SetActive(shown[i]);
    }
    // The shown banners close up, in their order.
    int place = 0;
    RectTransform* content = nullptr;
    // Hidden banners take no place: with 2 and 4 hidden, banner 3 moves to place 2 and banner 5 to
    // place 3. This must run after the switching above, since it reads the active flags set there.
    for (const ObjectRef<Image>& banner : eventImageList) {
        Image* image = banner.Get();
        if (!image || !image->gameObject().activeSelf()) continue;
        GrowthUi::PlaceInGrid(image->rectTransform(), place++, EventBannerGrid);
        content = image->rectTransform().parent();
    }
    // By now place equals the number of visible banners, so the scroll range ends at the last one.
    // The content object is found through a visible banner and stays null if there is none.
    if (content) content->sizeDelta.y = GrowthUi::GridHeight(place, EventBannerGrid);
}

// Shows page idx and hides the others. An index above 1 matches no button, so both are drawn
// unselected while a list or the detail page is open.
void NoticePopup::_OnClickTab(int idx) {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (GameObject* tab = tabs[static_cast<std::size_t>(i)].Get()) tab->SetActive(i == idx);
    for (int i = 0; i < static_cast<int>(tapButtonImageList.size()); ++i)
        if (Image* button = tapButtonImageList[static_cast<std::size_t>(i)].Get())
            button->sprite = tapButtonSpriteList[i == idx ? 0 : 1];
    // Refilled at every opening, so the rows show what Notice::noticeList holds at that moment.
    if (idx == NoticeTab) FillList(Notice::NoticeType::Notice, noticeParent.Get());
    if (idx == UpdateTab) FillList(Notice::NoticeType::Update, updateParent.Get());
}

void NoticePopup::FillList(Notice::NoticeType type, GameObject* parent) {
    // Both lists draw on the same rows. Without hiding them all first, going from five entries to
    // three would leave two old rows visible.
    for (const ObjectRef<NoticeList>& row : noticeObjectList)
        if (NoticeList* live = row.Get()) live->gameObject().SetActive(false);
    if (!parent) return;
    const std::vector<Notice>& notices = Notice::noticeList[type];
    for (std::size_t i = 0; i < notices.size(); ++i) GetNoticeList(static_cast<int>(i), *parent).Setup(notices[i]);
    // Sized to the current entries and not to the pool, which may hold more rows than this list
    // needs.
    RectTransform::Of(*parent).sizeDelta.y = GrowthUi::GridHeight(static_cast<int>(notices.size()), RowGrid);
}

// Returns a reference to the row object itself, which does not move when the pool vector grows.
// The index must not be negative; FillList counts up from 0.
NoticeList& NoticePopup::GetNoticeList(int idx, GameObject& parent) {
    // Rows of an earlier scene's board are gone with it.
    std::erase_if(noticeObjectList, [](const ObjectRef<NoticeList>& row) { return !row.Get(); });
    while (static_cast<int>(noticeObjectList.size()) <= idx) noticeObjectList.emplace_back(&NoticeList::Build(parent));
    NoticeList& row = *noticeObjectList[static_cast<std::size_t>(idx)];
    // The row may last have stood in the other list, so it changes parent before it is placed in
    // this one's grid.
    row.gameObject().SetParent(&parent, false);
    GrowthUi::PlaceInGrid(row.rectTransform(), idx, RowGrid);
    return row;
}

// Fills the detail texts without opening their page; that takes a separate _OnClickTab(DetailTab).
void NoticePopup::SetupNotice(const Notice& notice) {
    if (title_n) title_n->SetText(notice.title);
    if (contents_n) contents_n->SetText(notice.contents);
}

std::string NoticePopup::GetCsLink(int language) {
    const ENVData& flavor = ENV::Taiwan();
    // Flavors other than the selected one get the English link, whatever the language, and without
    // the player's id.
    if (flavor.versionNick != SupportWithIdFlavor) return flavor.cslink_en;
    // The parentheses make the id follow whichever link was chosen. It is appended with no
    // separator, so the configured link must end where the id can follow.
    return (language == LanguageManager::Korean ? flavor.cslink : flavor.cslink_en) + QuorServer::userUUID;
}

// The on state, captioned "Do not show at start", is stored as isNotice true. The save runs even
// if the toggle no longer exists.
void NoticePopup::_OnClickToggle() {
    if (::Toggle* toggle = toDayToggle.Get()) Data::pbData.userEventAttendanceData.isNotice = toggle->isOn();
    Data::SaveLocal();
}

void NoticePopup::_OnClickAttendEvent() {
    ShowEventHub(1);
}

void NoticePopup::_OnClickOpenEvent() {
    ShowEventHub(2);
}

void NoticePopup::_OnClickOpenPuzzle() {
    ShowEventHub(4);
}

void NoticePopup::_OnClickMailEvent() {
    PopupRef* registry = PopupRef::inst();
    if (Popups* mail = registry ? registry->GetPopup(MailPop::PopupName) : nullptr) mail->Show(MailPop::SortOrder);
}

void NoticePopup::_OnClickFirstTime() {
    PopPackagesPanel::_OnClickFirstPackage();
}

void NoticePopup::_OnClickHardPackage() {
    PopPackagesPanel::_OnClickHardPackage();
}

void NoticePopup::_OnClickMatePackage() {
    PopPackagesPanel::_OnClickMatePackage();
}

void NoticePopup::_OnClickSuperSummonPackage() {
    PopPackagesPanel::_OnClickSpecialPackage();
}

void NoticePopup::_OnClickFAQ() {
    // The language is looked up at the tap, so the link follows a change made since the board was
    // opened.
    WebPage::Open(GetCsLink(Language()));
}

// Opens the shop at once and leaves the rest to a routine, because the later steps are spread over
// the following frames.
void NoticePopup::_OnClickPickup(const std::string& pickupname) {
    if (UIManager* root = UIManager::Instance()) root->OnClickShopPanel();
    StartCoroutine(OpenPickup(pickupname));
}

// The name is taken by value: the coroutine keeps its own copy, while a reference could dangle
// after the caller returns at the first wait.
Routine NoticePopup::OpenPickup(std::string pickupname) {
    co_await NextFrame();
    // One frame lies between opening the shop and choosing its menu 0, and another between that
    // and looking for the summon panel.
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->On_Click_menu(0, true);
    co_await NextFrame();
    const std::vector<std::string>& names = SummonPanel::bb_names;
    const auto found = std::find(names.begin(), names.end(), pickupname);
    // The page is the position of the name in bb_names: third in the list gives page 2. An unknown
    // name opens page 0.
    const int page = found == names.end() ? 0 : static_cast<int>(found - names.begin());
    if (SummonPanel* summon = SummonPanel::Instance()) summon->SetSummonPageImmediatley(page);
    if (PopupRef* registry = PopupRef::inst())
        if (Popups* menu = registry->Existing(SideMenuName); menu && menu->state == PopupState::Show) menu->Hide();
    // Last on purpose, so the board goes away after the shop has been set to the right page.
    Hide();
}

// Starts the closing; Update calls Hide once the panel has closed.
void NoticePopup::OnClickCloseButton() {
    PopupPanel::Close(panel.Get(), 1.0f);
}
