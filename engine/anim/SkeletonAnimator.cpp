/*
 * Plays clips on numbered tracks and tells handlers what happens on the way. SetAnimation and
 * AddAnimation make entries through MakeEntry and start or queue them. Update hands each track its
 * share of time: AdvanceTrack divides it between a waiting delay, the current entry and the queued
 * ones, and AdvanceEntry moves one entry pass by pass, telling its events and completions.
 * Handlers run in the middle of this and may change the tracks, so the advancing code holds
 * entries by shared_ptr, checks IsDestroyed and IsCurrent after telling news, and looks tracks up
 * again by index.
 */
#include "engine/anim/SkeletonAnimator.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimationClipTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace {
// Frame times are floats; a time this close to an event or the end of a pass counts as there.
constexpr double Reached = 1e-5;
// Keeps a clip made by hand with no length from looping forever within one frame.
constexpr double ShortestPass = 1e-4;
}  // namespace

void SkeletonAnimator::SetSkeletonData(std::shared_ptr<const SkeletonData> newData) {
    data = std::move(newData);
    Rebuild();
}

bool SkeletonAnimator::SetSkeletonData(std::string_view owner) {
    std::shared_ptr<const SkeletonData> found = AnimationClipTable::Shared().Find(owner);
    if (!found) {
        Debug::LogWarning("SkeletonAnimator on " + gameObject().name + ": the clip table has no owner \"" +
                          std::string(owner) + "\"");
        return false;
    }
    SetSkeletonData(std::move(found));
    return true;
}

void SkeletonAnimator::Rebuild() {
    // The tracks go without ClearTrack, so no End is told. An entry held elsewhere keeps the data
    // it was made from.
    tracks.clear();
    onStart.Clear();
    onEvent.Clear();
    onComplete.Clear();
    onEnd.Clear();
}

// The checks come before a caller touches the track, so a refused call neither drops the queue nor
// adds a track.
std::shared_ptr<TrackEntry> SkeletonAnimator::MakeEntry(int track, std::string_view name, bool loop, const char* call) {
    const std::string where = std::string("SkeletonAnimator.") + call + " on " + gameObject().name + ": ";
    if (track < 0) {
        Debug::LogWarning(where + "no track " + std::to_string(track));
        return nullptr;
    }
    if (!data) {
        Debug::LogWarning(where + "no skeleton data for \"" + std::string(name) + "\"");
        return nullptr;
    }
    const AnimationClip* clip = data->FindAnimation(name);
    if (!clip) {
        Debug::LogWarning(where + "no animation \"" + std::string(name) + "\" in \"" + data->owner() + "\"");
        return nullptr;
    }
    return std::shared_ptr<TrackEntry>(new TrackEntry(data, *clip, track, loop, Time::frameCount()));
}

std::shared_ptr<TrackEntry> SkeletonAnimator::SetAnimation(int track, std::string_view name, bool loop) {
    std::shared_ptr<TrackEntry> entry = MakeEntry(track, name, loop, "SetAnimation");
    if (!entry) return nullptr;
    // Cleared before Begin, because a Start handler may queue animations of its own and those must
    // stay.
    TrackAt(track).queued.clear();
    Begin(track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimator::SetAnimation(int track, std::string_view name) {
    const AnimationClip* clip = data ? data->FindAnimation(name) : nullptr;
    // For an unknown name the flag is just false; the call below logs the warning.
    return SetAnimation(track, name, clip && clip->loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimator::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    std::shared_ptr<TrackEntry> entry = MakeEntry(track, name, loop, "AddAnimation");
    if (!entry) return nullptr;
    Track& queue = TrackAt(track);
    const std::shared_ptr<TrackEntry> last = queue.queued.empty() ? queue.current : queue.queued.back();
    if (!last) {
        // Start is told right away, even when a delay still holds the entry back.
        entry->delay = std::max(delay, 0.0f);
        Begin(track, entry);
        return entry;
    }
    // The takeover is measured on the track time of the entry before, so that entry's own
    // timeScale stretches it.
    double takeOver = delay;
    if (delay <= 0.0f) {
        const double duration = last->clip->duration;
        double end = duration;
        // A 2-second loop with one pass done ends its current pass at 4, so a delay of -0.5 takes
        // over at 3.5. An entry already holding has ended, so its present time serves as the end.
        // One still queued counts its first pass.
        if (last == queue.current) end = last->holding ? last->trackTime : duration * (last->completedPasses + 1);
        takeOver = end + delay;
    }
    entry->delay = takeOver;
    queue.queued.push_back(entry);
    return entry;
}

void SkeletonAnimator::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks.size())) return;
    Track& cleared = tracks[static_cast<std::size_t>(track)];
    cleared.queued.clear();
    // Emptied before End is told, so a handler sees a free track and may play on it. It may also
    // resize tracks, so cleared must not be used after this.
    const std::shared_ptr<TrackEntry> previous = std::exchange(cleared.current, nullptr);
    if (previous) TellEnd(*previous);
}

