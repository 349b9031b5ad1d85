/*
 * Keeps a table of events, each with a time window and a switch, and sends the whole table on
 * request. Prepare makes the table and adds the starting rows, and the handler given to Register
 * reads them back. It does not compare the window with the clock or leave out events that are off,
 * so the receiver has to judge both.
 */
#include "devserver/EventSettingRoutes.h"

#include "devserver/Database.h"
#include "devserver/Router.h"

bool EventSettingRoutes::Prepare(Database& db) {
    if (!db.Exec("CREATE TABLE IF NOT EXISTS event_settings (eventname TEXT PRIMARY KEY, starttime TEXT NOT NULL, "
                 "endtime TEXT NOT NULL, onoff TEXT NOT NULL)"))
        return false;
    // The roulette, the daily puzzle and the coin event run in a new database; of the pickups only the paladin.
    struct Seed {
        const char* name;
        const char* onoff;
    };
    const Seed events[] = {{"rullet_s_puppy", "on"}, {"puzzle_daily", "on"},      {"open_coin", "on"},
                           {"pickup_paladin", "on"}, {"pickup_detective", "off"}, {"pickup_spacedog", "off"}};
    // The event name is the primary key, so OR IGNORE adds only names that are missing and keeps
    // edited rows. The seeded events share one window and differ only in name and switch.
    for (const Seed& event : events)
        if (!db.Exec("INSERT OR IGNORE INTO event_settings (eventname, starttime, endtime, onoff) VALUES (?, ?, ?, ?)",
                     {event.name, "2024-01-01T00:00:00.000Z", "2099-12-31T23:59:59.000Z", event.onoff}))
            return false;
    return true;
}

void EventSettingRoutes::Register(Router& router) {
    router.Post("/api/setting/getEventSetting", Access::Open("the event settings are the same for every player"),
                [](ApiCall& call) {
                    // Ordering by rowid gives the order of insertion, which in a new database is
                    // that of the seed list.
                    const auto rows = call.context.db.Query(
                        "SELECT eventname, starttime, endtime, onoff FROM event_settings ORDER BY rowid");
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
