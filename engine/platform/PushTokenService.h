#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

// Stand-in for the phone's push-message service: a token that a test (or the setting "push.token") chooses, a
// fetch that can be made to fail, a permission answer and messages a test delivers. Answers come at once on the
// caller's thread. Main thread only.
class PushTokenService {
public:
    enum class AuthorizationStatus { NotDetermined, Denied, Authorized, Provisional };
    struct Message {
        std::string from;
        std::map<std::string, std::string> data;
    };

    // A fetch that produces a token different from the last one also reaches this handler.
    static void SetTokenReceivedHandler(std::function<void(const std::string& token)> handler);
    static void SetMessageReceivedHandler(std::function<void(const Message&)> handler);
    static void RequestPermission(const std::function<void(AuthorizationStatus)>& done);
    // The token, or nullopt when the fetch failed.
    static void GetToken(const std::function<void(const std::optional<std::string>&)>& done);
    // Forgets the token; the next fetch produces it again as a new one.
    static void DeleteToken(const std::function<void(bool deleted)>& done = {});
    static bool HasToken();

    // For tests: the token the next fetch gives (nullopt makes fetches fail), the permission answer, a message.
    static void SetToken(std::optional<std::string> token);
    static void SetPermission(AuthorizationStatus status);
    static void DeliverMessage(const Message& message);
    static void ResetForTests();
};
