/*
 * Keeps the event schedule as a map rebuilt from the last accepted reply and answers questions
 * about an event's window. SetData brings each date to UTC once, and the queries bring the server
 * clock to UTC, so both sides compare as instants. Without an entry, each query falls back to a
 * value that reads as an event not running.
 */
#include "backend/EventSettings.h"

#include "backend/ReplyJson.h"
#include "backend/ServerManager.h"
#include "engine/core/Debug.h"

namespace {
// The search for a sign starts at the T because the date has hyphens of its own:
// "2030-05-01T10:00:00+09:00" has a zone, "2030-05-01T10:00:00" has none. A text without a T
// counts as having none.
bool HasZone(const std::string& text) {
    const std::size_t time = text.find('T');
    if (time == std::string::npos) return false;
    return text.back() == 'Z' || text.find_first_of("+-", time) != std::string::npos;
}

// The result points into dic, so it must not be kept across SetData or ResetForTests, which clear
// the map.
const EventSettings* Find(const std::string& key, bool warn) {
    const auto entry = EventSettings::dic.find(key);
    if (entry != EventSettings::dic.end()) return &entry->second;
    if (warn) Debug::LogWarning("No Event : " + key);
    return nullptr;
}

// The server clock reads device-local time and the schedule UTC: a window opens and closes at its own instant in
// every zone, so the clock is taken back to UTC before it is compared.
DateTime UtcNow() {
    return SystemClock::ToUtc(ServerManager::ServerTime());
}
}  // namespace

DateTime EventSettings::ReadDate(const std::string& text) {
    const std::optional<DateTime> read = DateTime::ParseInvariant(text);
    if (!read) {
        Debug::LogWarning("EventSettings: unreadable date " + text);
        // As an end time the minimum keeps the event shut; as a start time it sets no lower limit.
        return DateTime::MinValue();
    }
    // A text that names its zone is used as the parser returned it; only one without is shifted
    // from device time.
    return HasZone(text) ? *read : SystemClock::ToUtc(*read);
}

void EventSettings::SetData(const std::string& json) {
    if (!json.empty() && json != "null") {
        std::optional<nlohmann::ordered_json> reply = ReplyJson::Parse(json);
        if (reply && reply->is_array()) {
            data = std::move(reply);
        } else {
            Debug::LogWarning("EventSettings: the schedule reply is not a JSON array; the last one stays");
        }
    }
    dic.clear();
    if (!data) return;
    for (const nlohmann::ordered_json& element : *data) {
        EventSettings entry;
        entry.eventname = ReplyJson::Text(element, "eventname");
        entry.starttime = ReadDate(ReplyJson::Text(element, "starttime"));
        entry.endtime = ReadDate(ReplyJson::Text(element, "endtime"));
        // A JSON true reads "True", which is not "on".
        entry.onoff = ReplyJson::Text(element, "onoff") == "on";
        // emplace leaves an existing key alone, which is what makes the first element of a name
        // win. The key is copied before the entry is moved from, as a pair builds its first member
        // first.
        dic.emplace(entry.eventname, std::move(entry));
    }
}

bool EventSettings::GetBool(const std::string& key) {
    const EventSettings* entry = Find(key, false);
    if (!entry || !entry->onoff) return false;
    const DateTime now = UtcNow();
    return entry->starttime <= now && now <= entry->endtime;
}

DateTime EventSettings::GetStartDate(const std::string& key) {
    const EventSettings* entry = Find(key, true);
    return entry ? entry->starttime : DateTime::MaxValue();
}

DateTime EventSettings::GetEndDate(const std::string& key) {
    const EventSettings* entry = Find(key, true);
    return entry ? entry->endtime : DateTime::MinValue();
}

TimeSpan EventSettings::GetRemainingTime(const std::string& key) {
    const EventSettings* entry = Find(key, true);
    // The span turns negative once the window has closed.
    return entry ? entry->endtime - UtcNow() : TimeSpan();
}

void EventSettings::ResetForTests() {
    dic.clear();
    data.reset();
}
