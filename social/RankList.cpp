/*
 * Builds one ranking row and fills it as late as possible. Setup stores an entry and clears isSet;
 * SetContents then writes the texts and pictures once, called either at once or from CheckRect,
 * which Update runs. Visibility is measured against two markers held by the pop-up, and the
 * score's format follows the static RankPop::thisType.
 */
#include "social/RankList.h"

#include <cmath>
#include <cstdint>

#include "data/DBManager.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RichText.h"
#include "growth/GrowthUi.h"
#include "social/Friend.h"
#include "social/FriendProfilePanel.h"
#include "social/ProfilePuppyObject.h"
#include "social/RankPop.h"
#include "ui/UiLayout.h"

namespace {
void ShowProfile(RankList& row, int position) {
    if (Image* frame = row.profileFrame.Get()) frame->sprite = ProfilePuppyObject::FrameSprite(position);
    if (Image* picture = row.profileImage.Get()) picture->sprite = ProfilePuppyObject::PictureSprite(position);
}

// The profile index of a rank entry's extra text read as an integer; 0 where it is none.
int ProfileIndexOf(const std::string& part) {
    try {
        std::size_t used = 0;
        // stol stops at the first non-digit, so "12abc" reads as 12. Text without a leading
        // number, or a number too large for long, throws and ends as 0.
        const long value = std::stol(part, &used);
        return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void SetText(const ObjectRef<TextMeshPro_OutlineObject>& widget, const std::string& text) {
    if (TextMeshPro_OutlineObject* live = widget.Get()) live->SetText(text);
}
}  // namespace

RankList& RankList::Create(GameObject& parent, const std::string& name, RankPop* owner) {
    using namespace GrowthUi;
    GameObject& object = GameObject::Create(name, &parent);
    RankList& row = object.AddComponent<RankList>();
    row.pop = owner;
    UiLayout::Place(row.rectTransform(), "RankList.row");
    GameObject& contents = Picture("contents", object, "rank_row", "RankList.contents").gameObject();
    row.contents = &contents;
    row.rankText = &Label("rankText", contents, "RankList.rank");
    Button& profile = TapButton("profileFrame", contents, "profileGradeSpriteList_0", "RankList.profileFrame",
                                On(row, [](RankList& live) { live._OnClickDetailInfo(); }));
    row.profileFrame = profile.gameObject().GetComponent<Image>();
    row.profileImage =
        &Picture("profileImage", profile.gameObject(), "profilePuppySpriteList_0", "RankList.profileImage", false);
    row.levelText = &Label("levelText", contents, "RankList.level");
    row.nickText = &Label("nickText", contents, "RankList.nick");
    row.scoreText = &Label("scoreText", contents, "RankList.score");
    object.SetActive(false);
    return row;
}

RectTransform* RankList::top() const {
    const RankPop* owner = pop.Get();
    return owner ? owner->top.Get() : nullptr;
}

RectTransform* RankList::bottom() const {
    const RankPop* owner = pop.Get();
    return owner ? owner->bottom.Get() : nullptr;
}

void RankList::Setup(const RankData& entry) {
    data = entry;
    // A reused row still has isSet from its last entry; without this reset SetContents would
    // return early and keep the old texts.
    isSet = false;
    gameObject().SetActive(true);
    if (entry.rank <= FilledAtSetup) SetContents(entry);
}

void RankList::CheckRect() {
    GameObject* part = contents.Get();
    const RectTransform* upper = top();
    const RectTransform* lower = bottom();
    if (!part || !upper || !lower) return;
    const Rect rect = RectTransform::Of(*part).WorldRect();
    // A row that is only partly outside still counts as visible. With markers at 500 and 100 and a
    // height of 80, y = 510 is above and y = 10 is below (its upper edge is 90), while y = 30
    // stays on.
    const bool above = rect.y > upper->WorldRect().y;
    const bool below = rect.y + rect.height < lower->WorldRect().y;
    if (above || below) {
        // Only the child is switched off. The row's own object stays active, so Update can bring
        // the content back.
        part->SetActive(false);
        return;
    }
    part->SetActive(true);
    SetContents(data);
}

void RankList::SetContents(const RankData& entry) {
    if (isSet) return;
    isSet = true;
    SetText(rankText, std::to_string(entry.rank));
    const std::size_t split = entry.moreinfo.find('_');
    if (entry.moreinfo.empty() || split == std::string::npos) {
        ShowProfile(*this, 0);
        SetText(levelText, "Lv. 0");
    } else {
        const int index = ProfileIndexOf(entry.moreinfo.substr(0, split));
        const DBManager* db = DBManager::Instance();
        ShowProfile(*this, db ? db->GetConvertUnitIndex(index) : index);
        const std::size_t next = entry.moreinfo.find('_', split + 1);
        // For "12_35" split is 2 and the level is "35". Without a second "_" next is npos, and
        // substr cuts the huge length to the rest of the text.
        SetText(levelText, "Lv. " + RichText::Escape(entry.moreinfo.substr(split + 1, next - split - 1)));
    }
    const std::string nick = RichText::Escape(LanguageManager::GetDefaultNick(entry.nick));
    SetText(nickText, nick);
    SetText(nickText2, nick);
    // The board is read when the row fills, not when Setup stored the entry.
    SetText(scoreText, ScoreText(static_cast<QuorRankType>(RankPop::thisType), entry.score));
}

std::string RankList::ScoreText(QuorRankType type, double score) {
    if (type == QuorRankType::Power || type == QuorRankType::Sports) return Formatter::FormatNumber(score, "N0");
    // The integer digits, never an exponent form: the high score is what stands before the time digits.
    const std::string digits = std::isfinite(score) ? std::to_string(static_cast<int64_t>(std::llround(score))) : "0";
    // 578123456789 has twelve digits, so the first two remain: "57". Ten digits or fewer mean a
    // high score of 0, whose leading zero was lost in the number.
    return digits.size() <= TimeDigits ? "0" : digits.substr(0, digits.size() - TimeDigits);
}

void RankList::_OnClickDetailInfo() {
    // The callback captures nothing of the row and looks the panel up when the answer arrives, so
    // the row may be gone by then.
    Friend::GetPublicUserInfoWithGamerInDate(data.uuid, [](PublicUserInfoData profile) {
        if (FriendProfilePanel* panel = FriendProfilePanel::Get()) {
            panel->SetVisiblePanel(1);
            panel->InitializePanel(profile, true);
        }
    });
}
