#pragma once
#include <string>

// Real play time on this device over all runs, counted from the unscaled frame time and kept in the preferences.
// The first frame after a return from the background is not counted. Main thread only.
class QuorPlayTimer {
public:
    static inline const std::string KEY_TIMER = "quorfunnel.playTimer";
    static inline const std::string KEY_LAST_PLAY_START = "quorfunnel.last_play_start_time";
    static inline const std::string KEY_LAST_PLAY_END = "quorfunnel.last_play_end_time";
    static inline const std::string KEY_LAST_TUTORIAL_END = "quorfunnel.last_tutorial_end_time";

    // Seconds over all runs, and since this launch.
    static inline float PlayTime = 0;
    static inline float SessionPlayTime = 0;
    static inline bool _skipFrame = false;

    // PlayTime from the preferences (0 when missing); the session starts at 0.
    static void Initialize();
    // Stores PlayTime and writes the preferences.
    static void SaveCurrentTime();
    // One frame of real time; a frame marked to skip counts nothing.
    static void Tick(float unscaledDeltaTime);
    // Losing focus, pausing and quitting save; coming back marks the next frame to skip.
    static void OnLeave();
    static void OnReturn();

    // PlayTime at the last handled stage start, stage end and tutorial end; 0 when missing.
    static float LastPlayStartTime();
    static void SetLastPlayStartTime(float value);
    static float LastPlayEndTime();
    static void SetLastPlayEndTime(float value);
    static float LastTutorialEndTime();
    static void SetLastTutorialEndTime(float value);

    static void ResetForTests();
};
