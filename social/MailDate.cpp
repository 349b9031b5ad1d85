/*
 * Reads mail dates by the exact UTC pattern first and falls back to DateText's general reading,
 * for TryParse and Parse alike.
 */
#include "social/MailDate.h"

#include "data/DateText.h"

std::optional<DateTime> MailDate::TryParse(const std::string& text) {
    if (std::optional<DateTime> utc = DateText::ParseExact(text, DateText::UtcPattern)) return utc;
    return DateText::TryParse(text);
}

DateTime MailDate::Parse(const std::string& text) {
    if (std::optional<DateTime> read = TryParse(text)) return *read;
    return DateText::Parse(text);
}

std::string MailDate::ToText(DateTime serverTime) {
    return DateText::ToText(serverTime);
}
