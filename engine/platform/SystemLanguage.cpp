/*
 * Holds one language number for the whole game, filled either by Set or, at the first Get, from
 * the locale variables. That first answer is kept, so later changes to the environment go
 * unnoticed until ResetForTests empties it.
 */
#include "engine/platform/SystemLanguage.h"

#include <cstdlib>
#include <string>

namespace {
std::optional<int>& Chosen() {
    static std::optional<int> language;
    return language;
}

// An unset or empty variable passes the question to the next one; an unrecognised locale such as
// "fr_FR" gives Unknown and ends the search.
int FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value) continue;
        if (const std::optional<int> language = SystemLanguage::FromLocale(value)) return *language;
    }
    return SystemLanguage::English;
}
}  // namespace

int SystemLanguage::Get() {
    if (!Chosen()) Chosen() = FromEnvironment();
    return *Chosen();
}

void SystemLanguage::Set(int language) {
    Chosen() = language;
}

std::optional<int> SystemLanguage::FromLocale(std::string_view locale) {
    if (locale.empty()) return std::nullopt;
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return English;
    std::string lower(locale.substr(0, locale.find_first_of(".@")));
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::string language = lower.substr(0, lower.find_first_of("_-"));
    if (language == "en") return English;
    if (language == "id") return Indonesian;
    if (language == "ja") return Japanese;
    if (language == "ko") return Korean;
    if (language == "zh") {
        // The region follows the two letters and a separator: "zh_TW" is "zh_tw" by now and gives
        // "tw", while a bare "zh" gives an empty region and so plain Chinese.
        const std::string region = lower.size() > 3 ? lower.substr(3) : "";
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return ChineseTraditional;
        if (region == "cn" || region == "sg" || region == "hans") return ChineseSimplified;
        return Chinese;
    }
    return Unknown;
}

void SystemLanguage::ResetForTests() {
    Chosen().reset();
}
