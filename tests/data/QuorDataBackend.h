/*
 * Adapts the DataBackend interface to QuorServer and keeps no state of its own. The load, save,
 * level and error report calls return nothing: their callbacks are moved on to QuorServer, which
 * leaves the outcome to them. UserNickname instead returns a copy of the nickname QuorServer holds
 * at that moment.
 */
#pragma once
#include <string>
#include <utility>

#include "backend/QuorServer.h"
#include "data/DataBackend.h"

// The save's backend calls made through the backend client, as the game makes them.
class QuorDataBackend final : public DataBackend {
public:
    void LoadUserData(const std::string& collectName, Callback ok, Callback fail) override {
        QuorServer::LoadUserData(collectName, std::move(ok), std::move(fail));
    }
    void SaveUserData(const std::string& collectName, const std::string& data, Callback ok, Callback fail) override {
        QuorServer::SaveUserData(collectName, data, std::move(ok), std::move(fail));
    }
    void SetUserLevel(Callback ok, Callback fail) override { QuorServer::SetUserLevel(std::move(ok), std::move(fail)); }
    void SaveErrorReport(const std::string& errorjson, Callback ok, Callback fail) override {
        QuorServer::SaveErrorReport(errorjson, std::move(ok), std::move(fail));
    }
    std::string UserNickname() const override { return QuorServer::userNickname; }
};
