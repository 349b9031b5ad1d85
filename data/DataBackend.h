#pragma once
#include <functional>
#include <string>

// The backend calls that the save and the error report make. The backend client installs itself; until one is
// installed, loads fail and saves and reports go nowhere. Main thread only.
class DataBackend {
public:
    // Gets the reply text on success or the error text on failure; an empty callback means nobody waits.
    using Callback = std::function<void(const std::string&)>;

    virtual ~DataBackend() = default;

    // One of the two save records of the signed-in player, by collection name.
    virtual void LoadUserData(const std::string& collectName, Callback ok, Callback fail) = 0;
    virtual void SaveUserData(const std::string& collectName, const std::string& data, Callback ok, Callback fail) = 0;
    // Sends the live record's user level.
    virtual void SetUserLevel(Callback ok, Callback fail) = 0;
    virtual void SaveErrorReport(const std::string& errorjson, Callback ok, Callback fail) = 0;
    // The nickname the backend holds for the signed-in player.
    virtual std::string UserNickname() const = 0;

    static DataBackend* Installed();
    // Null uninstalls. The installer keeps the backend alive while it is installed.
    static void Install(DataBackend* backend);
};
