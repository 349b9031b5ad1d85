#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The remote settings of the last settings reply, looked up by key. Main thread only.
class QuorSettings {
public:
    static inline const std::string SELECTSERVER = "connect_server";
    static inline const std::string CDN = "cdn";
    static inline const std::string GOOGLE = "googlechange";
    static inline const std::string COUPON = "coupon";
    static inline const std::string WITHRAW = "withdraw";
    static inline const std::string LOGOUT = "logout";

    // None until the first reply.
    static inline std::optional<nlohmann::ordered_json> data;

    // Takes the reply text of the settings call. An empty or "null" reply keeps the settings in force (true); so
    // does text that is no JSON object, which returns false.
    static bool SetData(const std::string& json);
    // The value's text read as true or false in any letter case; false (logged) when the key is missing.
    static bool GetBool(const std::string& key);
    // The value's text; empty (logged) when the key is missing.
    static std::string GetString(const std::string& key);

    static void ResetForTests();
};
