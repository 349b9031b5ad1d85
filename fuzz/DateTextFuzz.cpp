#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "backend/EventSettings.h"
#include "data/DateText.h"
#include "engine/core/Debug.h"
#include "engine/time/DateTime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    // A zone with summer time, so the UTC texts go through a conversion that has gaps and overlaps.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    return 0;
}

// The backend's date texts through every reader. Input with a line break is a pattern, then a text for it.
// What reads in the UTC form or the invariant form is written back as the same moment.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const std::size_t split = text.find('\n'); split != std::string::npos)
        DateText::ParseExact(std::string_view(text).substr(split + 1), std::string_view(text).substr(0, split));

    DateText::Parse(text);
    EventSettings::ReadDate(text);
    if (const std::optional<DateTime> utc = DateText::ParseExact(text, DateText::UtcPattern)) {
        const std::optional<DateTime> again = DateText::ParseExact(DateText::ToText(*utc), DateText::UtcPattern);
        if (!again || *again != *utc) __builtin_trap();
    }
    if (const std::optional<DateTime> invariant = DateTime::ParseInvariant(text)) {
        const std::string written = invariant->ToInvariantString();
        const std::optional<DateTime> again = DateTime::ParseInvariant(written);
        if (!again || again->ToInvariantString() != written) __builtin_trap();
    }
    return 0;
}
