/*
 * Gives code that knows only the DataBackend interface a way to the backend client; the class has
 * no fields of its own, so its instances behave alike.
 */
#pragma once
#include <string>

#include "data/DataBackend.h"

// The save's backend calls, made through the backend client.
class QuorDataBackend final : public DataBackend {
public:
    void LoadUserData(const std::string& collectName, Callback ok, Callback fail) override;
    void SaveUserData(const std::string& collectName, const std::string& data, Callback ok, Callback fail) override;
    void SetUserLevel(Callback ok, Callback fail) override;
    void SaveErrorReport(const std::string& errorjson, Callback ok, Callback fail) override;
    std::string UserNickname() const override;
};
