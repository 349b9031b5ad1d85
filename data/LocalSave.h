#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The encrypted save files on the device: one file per record kind, each holding a map from user id to that
// user's record JSON. The key text is the data folder's path as DataPath holds it, so files copied from
// another install location do not decrypt. Main thread only.
class LocalSave {
public:
    using Dic = std::map<std::string, std::string>;

    static constexpr std::string_view publicFile = "/pbdata";
    static constexpr std::string_view privateFile = "/prdata";

    enum class Outcome { Missing, Read, Unreadable };

    // Replaces the file's whole content with the encrypted JSON of dic, atomically, at once and on the calling
    // thread (Data.SaveLocal goes through LocalSaveWriter instead). False when the write failed (logged); the old
    // file then stands.
    static bool Write(std::string_view fileName, const Dic& dic);

    // Waits for the pending save (LocalSaveWriter), then: Missing leaves dic alone; Read replaces it with the file's
    // map. A file that does not decrypt or does not read as a map is Unreadable: it is set aside and dic is emptied.
    static Outcome Read(std::string_view fileName, Dic& dic);

    // Renames the file to "<file>.bad-<UTC ticks>" (with "-2", "-3"... when that name is taken) so that nothing
    // is lost, and logs a warning naming the file and the reason.
    static void SetAside(std::string_view fileName, const std::string& reason);

    // Keeps a copy of the file under the same kind of name and leaves the file in place: what else it holds stays
    // in use. Logs a warning naming the file and the reason.
    static void CopyAside(std::string_view fileName, const std::string& reason);

    // Writes bytes to a new "<fileName>.bad-<UTC ticks>" file beside the save files; its name, or nothing when the
    // write failed (logged).
    static std::optional<std::string> Keep(std::string_view fileName, std::string_view bytes);

    static std::string PathOf(std::string_view fileName);
};
