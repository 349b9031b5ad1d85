/*
 * Counts play time in memory and stores the total when the game is left. Initialize has to run
 * before the first save, since SaveCurrentTime would otherwise replace the stored total with one
 * counted from 0.
 */
#include "backend/QuorPlayTimer.h"

#include "engine/io/PlayerPrefs.h"

void QuorPlayTimer::Initialize() {
    PlayTime = PlayerPrefs::Instance().GetFloat(KEY_TIMER, 0.0f);
    SessionPlayTime = 0;
}

void QuorPlayTimer::SaveCurrentTime() {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    prefs.SetFloat(KEY_TIMER, PlayTime);
    prefs.Save();
}

void QuorPlayTimer::Tick(float unscaledDeltaTime) {
    // The first frame after a return can include the time spent away, so its whole delta is
    // dropped. The flag covers one frame, however often OnReturn ran before it.
    if (_skipFrame) {
        _skipFrame = false;
        return;
    }
    PlayTime += unscaledDeltaTime;
    SessionPlayTime += unscaledDeltaTime;
}

void QuorPlayTimer::OnLeave() {
    SaveCurrentTime();
}

void QuorPlayTimer::OnReturn() {
    _skipFrame = true;
}

float QuorPlayTimer::LastPlayStartTime() {
    return PlayerPrefs::Instance().GetFloat(KEY_LAST_PLAY_START, 0.0f);
}

void QuorPlayTimer::SetLastPlayStartTime(float value) {
    PlayerPrefs::Instance().SetFloat(KEY_LAST_PLAY_START, value);
}

float QuorPlayTimer::LastPlayEndTime() {
    return PlayerPrefs::Instance().GetFloat(KEY_LAST_PLAY_END, 0.0f);
}

void QuorPlayTimer::SetLastPlayEndTime(float value) {
    PlayerPrefs::Instance().SetFloat(KEY_LAST_PLAY_END, value);
}

float QuorPlayTimer::LastTutorialEndTime() {
    return PlayerPrefs::Instance().GetFloat(KEY_LAST_TUTORIAL_END, 0.0f);
}

void QuorPlayTimer::SetLastTutorialEndTime(float value) {
    PlayerPrefs::Instance().SetFloat(KEY_LAST_TUTORIAL_END, value);
}

void QuorPlayTimer::ResetForTests() {
    // Resets the values in memory only; the stored times stay.
    PlayTime = 0;
    SessionPlayTime = 0;
    _skipFrame = false;
}