void SkeletonAnimator::ClearTracks() {
    for (int track = 0; track < static_cast<int>(tracks.size()); ++track) ClearTrack(track);
}

std::shared_ptr<TrackEntry> SkeletonAnimator::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks.size())) return nullptr;
    return tracks[static_cast<std::size_t>(track)].current;
}

std::string SkeletonAnimator::CurrentAnimationName(int track) const {
    const std::shared_ptr<TrackEntry> current = GetCurrent(track);
    return current ? current->AnimationName() : std::string();
}

bool SkeletonAnimator::HasTracks() const {
    return std::any_of(tracks.begin(), tracks.end(),
                       [](const Track& track) { return track.current || !track.queued.empty(); });
}

SkeletonAnimator::Track& SkeletonAnimator::TrackAt(int track) {
    // Growing moves the tracks and invalidates references to them. Numbers skipped over become
    // empty tracks.
    if (track >= static_cast<int>(tracks.size())) tracks.resize(static_cast<std::size_t>(track) + 1);
    return tracks[static_cast<std::size_t>(track)];
}

bool SkeletonAnimator::IsCurrent(int track, const TrackEntry& entry) const {
    return track >= 0 && track < static_cast<int>(tracks.size()) &&
           tracks[static_cast<std::size_t>(track)].current.get() == &entry;
}

void SkeletonAnimator::Begin(int track, const std::shared_ptr<TrackEntry>& next) {
    // The swap comes first, so Start handlers already find next as the current entry. previous
    // keeps the old one alive for its End, which is told even if a handler has replaced next by
    // then.
    const std::shared_ptr<TrackEntry> previous = std::exchange(TrackAt(track).current, next);
    TellStart(*next);
    if (previous) TellEnd(*previous);
}

void SkeletonAnimator::Update() {
    const double seconds = static_cast<double>(Time::deltaTime()) * std::max(timeScale, 0.0f);
    if (seconds <= 0.0) return;
    // Tracks that handlers add on the way hold entries born this frame, which wait for the next one.
    for (int track = 0; track < static_cast<int>(tracks.size()); ++track) {
        AdvanceTrack(track, seconds);
        if (IsDestroyed()) return;
    }
}

void SkeletonAnimator::AdvanceTrack(int track, double seconds) {
    std::shared_ptr<TrackEntry> entry = tracks[static_cast<std::size_t>(track)].current;
    if (!entry || entry->bornFrame >= Time::frameCount()) return;
    if (entry->delay > 0.0) {
        entry->delay -= seconds;
        if (entry->delay > 0.0) return;
        // Only the time left after the wait is played: a delay of 0.1 in a 0.25-second frame
        // leaves 0.15.
        seconds = -entry->delay;
        entry->delay = 0.0;
    }
    while (true) {
        const double speed = std::max(entry->timeScale, 0.0f);
        const double step = seconds * speed;
        const std::deque<std::shared_ptr<TrackEntry>>& queued = tracks[static_cast<std::size_t>(track)].queued;
        const std::shared_ptr<TrackEntry> next = queued.empty() ? nullptr : queued.front();
        if (!next || next->delay - entry->trackTime > step + Reached) {
            AdvanceEntry(track, entry, step);
            return;
        }
        // A takeover time that already lies behind the entry gives 0 here, and the next entry
        // starts at once.
        const double used = std::max(next->delay - entry->trackTime, 0.0);
        if (!AdvanceEntry(track, entry, used)) return;
        // Looked up again because a handler may have grown tracks, which would leave the earlier
        // reference dangling.
        auto& stillQueued = tracks[static_cast<std::size_t>(track)].queued;
        // A handler that changed the queue decided what comes next; it plays from the next frame.
        if (stillQueued.empty() || stillQueued.front() != next) return;
        stillQueued.pop_front();
        // Converts the rest back to unscaled time for the next entry. At speed 0.5, 0.5 seconds
        // make a step of 0.25; if 0.1 of it is used, 0.15 / 0.5 = 0.3 seconds remain.
        if (speed > 0.0) seconds = std::max(step - used, 0.0) / speed;
        // Until now this was the takeover time; on a current entry it would count as a wait.
        next->delay = 0.0;
        Begin(track, next);
        if (IsDestroyed() || !IsCurrent(track, *next)) return;
        entry = next;
    }
}

