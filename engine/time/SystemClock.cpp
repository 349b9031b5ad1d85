/*
 * Supplies the current time in UTC and in a local zone from one process-wide state, a replaceable
 * UTC source and a zone, both guarded by one mutex. Local conversions work on a copy of the zone,
 * so a later zone change does not disturb one already under way.
 */
#include <chrono>
#include <cstdlib>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/time/DateTime.h"
#include "engine/time/PosixTimeZone.h"

namespace {
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

DateTime RealUtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // The system clock counts from 1970, so the epoch's own tick count is added to move the origin
    // to year 1.
    auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(UnixEpochTicks + sinceEpoch.count());
}

// TZ holds a rule ("KST-9") or names a zone file (":Asia/Seoul", "/etc/localtime"); unset means UTC.
PosixTimeZone ZoneFromEnvironment() {
    const char* tz = std::getenv("TZ");
    if (!tz || !*tz) return PosixTimeZone::Utc();
    std::string text = tz;
    if (text.front() == ':') text.erase(0, 1);
    // A rule is tried before a file name. "Asia/Seoul" fails here because a slash, not an offset,
    // follows the name "Asia".
    if (auto zone = PosixTimeZone::Parse(text)) return *zone;
    if (!text.empty() && text.find("..") == std::string::npos) {
        std::string path = text.front() == '/' ? text : "/usr/share/zoneinfo/" + text;
        if (auto zone = PosixTimeZone::FromZoneFile(path)) return *zone;
    }
    Debug::LogWarning("SystemClock: cannot read the time zone \"" + std::string(tz) + "\", using UTC");
    return PosixTimeZone::Utc();
}

struct ClockState {
    std::mutex mutex;
    SystemClock::UtcSource source;
    std::optional<PosixTimeZone> zone;  // read from the environment on first use

    const PosixTimeZone& Zone() {
        // Call with the mutex held. An unreadable TZ is stored as UTC, so the warning is not
        // repeated on each use.
        if (!zone) zone = ZoneFromEnvironment();
        return *zone;
    }
};

ClockState& State() {
    static ClockState state;
    return state;
}

PosixTimeZone CurrentZone() {
    std::lock_guard lock(State().mutex);
    return State().Zone();
}
}  // namespace

DateTime SystemClock::UtcNow() {
    UtcSource source;
    {
        std::lock_guard lock(State().mutex);
        // The source is copied under the lock but called after it is released, so a source may
        // itself use SystemClock without deadlocking.
        source = State().source;
    }
    return source ? source() : RealUtcNow();
}

DateTime SystemClock::Now() {
    return ToLocal(UtcNow());
}
DateTime SystemClock::ToLocal(DateTime utc) {
    return CurrentZone().ToLocal(utc);
}
DateTime SystemClock::ToUtc(DateTime local) {
    return CurrentZone().ToUtc(local);
}
TimeSpan SystemClock::UtcOffset(DateTime utc) {
    return CurrentZone().UtcOffset(utc);
}

void SystemClock::SetUtcSource(UtcSource source) {
    std::lock_guard lock(State().mutex);
    State().source = std::move(source);
}

void SystemClock::SetFixedUtc(DateTime utc) {
    SetUtcSource([utc] { return utc; });
}

bool SystemClock::SetTimeZone(const std::string& posixRule) {
    auto zone = PosixTimeZone::Parse(posixRule);
    if (!zone) {
        Debug::LogWarning("SystemClock: cannot read the time zone rule \"" + posixRule + "\"");
        return false;
    }
    std::lock_guard lock(State().mutex);
    State().zone = std::move(zone);
    return true;
}

void SystemClock::Reset() {
    std::lock_guard lock(State().mutex);
    State().source = nullptr;
    // Clearing the zone makes the next local conversion read TZ again.
    State().zone.reset();
}
