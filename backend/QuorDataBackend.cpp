/*
 * Forwards each call to the static member of QuorServer that does the work, and keeps no state.
 * The callbacks are moved along, so this object holds no copy of them.
 */
#include "backend/QuorDataBackend.h"

#include <utility>

#include "backend/QuorServer.h"

void QuorDataBackend::LoadUserData(const std::string& collectName, Callback ok, Callback fail) {
    QuorServer::LoadUserData(collectName, std::move(ok), std::move(fail));
}

void QuorDataBackend::SaveUserData(const std::string& collectName, const std::string& data, Callback ok,
                                   Callback fail) {
    QuorServer::SaveUserData(collectName, data, std::move(ok), std::move(fail));
}

void QuorDataBackend::SetUserLevel(Callback ok, Callback fail) {
    QuorServer::SetUserLevel(std::move(ok), std::move(fail));
}

void QuorDataBackend::SaveErrorReport(const std::string& errorjson, Callback ok, Callback fail) {
    QuorServer::SaveErrorReport(errorjson, std::move(ok), std::move(fail));
}

// Reads the name at the time of the call, so a later change shows up at the next call.
std::string QuorDataBackend::UserNickname() const { return QuorServer::userNickname; }
