#pragma once
#include <functional>
#include <string>
#include <vector>

// Balance-test snapshots of the public record: each one a JSON file "save<ticks>" in the data folder, listed per
// user in "savelist<user id>". The start-up selector offers them to load in place of the record just loaded.
class FileSave {
public:
    struct SaveList {
        std::string filename;
        // The label: "챕터" with the best chapter and stage.
        std::string name;
        // Local time when it was taken, "yyyy-MM-dd HH:mm:ss".
        std::string time;

        // Reads the snapshot into the live record when filename names one, then runs done in every case. A name
        // that is not "save" and digits is refused (logged); so is a file that does not read as a record.
        void Load(const std::function<void()>& done) const;

        template <class V>
        void Visit(V& v) {
            v("filename", filename);
            v("name", name);
            v("time", time);
        }
    };

    static inline std::vector<SaveList> saveList;

    static constexpr const char* SaveFilePrefix = "save";
    static constexpr const char* SaveListPrefix = "/savelist";
    static constexpr const char* LatestLabel = "가장 최근 플레이한 위치";

    // Writes the live record as a new snapshot and adds it to the signed-in user's stored list. False, and
    // nothing listed, when the snapshot could not be written.
    static bool SaveToFile();
    // The signed-in user's stored snapshots without the "최근" entries, after one fresh entry with no file: the
    // record as it was loaded.
    static void LoadFileList();

    // "save" followed by one or more digits: a file name of this folder that SaveToFile could have made.
    static bool IsSnapshotName(const std::string& filename);

    static void ResetForTests() { saveList.clear(); }
};
