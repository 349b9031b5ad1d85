/*
 * Builds and runs a pop-up with two tabs and a detail text. Template creates the tab buttons and
 * content views in matching order, and InitializePanel shows the view of one index and hides the
 * others. Closing starts on the panel, and Update hides the whole pop-up once PopupPanel reports
 * it closed.
 */
#include "social/NoticePop.h"

#include "engine/core/GameObject.h"
#include "growth/GrowthUi.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
// Its initializer does the registering; the value itself is not used.
[[maybe_unused]] const bool registered = PopupRegistry::Register(NoticePop::PopupName, NoticePop::Template);
}  // namespace

void NoticePop::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = PopupName;
    NoticePop& pop = root.AddComponent<NoticePop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& frame = Picture("panelBG", root, "popup_box", "NoticePop.panel").gameObject();
    pop.panelBG = &frame;
    TapButton("closeButton", frame, "close_button", "NoticePop.closeButton",
              On(pop, [](NoticePop& live) { live.OnClickCloseButton(); }));
    const char* const tabKeys[] = {"Event", "Notice"};
    // Button image i and content view i must be added in the same pass, since InitializePanel
    // pairs them by index. The handler captures i by value because it runs long after the loop has
    // ended.
    for (int i = 0; i < TabCount; ++i) {
        Button& button = TapButton("tabButton" + std::to_string(i), frame, pop.tapButtonSpriteList[1],
                                   "NoticePop.tabButton" + std::to_string(i),
                                   On(pop, [i](NoticePop& live) { live._OnClickTabButton(i); }));
        Label("text", button.gameObject(), "NoticePop.tabText", tabKeys[i]);
        pop.tapButtonImageList.emplace_back(button.gameObject().GetComponent<Image>());
        ScrollRect& view = ScrollGrid("content" + std::to_string(i), frame, "NoticePop.content");
        pop.contentPanelList.emplace_back(&view.gameObject());
        (i == 0 ? pop.eventBannerParent : pop.noticeBannerParent) = &view.content->gameObject();
    }
    pop.title = &Label("title", frame, "NoticePop.title");
    pop.contents = &Label("contents", frame, "NoticePop.contents");
    // Selects the first tab while building, so the template does not start with both content views
    // showing.
    pop.InitializePanel(0);
}

void NoticePop::OnEnable() {
    // Not at the registry's creation, which activates the pop-up once before it parks it hidden.
    if (state != PopupState::Show) return;
    PopupPanel::Open(panelBG.Get(), 1.0f);
}

void NoticePop::Update() {
    if (PopupPanel::HasClosed(*this, panelBG.Get())) Hide();
}

void NoticePop::Translate() {
    Popups::Translate();
    // Selects the current tab again after the base class has translated, so the view and button
    // pictures match currentIndex.
    InitializePanel(currentIndex);
}

void NoticePop::InitializePanel(int index) {
    currentIndex = index;
    for (std::size_t i = 0; i < contentPanelList.size(); ++i) {
        // An index that matches no view hides them all and gives every button the unselected
        // picture. With index 1, view 0 is hidden and view 1 shown, and button 1 alone gets sprite
        // 0.
        const bool shown = static_cast<int>(i) == index;
        if (GameObject* content = contentPanelList[i].Get()) content->SetActive(shown);
        if (i < tapButtonImageList.size())
            if (Image* button = tapButtonImageList[i].Get()) button->sprite = tapButtonSpriteList[shown ? 0 : 1];
    }
}

void NoticePop::SetupNotice(const Notice& notice) {
    if (title) title->SetText(notice.title);
    if (contents) contents->SetText(notice.contents);
}

void NoticePop::OnClickCloseButton() {
    // Acts on the panel only; the pop-up stays in its state until Update calls Hide.
    PopupPanel::Close(panelBG.Get(), 1.0f);
}
