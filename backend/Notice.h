#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

// One server notice, and the notice board's lists of them by type, refreshed from the backend at most once every
// 10 seconds of the device clock. Main thread only.
class Notice {
public:
    enum class NoticeType : int32_t { None = 0, Notice = 1, Update = 2 };

    static constexpr double FetchIntervalSeconds = 10.0;

    NoticeType noticeType = NoticeType::None;
    std::string title;
    std::string contents;
    DateTime postingDate;
    std::string imageKey;
    std::string inDate;
    std::string uuid;
    std::string linkUrl;
    bool isPublic = false;
    std::string linkButtonName;
    std::string author;

    // Exactly the Notice and Update lists; each download empties and refills them.
    static std::map<NoticeType, std::vector<Notice>> noticeList;
    // Device time of the last fetch.
    static inline DateTime getTime = DateTime::MinValue();

    // Asks the backend for the notices unless the last request is under 10 seconds old.
    static void GetNoticeList();
    // The download's handler: rebuilds both lists from a JSON array of notices, in reply order. A reply that is no
    // array leaves the lists as they were and returns false (logged).
    static bool ReadNoticeList(const std::string& reply);
    // One element of the reply; a missing key leaves its field empty.
    static Notice FromReply(const nlohmann::ordered_json& element);

    // "title : ..." lines, for the log.
    std::string ToString() const;

    template <class V>
    void Visit(V& v) {
        v("noticeType", noticeType);
        v("title", title);
        v("contents", contents);
        v("postingDate", postingDate);
        v("imageKey", imageKey);
        v("inDate", inDate);
        v("uuid", uuid);
        v("linkUrl", linkUrl);
        v("isPublic", isPublic);
        v("linkButtonName", linkButtonName);
        v("author", author);
    }

    static void ResetForTests();
};
