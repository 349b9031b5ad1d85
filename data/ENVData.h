#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The settings of one build flavor. Members the game reads come first, in their order; the backend-service flags
// and the request time-out follow, then the app's own identity. Addresses, unit ids, table ids and keys are
// deployment settings (see ENV); an empty text means the deployment supplied none.
struct ENVData {
    // Name of the server setting whose value "blockno1" blocks purchases.
    std::string iapBlock;
    // Developer access key; empty keeps the tester tools locked.
    std::string cheatKey;
    std::string adUnitId;
    std::string recommandFriendRandomTableIUuid;
    std::string rankUUID;
    std::string rankConcenUUID;
    std::string rankRecruitUUID;
    std::string rankSkillgameUUID;
    // "dev" marks a tester build.
    std::string versionNick = "dev";
    // Terms agreement before the guest login.
    bool EULA = true;
    // Automatic Play Games sign-in.
    bool AUTOGOOGLE = false;
    // Table row indexes released in this flavor.
    std::vector<int32_t> puppyList;
    std::vector<int32_t> mateList;
    std::vector<int32_t> weaponList;
    std::vector<int32_t> armorList;
    std::vector<int32_t> accessoryList;
    // Base addresses: scheme, host and port, no trailing slash; the socket ones end in "/chat".
    std::string serverUrldev;
    std::string serverSocketUrldev;
    std::string serverUrl;
    std::string serverSocketUrl;
    // Content server of the game tables.
    std::string cdnUrl;
    std::string cslink_en;
    // The support page in Korean, and the privacy policy in Korean and in English.
    std::string cslink;
    std::string privacyurl;
    std::string privacyurl_en;
    bool isBalancetest = false;

    bool isAllPlatform = true;
    bool sendLogReport = true;
    bool rateCountActive = false;
    bool autoRefreshToken = true;
    bool retryWhenClientRequestFailError = true;
    bool retryWhenServerError = true;
    bool retryWhenBadSignatureError = true;
    bool useAsyncPoll = true;
    bool isImigration = true;
    // Every backend request ends after this many seconds without an answer.
    uint32_t timeOutSec = 30;

    // The store package identifier, sent to the backend as "validId".
    std::string validId;
    // The app's version text, compared with the backend's required version.
    std::string appVersion;
};
