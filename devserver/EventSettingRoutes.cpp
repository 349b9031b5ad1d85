#include "devserver/EventSettingRoutes.h"

#include "devserver/Database.h"
#include "devserver/Router.h"

bool EventSettingRoutes::Prepare(Database& db) {
    if (!db.Exec("CREATE TABLE IF NOT EXISTS event_settings (eventname TEXT PRIMARY KEY, starttime TEXT NOT NULL, "
                 "endtime TEXT NOT NULL, onoff TEXT NOT NULL)"))
        return false;
    // The screens of these events are not in the game yet, so they start switched off.
    const char* const events[] = {"rullet_s_puppy", "puzzle_daily",     "open_coin",
                                  "pickup_paladin", "pickup_detective", "pickup_spacedog"};
    for (const char* name : events)
        if (!db.Exec("INSERT OR IGNORE INTO event_settings (eventname, starttime, endtime, onoff) VALUES (?, ?, ?, ?)",
                     {name, "2024-01-01T00:00:00.000Z", "2099-12-31T23:59:59.000Z", "off"}))
            return false;
    return true;
}

void EventSettingRoutes::Register(Router& router) {
    router.Post("/api/setting/getEventSetting", [](ApiCall& call) {
        const auto rows =
            call.context.db.Query("SELECT eventname, starttime, endtime, onoff FROM event_settings ORDER BY rowid");
        if (!rows) return call.DatabaseError();
        nlohmann::ordered_json events = nlohmann::ordered_json::array();
        for (const Database::Row& row : *rows)
            events.push_back({{"eventname", Database::Text(row[0])},
                              {"starttime", Database::Text(row[1])},
                              {"endtime", Database::Text(row[2])},
                              {"onoff", Database::Text(row[3])}});
        call.Reply(events);
    });
}
