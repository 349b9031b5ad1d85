/*
 * Holds what the friend list rows share: building the profile widgets, filling them, stacking the
 * rows and handling server replies. A derived template calls AddProfileWidgets first, and its
 * Setup then calls ShowRow followed by a grade method, which reads the data ShowRow stored. Hiding
 * a row restacks the rest, so the list closes the gap.
 */
#include "social/FriendRow.h"

#include "data/DBManager.h"
#include "data/DateText.h"
#include "data/LanguageManager.h"
#include "data/TIME_MAXIMUM.h"
#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "social/ProfilePuppyObject.h"
#include "ui/UiLayout.h"

// Rank 0 means unranked; rank 3 gives "[3Rank]" in the same brown.
std::string FriendRow::GetFriendRank(int rank) {
    if (rank == 0) return "<color=#846C54>[Out of Rank]</color>";
    return Formatter::Format("<color=#846C54>[{0}Rank]</color>", {rank});
}

// Text that does not parse as a date is shown as it came, but escaped. A parsed time is converted
// to UTC before the elapsed time is worked out.
std::string FriendRow::LoginAgo(const std::string& lastLogin) {
    const std::optional<DateTime> read = DateText::TryParse(lastLogin);
    if (!read) return RichText::Escape(lastLogin);
    return TIME_MAXIMUM::CalculateTime(SystemClock::ToUtc(*read));
}

// Each widget is optional: rankText, for one, is not made by AddProfileWidgets, so rows that do
// not add it skip the rank.
void FriendRow::ShowProfile(const PublicUserInfoData& data) {
    publicUserInfoData = data;
    if (Image* picture = profileImage.Get())
        picture->sprite = ProfilePuppyObject::PictureSprite(data.profileIndex, true);
    if (RichText* text = timetext.Get()) text->text = LoginAgo(data.lastlogintime.value_or(""));
    if (RichText* text = levelText.Get()) text->text = Formatter::Format("Lv. {0}", {data.level});
    if (RichText* text = nickText.Get()) text->text = RichText::Escape(LanguageManager::GetDefaultNick(data.nickname.value_or("")));
    if (RichText* text = rankText.Get()) text->text = GetFriendRank(data.rank);
}

void FriendRow::ShowGradeFrame() {
    if (Image* frame = gradeImage.Get())
        frame->sprite = ProfilePuppyObject::FrameSprite(publicUserInfoData.profileIndex, true);
}

void FriendRow::ShowGradeColour() {
    const DBManager* store = DBManager::Instance();
    if (Image* frame = gradeImage.Get(); frame && store)
        frame->color = store->GetGradeColor(publicUserInfoData.profileIndex, true);
}

void FriendRow::Stack(GameObject* container, std::string_view layout) {
    if (!container) return;
    RectTransform& content = RectTransform::Of(*container);
    UiLayout::StackShownRows(content, layout, RowStepKey);
    GameObject* holder = container->parent();
    ScrollRect* view = holder ? holder->GetComponent<ScrollRect>() : nullptr;
    // Scrolling is adjusted only if the parent's scroll view really scrolls this container.
    if (!view || view->content.Get() != &content) return;
    // The scroll view moves nothing on an axis the list fits; its top goes back to the view's top.
    if (content.WorldRect().height <= view->rectTransform().WorldRect().height) {
        content.anchoredPosition.y = 0.0f;
    } else {
        // Read and set again after the stacking, so that the position is applied to the content's
        // new height.
        view->SetVerticalNormalizedPosition(view->verticalNormalizedPosition());
    }
}

void FriendRow::Hide() {
    // Must come before Stack, which lays out the shown rows; otherwise this row would keep its
    // place.
    gameObject().SetActive(false);
    Stack(gameObject().parent(), rowLayout);
}

void FriendRow::AddProfileWidgets(GameObject& row, FriendRow& target, const std::string& layout) {
    // Kept so that Hide can restack with the same layout the row was placed by.
    target.rowLayout = layout;
    UiLayout::Place(RectTransform::Of(row), layout);
    target.profileImage = &UiLayout::AddPlaced<Image>(row, "profileImage", "FriendRow.profileImage");
    target.gradeImage = &UiLayout::AddPlaced<Image>(row, "gradeImage", "FriendRow.gradeImage");
    target.levelText = &UiLayout::AddPlaced<RichText>(row, "levelText", "FriendRow.levelText");
    target.timetext = &UiLayout::AddPlaced<RichText>(row, "timetext", "FriendRow.timetext");
    target.nickText = &UiLayout::AddPlaced<RichText>(row, "nickText", "FriendRow.nickText");
}

Button& FriendRow::AddButton(GameObject& row, const std::string& name, const std::string& layout) {
    GameObject& object = GameObject::Create(name, &row);
    UiLayout::Place(RectTransform::Of(object), layout);
    object.AddComponent<Image>();
    return object.AddComponent<Button>();
}

void FriendRow::ShowRow(const PublicUserInfoData& data) {
    ShowProfile(data);
    gameObject().SetActive(true);
}

// On success the row is hidden if it still exists, and done runs either way, so bookkeeping does
// not depend on the row. On failure neither happens and the error is logged.
void FriendRow::HideOnSuccess(const Post& post, const std::string& what, std::function<void()> done) {
    post(
        [self = ObjectRef<FriendRow>(this), done](const std::string&) {
            if (FriendRow* row = self.Get()) row->Hide();
            if (done) done();
        },
        LogFailure(what));
}

std::function<void(const std::string&)> FriendRow::LogFailure(const std::string& what) {
    // Captures a copy of the text, since the callback may run long after the caller has returned.
    return [what](const std::string& error) { Debug::LogWarning("Friend lists: " + what + " failed: " + error); };
}
