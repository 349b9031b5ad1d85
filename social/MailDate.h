#pragma once
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

// Mail dates stand in the server clock's base, UTC: a backend text ending in "Z" is read as it stands, not turned
// into the device's local time. The other backend forms read as DateText reads them.
class MailDate {
public:
    // nullopt for text of no known form.
    static std::optional<DateTime> TryParse(const std::string& text);
    // Unreadable text counts as the device's time now, as every backend date does.
    static DateTime Parse(const std::string& text);
    // The form local mails store: the server time's own fields, marked UTC.
    static std::string ToText(DateTime serverTime);
};
