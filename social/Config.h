#pragma once
#include <string>

// The player's device-local settings, kept as plain JSON in the data folder's "config" file. Low-spec mode shows
// no heal numbers; vibration lets hits shake the camera.
struct Config {
    float bgmVolume = 1.0f;
    float sfxVolume = 1.0f;
    bool vibration = true;
    bool notification = true;
    bool powersave = false;
    bool lowspec = false;

    template <class V>
    void Visit(V& v) {
        v("bgmVolume", bgmVolume);
        v("sfxVolume", sfxVolume);
        v("vibration", vibration);
        v("notification", notification);
        v("powersave", powersave);
        v("lowspec", lowspec);
    }

    // Reads the file into ConfigPop::config and sets the sound volumes from it. A missing or unreadable file
    // leaves the defaults, touches no volume and writes nothing: the file is written at the first change.
    static void Load();
    // Replaces the file with ConfigPop::config, off the main thread; a newer save overtakes a pending one.
    static void Save();
    static std::string Path();
    // Waits for the pending write; for tests and the end of the run.
    static bool Flush();
    static void ResetForTests();
};
