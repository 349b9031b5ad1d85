#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/PublicUserInfoData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/UiLayout.h"

class Button;
class Image;

// What every row of the friend lists shows of one player: level, time since the last login, nickname and the
// rank label. Other players' texts are shown as written, tags and all.
class FriendRow : public UiBehaviour {
public:
    static constexpr const char* RowStepKey = "FriendRow.rowStep";
    PublicUserInfoData publicUserInfoData;
    ObjectRef<Image> profileImage;
    ObjectRef<Image> gradeImage;
    ObjectRef<RichText> levelText;
    ObjectRef<RichText> timetext;
    ObjectRef<RichText> nickText;
    ObjectRef<RichText> rankText;

    // "<color=#846C54>[Out of Rank]</color>" for 0, else the place as "[{0}Rank]" in the same colour.
    static std::string GetFriendRank(int rank);
    // The time since a login text as "5 min.ago"; a text that is no date-time shows as it stands.
    static std::string LoginAgo(const std::string& lastLogin);

    std::string ownerUUID() const { return publicUserInfoData.ownerUUID.value_or(""); }

    // Stands the shown rows of container one under the other, placed by layout's row, and keeps the scroll view
    // holding them within the list: a list that got shorter must not stay scrolled past its end.
    static void Stack(GameObject* container, std::string_view layout);
    // Hides the row; the rows under it close up.
    void Hide();

protected:
    // Keeps data and fills the portrait and the shared texts; the rank label only on rows that have one.
    void ShowProfile(const PublicUserInfoData& data);
    // The portrait's frame by its puppy's grade: the frame picture (friends, blocked players), or the grade's
    // colour over the row's own frame (requests, recommendations).
    void ShowGradeFrame();
    void ShowGradeColour();
    // The layout row the row is placed by.
    std::string rowLayout;
    // Places row by layout and adds the shared widgets; rows with a rank label add it themselves.
    static void AddProfileWidgets(GameObject& row, FriendRow& target, const std::string& layout);
    static Button& AddButton(GameObject& row, const std::string& name, const std::string& layout);
    // Shows the row filled with data.
    void ShowRow(const PublicUserInfoData& data);
    // Posts a row action; success hides the row and then runs done, a failure is logged and the row stays.
    using Post = std::function<void(std::function<void(const std::string&)>, std::function<void(const std::string&)>)>;
    void HideOnSuccess(const Post& post, const std::string& what, std::function<void()> done = {});
    // A failure handler that logs what failed.
    static std::function<void(const std::string&)> LogFailure(const std::string& what);
};

// The rows of one list: every row made so far, in list order, made on demand from Row::Template under parent,
// reused and hidden, never destroyed while the list lives; filled rows stand one under the other, placed by the
// Row::Layout row, in the scroll view whose content parent is.
template <class Row>
class FriendRows {
public:
    static inline std::vector<ObjectRef<Row>> lists;
    // The container the pop-up gives the rows.
    static inline ObjectRef<GameObject> parent;

    // Row index, making hidden rows up to it.
    static Row& GetList(std::size_t index) {
        Prune();
        while (lists.size() <= index) {
            GameObject& made = GameObject::Instantiate(Row::Template, parent.Get());
            made.SetActive(false);
            lists.push_back(ObjectRef<Row>(made.GetComponent<Row>()));
        }
        return *lists[index].Get();
    }
    static void HideAll() {
        Prune();
        for (const ObjectRef<Row>& row : lists) row->gameObject().SetActive(false);
    }
    // The rows shown, in list order.
    static std::vector<Row*> Listed() {
        Prune();
        std::vector<Row*> shown;
        for (const ObjectRef<Row>& row : lists)
            if (row->gameObject().activeSelf()) shown.push_back(row.Get());
        return shown;
    }
    static Row* Showing(const std::string& uuid) {
        for (Row* row : Listed())
            if (row->ownerUUID() == uuid) return row;
        return nullptr;
    }
    // Fills rows 0.. with the first records (at most limit) and leaves the rest hidden; returns how many show.
    static std::size_t Fill(const std::vector<PublicUserInfoData>& records, std::size_t limit) {
        const std::size_t count = std::min(records.size(), limit);
        for (std::size_t i = 0; i < count; ++i) GetList(i).Setup(records[i]);
        for (std::size_t i = count; i < lists.size(); ++i) lists[i]->gameObject().SetActive(false);
        FriendRow::Stack(parent.Get(), Row::Layout);
        return count;
    }
    // A reply handler that fills the rows with the reply's profiles (at most limit).
    static std::function<void(const std::string&)> FillFromReply(std::size_t limit = SIZE_MAX) {
        return [limit](const std::string& reply) { Fill(PublicUserInfoData::ReadProfileList(reply), limit); };
    }
    static void ResetForTests() {
        lists.clear();
        parent = nullptr;
    }

private:
    // Rows of a scene that is gone.
    static void Prune() {
        std::erase_if(lists, [](const ObjectRef<Row>& row) { return row.Get() == nullptr; });
    }
};
