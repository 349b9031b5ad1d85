#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/io/LatestFileWriter.h"

// Small typed values kept between runs in one JSON file. Each key holds one type at a time; asking for it as
// another type gives the default. Changes stay in memory until Save(): call it at checkpoints worth keeping
// through a crash. Save() hands the file's text to a writer thread, so no frame waits on the disk; saves close
// together fold into one write of the newest text. A pause, a quit and the store's end wait until it has landed.
// Main thread only.
class PlayerPrefs {
public:
    // The file is read at the first access, not here.
    explicit PlayerPrefs(std::string filePath);
    // Waits for the last save to land.
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    // The game's store: "prefs.json" in the data folder.
    static PlayerPrefs& Instance();
    // Drops the store without saving what was not saved (what was lands first); the next Instance() reads the
    // file again.
    static void ResetInstanceForTests();
    // Flush() of the game's store, when it has been made.
    static bool FlushInstance();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    // JSON has no form for infinities and NaN, so those are refused with a warning.
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Bytes that are not valid UTF-8 are kept in memory but written to the file as U+FFFD.
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Starts a write of the file when something changed since the last save. False when the last write that
    // landed failed (logged once): its state is kept and written with this save.
    bool Save();
    // Waits until every save has landed; a failed write is tried once more. False when the file could not be
    // written; its state is then kept for the next save.
    bool Flush();

private:
    using Value = std::variant<int, float, std::string>;

    void LoadOnce() const;
    template <typename T>
    T Get(const std::string& key, const T& defaultValue) const;
    void Put(const std::string& key, Value value);
    // Logs the first of a run of failed writes.
    void ReportFailure(bool written);

    std::string path;
    mutable bool loaded = false;
    mutable std::map<std::string, Value> values;
    bool dirty = false;
    bool failureLogged = false;
    LatestFileWriter writer;
};
