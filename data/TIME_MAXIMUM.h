#pragma once
#include <string>

#include "engine/time/DateTime.h"

// The relative-time texts of the chat, friend and mail lists, measured from the server clock.
class TIME_MAXIMUM {
public:
    static constexpr int SEC = 60;
    static constexpr int MIN = 60;
    static constexpr int HOUR = 24;
    static constexpr int DAY = 30;
    static constexpr int MONTH = 12;

    // How long ago date was, as "5 min.ago" with the unit translated.
    static std::string CalculateTime(DateTime date);
    static std::string CalculateTime(DateTime date, DateTime now);
    // How long until date, as "Expires in 3 days " with the words translated.
    static std::string CalculateTimeToMail(DateTime date);
    static std::string CalculateTimeToMail(DateTime date, DateTime now);
};
