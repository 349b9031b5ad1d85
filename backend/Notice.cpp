/*
 * Limits how often the notice list is requested and sorts a reply into one list per notice type.
 * GetNoticeList only sends the request; ReadNoticeList takes the reply's text and, once it has
 * proved to be an array, replaces the contents of the lists. FromReply builds each notice and puts
 * defaults in place of an unreadable type or public flag rather than dropping the notice.
 */
#include "backend/Notice.h"

#include <charconv>

#include "backend/QuorServer.h"
#include "backend/ReplyJson.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"

namespace {
// The text of a member that may be absent, as the reply's other members are read.
std::string Member(const nlohmann::ordered_json& element, const char* key) {
    return ReplyJson::Text(element, key);
}

// The backend's UTC texts and its other forms go through the date parser; the save form that the notice's own
// JSON carries ("MM/dd/yyyy HH:mm:ss", device time) is read as it stands.
DateTime PostingDate(const std::string& text) {
    // Only a text without a Z is tried as it stands; one that does not parse that way still falls
    // through to Data::DateParse.
    if (text.find('Z') == std::string::npos) {
        if (const std::optional<DateTime> plain = DateTime::ParseInvariant(text)) return *plain;
    }
    return Data::DateParse(text);
}

// The whole text must be one number: "1" and "-1" read, while "", "1 " and "1.5" give nullopt.
std::optional<int> Integer(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

// The keys made here are the accepted types. ReadNoticeList looks a type up without adding it, so
// a new type needs its key here before its notices are kept.
std::map<Notice::NoticeType, std::vector<Notice>> Notice::noticeList = {{NoticeType::Notice, {}},
                                                                        {NoticeType::Update, {}}};

void Notice::GetNoticeList() {
    const DateTime now = DateTime::Now();
    if (getTime + TimeSpan::FromSeconds(FetchIntervalSeconds) > now) return;
    // Stamped when the request goes out, not when a reply arrives: calls made while one is pending
    // send no second request, and a failed one is not repeated before the interval is over.
    getTime = now;
    QuorServer::GetNotice({}, {});
}

Notice Notice::FromReply(const nlohmann::ordered_json& element) {
    Notice notice;
    // An absent or unreadable type becomes 0. A number that has no list survives the cast and is
    // sorted out in ReadNoticeList.
    notice.noticeType = static_cast<NoticeType>(Integer(Member(element, "noticeType")).value_or(0));
    notice.title = Member(element, "title");
    notice.contents = Member(element, "contents");
    notice.postingDate = PostingDate(Member(element, "postingDate"));
    notice.imageKey = Member(element, "imageKey");
    notice.inDate = Member(element, "inDate");
    notice.uuid = Member(element, "uuid");
    notice.linkUrl = Member(element, "linkUrl");
    // Without the member the flag keeps its class default; a text that is no bool makes it false.
    if (ReplyJson::Has(element, "isPublic"))
        notice.isPublic = ReplyJson::ParseBool(Member(element, "isPublic")).value_or(false);
    notice.linkButtonName = Member(element, "linkButtonName");
    notice.author = Member(element, "author");
    return notice;
}

bool Notice::ReadNoticeList(const std::string& reply) {
    const std::optional<nlohmann::ordered_json> json = ReplyJson::Parse(reply);
    if (!json || !json->is_array()) {
        Debug::LogWarning("Notice: the notice reply is not a JSON array; the lists stay as they were");
        return false;
    }
    // Only the contents go; the keys must stay for the lookup below. An empty array therefore
    // leaves every list empty and still returns true.
    for (auto& [type, list] : noticeList) list.clear();
    for (const nlohmann::ordered_json& element : *json) {
        Notice notice = FromReply(element);
        const auto list = noticeList.find(notice.noticeType);
        // The backend sends notices and updates only; another type has no list to go to.
        if (list == noticeList.end()) {
            Debug::LogWarning("Notice: a notice of type " + std::to_string(static_cast<int>(notice.noticeType)) +
                              " has no list");
            continue;
        }
        // Appending keeps the reply's order within each list.
        list->second.push_back(std::move(notice));
    }
    return true;
}

std::string Notice::ToString() const {
    return "noticeType : " + std::to_string(static_cast<int>(noticeType)) + "\ntitle : " + title +
           "\ncontents : " + contents + "\n" + Formatter::Format("postingDate : {0}", {postingDate}) +
           "\nimageKey : " + imageKey + "\ninDate : " + inDate + "\nuuid : " + uuid + "\nlinkUrl : " + linkUrl + "\n" +
           Formatter::Format("isPublic : {0}", {isPublic}) + "\nlinkButtonName : " + linkButtonName +
           "\nauthor : " + author;
}

void Notice::ResetForTests() {
    for (auto& [type, list] : noticeList) list.clear();
    // The minimum also lifts the request limit, so the next GetNoticeList sends at once.
    getTime = DateTime::MinValue();
}