bool SkeletonAnimator::AdvanceEntry(int track, const std::shared_ptr<TrackEntry>& entry, double seconds) {
    const AnimationClip& clip = *entry->clip;
    const double duration = std::max(static_cast<double>(clip.duration), ShortestPass);
    double remaining = seconds;
    while (remaining > 0.0) {
        if (entry->holding && !entry->loop) {
            // Time keeps running while the pose rests, so an entry queued with a later takeover
            // still gets its turn.
            entry->trackTime += remaining;
            return true;
        }
        const double passStart = duration * entry->completedPasses;
        const double passEnd = passStart + duration;
        const double target = entry->trackTime + remaining;
        // With a 2-second loop, one pass done, track time 3.8 and 0.5 to go, the target is 4.3 and
        // the pass ends at 4. The time reached is capped at 2, the pass completes, and the
        // remaining 0.3 goes into the next pass.
        const double reachedInPass = std::min(target - passStart, duration);
        while (entry->nextEvent < clip.events.size() && clip.events[entry->nextEvent].time <= reachedInPass + Reached) {
            // The index moves on before the handlers run, so the event is not told twice in a
            // pass.
            const AnimationEvent& event = clip.events[entry->nextEvent++];
            // Handlers read the entry at the moment of their event.
            entry->trackTime = std::max(entry->trackTime, passStart + event.time);
            TellEvent(track, *entry, event);
            if (IsDestroyed() || !IsCurrent(track, *entry)) return false;
        }
        if (target + Reached < passEnd) {
            entry->trackTime = target;
            return true;
        }
        // The target may fall short of the end by up to Reached and still complete the pass, hence
        // the floor at 0.
        remaining = std::max(target - passEnd, 0.0);
        entry->trackTime = passEnd;
        ++entry->completedPasses;
        entry->nextEvent = 0;
        // loop is read only now, so a change made by an event handler counts for this very pass.
        entry->holding = !entry->loop;
        TellComplete(track, *entry);
        if (IsDestroyed() || !IsCurrent(track, *entry)) return false;
    }
    return true;
}

void SkeletonAnimator::TellStart(TrackEntry& entry) {
    const auto playing = [this, &entry] { return !IsDestroyed() && IsCurrent(entry.track, entry); };
    entry.onStart.Invoke(playing, entry);
    onStart.Invoke(playing, entry);
}

void SkeletonAnimator::TellEnd(TrackEntry& entry) {
    // Checks only for destruction: the entry has already left its track, so IsCurrent would
    // silence its End.
    const auto alive = [this] { return !IsDestroyed(); };
    entry.onEnd.Invoke(alive, entry);
    onEnd.Invoke(alive, entry);
}

void SkeletonAnimator::TellComplete(int track, TrackEntry& entry) {
    const auto playing = [this, track, &entry] { return !IsDestroyed() && IsCurrent(track, entry); };
    entry.onComplete.Invoke(playing, entry);
    onComplete.Invoke(playing, entry);
}

void SkeletonAnimator::TellEvent(int track, TrackEntry& entry, const AnimationEvent& event) {
    const auto playing = [this, track, &entry] { return !IsDestroyed() && IsCurrent(track, entry); };
    entry.onEvent.Invoke(playing, entry, event);
    onEvent.Invoke(playing, entry, event);
}
