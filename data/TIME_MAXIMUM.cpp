/*
 * Turns the gap between two moments into one whole number with a translated unit, such as minutes
 * or days. Measure picks the unit for both kinds of text; the one-argument overloads supply the
 * server time as now.
 */
#include "data/TIME_MAXIMUM.h"

#include "backend/ServerManager.h"
#include "data/LanguageManager.h"

namespace {
struct Amount {
    int number;
    // Index into the unit keys below: seconds, minutes, hours, days, months, years.
    int unit;
};

// Both key arrays follow the order of Amount::unit, so a new unit needs an entry at the same index
// in each.
constexpr const char* AgoKeys[] = {"sec.ago", "min.ago", "hr.ago", "day.ago", "month.ago", "year.ago"};
constexpr const char* UnitKeys[] = {"seconds", "minutes", "hours", "days", "months", "years"};

// A month counts as DAY days and a year as DAY * MONTH.
Amount Measure(TimeSpan span) {
    if (span.TotalSeconds() < TIME_MAXIMUM::SEC) return {span.Seconds(), 0};
    if (span.TotalMinutes() < TIME_MAXIMUM::MIN) return {span.Minutes(), 1};
    if (span.TotalHours() < TIME_MAXIMUM::HOUR) return {span.Hours(), 2};
    const int days = span.Days();
    if (span.TotalDays() < TIME_MAXIMUM::DAY) return {days, 3};
    // Whole division drops the remainder: 45 days give 45 / 30 = 1 month, and 400 days give 400 /
    // 360 = 1 year.
    if (span.TotalDays() < TIME_MAXIMUM::DAY * TIME_MAXIMUM::MONTH) return {days / TIME_MAXIMUM::DAY, 4};
    return {days / (TIME_MAXIMUM::DAY * TIME_MAXIMUM::MONTH), 5};
}
}  // namespace

std::string TIME_MAXIMUM::CalculateTime(DateTime date) {
    return CalculateTime(date, ServerManager::ServerTime());
}

std::string TIME_MAXIMUM::CalculateTime(DateTime date, DateTime now) {
    const Amount amount = Measure(now - date);
    return std::to_string(amount.number) + " " + LanguageManager::TranslateSingleWord(AgoKeys[amount.unit]);
}

std::string TIME_MAXIMUM::CalculateTimeToMail(DateTime date) {
    return CalculateTimeToMail(date, ServerManager::ServerTime());
}

std::string TIME_MAXIMUM::CalculateTimeToMail(DateTime date, DateTime now) {
    // The operands are swapped against CalculateTime, so a date still ahead gives a positive span.
    const Amount amount = Measure(date - now);
    return LanguageManager::TranslateSingleWord("Expires in") + " " + std::to_string(amount.number) + " " +
           LanguageManager::TranslateSingleWord(UnitKeys[amount.unit]) + " ";
}
