/*
 * Writes the live public record to JSON files named by tick count and keeps a JSON list of them
 * per user, from which a snapshot can be chosen and loaded. SaveToFile writes the snapshot first
 * and the list second, so an entry is added after its file exists. LoadFileList fills the shared
 * saveList for display, and the Load of a chosen entry parses its file into Data::pbData. The
 * list's file name ends in QuorServer::userUUID, so the user must be known before saving or
 * listing.
 */
#include "data/dev/FileSave.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/json/Json.h"
#include "engine/text/DateTimeFormatter.h"
#include "engine/time/DateTime.h"

namespace {
constexpr const char* ChapterLabel = "챕터";
constexpr const char* RecentMark = "최근";
constexpr const char* TimeFormat = "yyyy-MM-dd HH:mm:ss";

std::string PathOf(const std::string& filename) {
    return DataPath::Get() + "/" + filename;
}

std::string ListPath() {
    // SaveListPrefix brings its own leading slash, unlike the names given to PathOf, so none is
    // added here.
    return DataPath::Get() + FileSave::SaveListPrefix + QuorServer::userUUID;
}

bool Exists(const std::string& path) {
    // With the error_code overload a failed lookup gives false instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The signed-in user's list as stored; empty when there is none. False when a stored list does not read.
bool ReadStoredList(std::vector<FileSave::SaveList>& out) {
    out.clear();
    const std::optional<std::string> text = AtomicFile::ReadAll(ListPath());
    // A missing list counts as an empty one, which lets a user's first snapshot create it; false
    // is kept for a text that is there but does not parse.
    if (!text) return true;
    std::string error;
    if (FromJson(*text, out, &error)) return true;
    Debug::LogWarning("FileSave: the snapshot list is not read (" + error + ")");
    return false;
}
}  // namespace

bool FileSave::IsSnapshotName(const std::string& filename) {
    const std::string prefix = SaveFilePrefix;
    // A name equal to the prefix has to be refused here, because all_of is true for an empty
    // range. "save638" passes and "save6a" does not; with digits alone after the prefix, the name
    // cannot hold a path separator.
    if (filename.size() <= prefix.size() || !filename.starts_with(prefix)) return false;
    return std::all_of(filename.begin() + static_cast<std::ptrdiff_t>(prefix.size()), filename.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool FileSave::SaveToFile() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const DateTime now = DateTime::Now();
    SaveList entry;
    entry.name = ChapterLabel + std::to_string(user.bestChapter) + "-" + std::to_string(user.bestStage);
    entry.time = DateTimeFormatter::Format(now, TimeFormat);
    // Two snapshots within one tick must not share a file.
    int64_t ticks = now.Ticks();
    // The post-increment tries the current count and readies the next one: if save500 exists, the
    // loop goes on to save501.
    do {
        entry.filename = SaveFilePrefix + std::to_string(ticks++);
    } while (Exists(PathOf(entry.filename)));
    if (!AtomicFile::Write(PathOf(entry.filename), ToJson(Data::pbData))) {
        Debug::LogError("FileSave: the snapshot " + entry.filename + " could not be written");
        return false;
    }

    // Appended to the list as stored, so a run that never read it (or another account's list) loses nothing.
    std::vector<SaveList> stored;
    // A list that does not parse stays on disk untouched, since writing a new one over it would
    // drop the entries it holds.
    if (!ReadStoredList(stored)) {
        Debug::LogError("FileSave: the snapshot " + entry.filename + " is written but not listed");
        return false;
    }
    stored.push_back(entry);
    if (!AtomicFile::Write(ListPath(), ToJson(stored))) {
        Debug::LogError("FileSave: the snapshot list could not be written");
        return false;
    }
    // The list in memory changes after the file is written, so a failed write leaves saveList as
    // it was.
    saveList = std::move(stored);
    return true;
}

void FileSave::LoadFileList() {
    ReadStoredList(saveList);
    std::erase_if(saveList, [](const SaveList& entry) { return entry.name.find(RecentMark) != std::string::npos; });
    // LatestLabel itself contains RecentMark, so this entry has to go in after the filter above,
    // or it would be erased with the others.
    saveList.insert(saveList.begin(), SaveList{"", LatestLabel, ""});
}

void FileSave::SaveList::Load(const std::function<void()>& done) const {
    if (!filename.empty()) {
        // The name was read from the stored list, so it is checked before it becomes part of a
        // path.
        if (!IsSnapshotName(filename)) {
            Debug::LogWarning("FileSave: \"" + filename + "\" names no snapshot; the loaded record stays");
        } else if (const std::optional<std::string> text = AtomicFile::ReadAll(PathOf(filename)); !text) {
            Debug::LogWarning("FileSave: the snapshot " + filename + " cannot be read; the loaded record stays");
        } else if (std::string error; !FromJson(*text, Data::pbData, &error)) {
            Debug::LogWarning("FileSave: the snapshot " + filename + " is no record (" + error +
                              "); the loaded record stays");
        }
    }
    // Reached after every branch above, so a start-up waiting on done continues even when no
    // snapshot was loaded.
    if (done) done();
}
