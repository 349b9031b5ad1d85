#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

// The backend's event schedule: named events with an on/off switch and a window, asked by name against the
// server clock taken to UTC. This is the schedule as the start routine fills it; the screens of the timed events
// read it once they exist. Main thread only.
class EventSettings {
public:
    static inline const std::string RULLET = "rullet_s_puppy";
    static inline const std::string PUZZLE = "puzzle_daily";
    static inline const std::string OPEN = "open_coin";
    static inline const std::string PICKUP_PALADIN = "pickup_paladin";
    static inline const std::string PICKUP_DETECTIVE = "pickup_detective";
    static inline const std::string PICKUP_SPACEDOG = "pickup_spacedog";

    std::string eventname;
    // UTC.
    DateTime starttime;
    DateTime endtime;
    // The reply's "onoff" text is exactly "on".
    bool onoff = false;

    // Entries by name, rebuilt from data on every SetData.
    static inline std::map<std::string, EventSettings> dic;
    // The last accepted reply; none until one arrives.
    static inline std::optional<nlohmann::ordered_json> data;

    // An empty or "null" reply, or one that is no JSON array (logged), rebuilds the schedule from the last
    // accepted one. The first element of a name wins.
    static void SetData(const std::string& json);
    // The entry exists, is on, and starttime <= server now (in UTC) <= endtime.
    static bool GetBool(const std::string& key);
    // Without an entry: "No Event : " and the key logged, and the maximum (start), minimum (end) or zero span.
    static DateTime GetStartDate(const std::string& key);
    static DateTime GetEndDate(const std::string& key);
    static TimeSpan GetRemainingTime(const std::string& key);

    // A schedule date: a trailing Z or an offset names its zone, anything else is device-local time. UTC.
    static DateTime ReadDate(const std::string& text);

    static void ResetForTests();
};
