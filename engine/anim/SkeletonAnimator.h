#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCallbacks.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"

// The skeletal-animation stand-in: plays the named clips of its skeleton data (AnimationClipTable) on numbered
// tracks and reports starts, events, completions and ends. Nothing is drawn; only time and names matter.
//
// Time: each frame's Update advances every track by Time::deltaTime() × timeScale × the entry's timeScale, so the
// game's time scale and pauses hold it, and an inactive or disabled animator stands still. An entry set during a
// frame first moves in the next one; one set between frames moves by the whole next frame.
//
// News: an event fires in the frame its time is reached (a time within 10 microseconds counts as reached), once
// per pass; completion follows a pass's last events. Start is told inside SetAnimation, then the End of the entry
// it replaced. The entry's own handlers hear first, then the animator's. A handler may play, clear, rebuild or
// destroy anything: an entry that has left its track tells nothing more, and a destroyed animator tells nothing
// at all, not even the End of what it played.
class SkeletonAnimator final : public Behaviour {
public:
    // Speed of the whole skeleton; 0 holds it.
    float timeScale = 1.0f;
    // Kept for the renderer; any name is taken.
    std::string skin = "default";

    AnimationCallbacks<TrackEntry&> onStart;
    AnimationCallbacks<TrackEntry&, const AnimationEvent&> onEvent;
    AnimationCallbacks<TrackEntry&> onComplete;
    AnimationCallbacks<TrackEntry&> onEnd;

    // Takes the skeleton with a fresh animation state, as Rebuild does.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // The owner kind's skeleton from the shared clip table; false (a warning, nothing changed) when it has none.
    bool SetSkeletonData(std::string_view owner);
    const SkeletonData* skeletonData() const { return data.get(); }
    // A fresh animation state: every track and the animator's handlers are dropped, and nobody is told.
    void Rebuild();

    // Plays name from its start now, replacing what the track played and dropping what was queued on it. An
    // unknown name or a negative track logs a warning, changes nothing and returns nullptr.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // With the clip's own loop flag.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name);
    // Queues name after the last entry of the track. delay > 0: it takes over that many seconds after the last
    // entry started; delay <= 0: when the last entry ends its pass (the current pass of a looping one), moved by
    // delay. On an empty track it starts now and plays after delay seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Ends the track's entry (its End is told) and drops what was queued; nothing is blended, so this is also
    // what setting a track to the empty animation does.
    void ClearTrack(int track);
    void SetEmptyAnimation(int track) { ClearTrack(track); }
    void ClearTracks();

    // nullptr when the track plays nothing.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // Empty when the track plays nothing.
    std::string CurrentAnimationName(int track = 0) const;
    bool HasTracks() const;

    void Update() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queued;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop, const char* call);
    Track& TrackAt(int track);
    bool IsCurrent(int track, const TrackEntry& entry) const;
    // Makes next the track's entry: its Start, then the End of the one it replaces.
    void Begin(int track, const std::shared_ptr<TrackEntry>& next);
    void AdvanceTrack(int track, double seconds);
    // False once the entry has left its track or the animator is destroyed.
    bool AdvanceEntry(int track, const std::shared_ptr<TrackEntry>& entry, double seconds);
    void TellStart(TrackEntry& entry);
    void TellEnd(TrackEntry& entry);
    void TellComplete(int track, TrackEntry& entry);
    void TellEvent(int track, TrackEntry& entry, const AnimationEvent& event);

    std::shared_ptr<const SkeletonData> data;
    std::vector<Track> tracks;
};
