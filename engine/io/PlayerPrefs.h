#pragma once
#include <map>
#include <string>
#include <variant>

// Small typed values kept between runs in one JSON file. Each key holds one type at a time; asking for it as
// another type gives the default. Changes stay in memory until Save(): call it on pause and quit and at
// checkpoints worth keeping through a crash. Main thread only.
class PlayerPrefs {
public:
    // The file is read at the first access, not here.
    explicit PlayerPrefs(std::string filePath);

    // The game's store: "prefs.json" in the data folder.
    static PlayerPrefs& Instance();
    // Drops the store without saving; the next Instance() reads the file again.
    static void ResetInstanceForTests();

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

    // Writes the file when something changed since the last write; false when the write failed.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    void LoadOnce() const;
    template <typename T>
    T Get(const std::string& key, const T& defaultValue) const;
    void Put(const std::string& key, Value value);

    std::string path;
    mutable bool loaded = false;
    mutable std::map<std::string, Value> values;
    bool dirty = false;
};
