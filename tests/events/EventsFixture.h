#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/tables/SheetTable.h"
#include "engine/json/Json.h"
#include "events/AttendanceEventPanel.h"
#include "events/EventPop.h"
#include "events/EventRewardPop.h"
#include "events/MonthAttendData.h"
#include "events/MonthAttendPop.h"
#include "tests/ui/HudFixture.h"

// The game scene's UI with the HUD, a table store holding an eight-day attendance table and a small monthly board
// of the sheet's own form.
class EventsFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        store = std::make_unique<DBManager>();
        store->eventAttendanceDataList = {
            {0, "Day 1", {0}, {-1}, {0}, {100000}}, {1, "Day 2", {1}, {-1}, {0}, {100}},
            {2, "Day 3", {6}, {-1}, {0}, {10}},     {3, "Day 4", {0}, {-1}, {0}, {300000}},
            {4, "Day 5", {6}, {-1}, {2}, {10}},     {5, "Day 6", {1}, {-1}, {0}, {100}},
            {6, "Day 7", {1}, {-1}, {0}, {100}},    {7, "Day 8", {2, 1}, {-1, -1}, {301, 0}, {1, 500}},
        };
        MonthAttendData::Read(SheetTable::FromText("XL1_043.MonthAttend", Board(12)));
    }
    void TearDown() override {
        MonthAttendData::ResetForTests();
        store.reset();
        HudFixture::TearDown();
    }

    // A board of n days in the sheet's text form: mine tickets, every seventh day a random S puppy.
    static std::string Board(int days) {
        std::string text = "idx\tday\ttype\tcount\t\v";
        for (int day = 1; day <= days; ++day)
            text += "MATD_" + std::to_string(day) + "\t" + std::to_string(day) + "\t" +
                    (day % 7 == 0 ? "S댕댕이랜덤" : "광산티켓") + "\t" + std::to_string(day) + "\t\v";
        return text;
    }

    template <typename T>
    T* Pop(const char* name) {
        return registry->Get<T>(name);
    }
    bool Shown(const char* name) const {
        Popups* pop = registry->Existing(name);
        return pop && pop->gameObject().activeInHierarchy();
    }
    // The save as its JSON text, to see whether a step changed it.
    static std::string SaveText() { return ToJson(Data::pbData); }

    UserAttendanceData& attendance() { return Data::pbData.userEventAttendanceData; }
    NewUserInfo& user() { return Data::pbData.newUserInfo; }

    std::unique_ptr<DBManager> store;
};
