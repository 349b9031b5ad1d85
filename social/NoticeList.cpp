/*
 * Builds one row of the notice board and fills it with a notice. Setup keeps a copy of the notice,
 * and a tap hands that copy to the NoticePopup, after switching it to the detail tab.
 */
#include "social/NoticeList.h"

#include "engine/core/GameObject.h"
#include "engine/text/DateTimeFormatter.h"
#include "growth/GrowthUi.h"
#include "social/NoticePopup.h"

NoticeList& NoticeList::Build(GameObject& parent) {
    using namespace GrowthUi;
    Button& face = TapButton("noticeList", parent, "notice_row", "NoticeList.row", {});
    NoticeList& row = face.gameObject().AddComponent<NoticeList>();
    // Added only now because the handler needs the row component, which itself sits on the
    // button's object.
    face.onClick.AddListener(On(row, [](NoticeList& live) { live._OnClick(); }));
    row.title = &Label("title", face.gameObject(), "NoticeList.title");
    row.time = &Label("time", face.gameObject(), "NoticeList.time");
    // The row stays hidden until Setup gives it a notice.
    face.gameObject().SetActive(false);
    return row;
}

void NoticeList::Setup(const Notice& notice) {
    gameObject().SetActive(true);
    thisNotice = notice;
    if (title) title->SetText(notice.title);
    if (time) time->SetText(DateTimeFormatter::Format(notice.postingDate, "yyyy.MM.dd"));
}

void NoticeList::_OnClick() {
    NoticePopup* board = NoticePopup::inst();
    if (!board) return;
    board->_OnClickTab(NoticePopup::DetailTab);
    board->SetupNotice(thisNotice);
}
