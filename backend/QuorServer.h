#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/FederationType.h"
#include "backend/MailDataQuorServer.h"
#include "backend/QuorDataBackend.h"
#include "backend/QuorItemLogSink.h"
#include "backend/ServerActionQueue.h"
#include "data/ItemInfoType.h"
#include "data/ItemLogData.h"
#include "data/ItemRoute.h"
#include "data/MailData.h"
#include "engine/core/Singletone.h"
#include "engine/net/HttpClient.h"

struct QuorLoginToken;
class Notice;

// The game's gateway to its backend: every call is a form post (the server time a GET) to the selected base
// address plus the call's path, answered through a success and a failure callback on the main thread. A call on
// a path still in flight is dropped without any callback, except on the waiting paths, which queue behind it.
// The one instance lives on the loading scene's object, survives scene loads and runs every request routine,
// so a request outlives the screen that made it. Main thread only, except serverAction.
class QuorServer final : public Singletone<QuorServer> {
public:
    using Callback = std::function<void(const std::string&)>;
    using Action = std::function<void()>;
    using Form = HttpClient::FormFields;

    // The signed-in player, set from the login reply.
    static inline std::string userUUID;
    static inline std::string userNickname;
    static inline std::string userLoginType;
    static inline bool isWhite = false;
    // From the server-state reply; the key of the token file.
    static inline std::string cryptKey;
    // "maintenance", "open", "close" or "fail".
    static inline std::string serverState;
    static inline bool isInit = false;
    static inline bool isSuccess = false;
    // Any thread may add; one action runs per frame.
    static inline ServerActionQueue serverAction;
    // Paths of the requests in flight, until their handler has returned.
    static inline std::vector<std::string> processingList;
    // When the login reply carries a session token, every later request sends it in this header; a backend that
    // hands out none gets no such header.
    static constexpr const char* SessionHeader = "X-Session-Token";
    // A sign-in token check that succeeds may hand out a one-time ticket for its verified id; the platform login
    // or account link of that id that follows sends it in this header. A backend that hands out none gets none.
    static constexpr const char* FederationTicketHeader = "X-Federation-Ticket";

    static inline const std::string certificate = "/certi";
    static inline const std::string serverstate = "/api/server/serverstate";
    static inline const std::string version = "/api/server/version";
    static inline const std::string servertime = "/api/server/servertime";
    static inline const std::string login = "/api/user/login";
    static inline const std::string customlogin = "/api/user/customlogin";
    static inline const std::string gpgsTokenCheck = "/api/user/gpgscheck";
    static inline const std::string appleTokenCheck = "/api/user/applecheck";
    static inline const std::string checknick = "/api/user/checknick";
    static inline const std::string changenick = "/api/user/changenick";
    static inline const std::string loaduserdata = "/api/user/loaduserdata";
    static inline const std::string saveuserdata = "/api/user/saveuserdata";
    static inline const std::string getShopList = "/api/shoppack/getList";
    static inline const std::string setUserLevel = "/api/user/setUserLevel";
    static inline const std::string changnFederation = "/api/user/changefederation";
    static inline const std::string checkbanperiod = "/api/user/checkbanperiod";
    static inline const std::string setban = "/api/user/setban";
    static inline const std::string validwhite = "/api/whitelist/validwhite";
    static inline const std::string deleteUser = "/api/user/deleteUser";
    static inline const std::string loginlog = "/api/user/loginlog";
    static inline const std::string getItemLog = "/api/inven/getitem";
    static inline const std::string useItemLog = "/api/inven/useitem";
    static inline const std::string saveErrorReport = "/api/errorlog/saveErrorLog";
    static inline const std::string saveCustomReport = "/api/errorlog/saveCustomLog";
    static inline const std::string getSetting = "/api/setting/getSetting";
    static inline const std::string getGameData = "/api/gamedata/getData";
    static inline const std::string recordSubscription = "/api/purchase/recordSubscription";
    static inline const std::string recordPurchase = "/api/purchase/recordPurchase";
    static inline const std::string recordPurchaseWhite = "/api/purchase/recordPurchaseWhite";
    static inline const std::string getMail = "/api/mail/getMail";
    static inline const std::string sendMail = "/api/mail/sendMail";
    static inline const std::string sendAllMail = "/api/mail/sendAllMail";
    static inline const std::string getPublicChat = "/api/chat/getpublic";
    static inline const std::string getPrivateChat = "/api/chat/getprivatelist";
    static inline const std::string getPrivateChatDetail = "/api/chat/getprivate";

    // Chosen on every read by the remote setting "connect_server": "work" gives the release address of
    // ENV::now(), anything else (none yet included) the development one.
    static std::string serverUrl();
    static std::string serverSocketUrl();
    // The app's package identifier, the first field of nearly every form.
    static std::string ValidId();
    // The login token file in the player's data folder.
    static std::string quorTokenPath();
    // Every request fails after this long without an answer: ENV::now().timeOutSec, or the setting
    // "net.timeoutSec".
    static double TimeoutSeconds();

    // The request routine of a form post, started on the instance. Inside the start: a busy path ends the
    // routine (isWaiting false) or waits a frame at a time until it is free; then the path joins processingList
    // and the request goes out. On a later frame the handler gets the body (status below 400) or the error text;
    // the path leaves processingList after the handler returned, or threw (logged, nothing else runs).
    // headers go out beside the session's.
    Routine POST(std::string uri, Form form, Callback Success, Callback Fail, bool isWaiting,
                 HttpClient::Headers headers = {});
    // A GET without processingList or waiting.
    Routine GET(std::string uri, Callback Success, Callback Fail);

    // Account, save and server calls. Callbacks may be empty. "raw" calls pass the reply body or the error text.
    // Success when the reply's "result" is "True"; once only per run.
    static void Init(Action Success, Action Fail);
    // Sets serverState and cryptKey; Success runs on a transport failure too (state "fail").
    static void GetServerState(Action Success);
    // Success when the app's version is not below the reply's "android"; else Fail with "androidstate".
    static void CheckGameVersion(Action Success, Callback Fail);
    // Success with the reply's "time" text.
    static void GetServerTime(Callback Success, Callback Fail);
    // A reply with "fail" goes to Fail with its text and changes nothing. Otherwise the player record's id, the
    // token file (valid 7 days of server time), the identity fields and ServerManager's user_new are set and
    // Success gets the whole reply.
    static void LoginToServer(const std::string& userId, const std::string& userPw, FederationType loginType,
                              Callback Success, Callback Fail);
    // The same, with the backend's refusal (a reply with "fail") apart from a call that got no usable reply.
    static void LoginToServer(const std::string& userId, const std::string& userPw, FederationType loginType,
                              Callback Success, Callback Refused, Callback Fail);
    // Logs in from the token file. A missing file, or one that cannot be decrypted or read (then deleted), fails
    // with "token not exist"; an expired one is deleted and fails with "token expired"; otherwise its validity
    // moves to 7 days past the server time before the login. A Google token (no password) first signs in on the
    // platform for a checked ticket; without one it fails as a refused login.
    static void LoginToken(Callback Success, Callback Fail);
    // The same, where Refused gets what only a new sign-in mends (no usable token, or the backend refused the
    // login) and Fail a call that got no usable reply.
    static void LoginToken(Callback Success, Callback Refused, Callback Fail);
    static void MakeID(const std::string& userId, const std::string& userPw, Callback Success, Callback Fail);
    // Success with the reply's "result" (the verified id); a reply with "fail" goes to Fail with its text. The
    // reply's ticket, if any, is kept for the next platform login or account link of that id.
    static void GpgsTokenCheck(const std::string& token, Callback Success, Callback Fail);
    static void AppleTokenCheck(const std::string& token, Callback Success, Callback Fail);
    static void CheckNIck(const std::string& nick, Callback Success, Callback Fail);
    static void ChangeNick(const std::string& nick, Callback Success, Callback Fail);
    // Waits for a busy path, like the other save calls.
    static void LoadUserData(const std::string& collectName, Callback Success, Callback Fail);
    static void LoadUserData(const std::string& collectName, const std::string& targetUUID, Callback Success,
                             Callback Fail);
    // The shop package list: handed to QuorShopPackage.SetData, then Success with the whole reply.
    static void GetShopList(Callback Success, Callback Fail);
    static void SaveUserData(const std::string& collectName, const std::string& userData, Callback Success,
                             Callback Fail);
    static void SetUserLevel(Callback Success, Callback Fail);
    static void ChangnFederation(const std::string& id, FederationType type, Callback Success, Callback Fail);
    // Success with the reply when its "result" is "False" (not banned); Fail with the reply otherwise.
    static void CheckBanPeriod(Callback Success, Callback Fail);
    // A seven-day test ban from now; only logs, the callbacks are not used.
    static void Setban(Callback Success, Callback Fail);
    // isWhite = the reply contains "yes".
    static void ValidWhite(Action Success, Action Fail);
    static void DeleteUser(Callback Success, Callback Fail);
    static void DeleteToken();

    // Log, error and settings calls.
    static void LoginLog(Callback Success, Callback Fail);
    // Item logs wait for a busy path, so no gain or spend goes unlogged.
    static void GetItemLog(ItemInfoType type, int64_t count, ItemRoute route,
                           const std::optional<std::string>& itemindex, Callback Success = {}, Callback Fail = {});
    static void GetItemLog(const std::vector<ItemLogData>& data, Callback Success = {}, Callback Fail = {});
    static void UseItemLog(ItemInfoType type, int64_t count, ItemRoute route,
                           const std::optional<std::string>& itemindex, Callback Success = {}, Callback Fail = {});
    static void UseItemLog(const std::vector<ItemLogData>& data, Callback Success = {}, Callback Fail = {});
    static void SaveErrorReport(const std::string& errorjson, Callback Success, Callback Fail);
    static void SaveCustomReport(const std::string& errorname, const std::string& error, Callback Success,
                                 Callback Fail);
    // Hands the reply to QuorSettings::SetData, then Success with it; a reply that is no JSON object goes to Fail.
    static void GetSetting(Callback Success, Callback Fail);
    // Success with the reply text: the table version "no" and the workbook's file name "filename1".
    static void GetGameData(Callback Success, Callback Fail);

    // Purchase, mail and chat-history calls; raw unless said otherwise.
    static void RecordSubscription(const std::string& reciept, const std::string& productId, const std::string& price,
                                   const std::string& currency, const std::string& type, const std::string& value,
                                   const std::string& modelname, Callback Success, Callback Fail);
    // On the white path for a white-listed player. The purchase flow grants only on Success.
    static void RecordPurchase(const std::string& reciept, const std::string& productId, const std::string& price,
                               const std::string& currency, const std::string& type, const std::string& value,
                               Callback Success, Callback Fail);
    // Appends the reply's mails, in order, to the save's mail list, saves locally, then Success with the reply. A
    // reply that is no JSON array goes to Fail and changes nothing.
    static void GetMail(Callback Success, Callback Fail);
    // Success with the reply when its "result" is "success"; Fail with the reply otherwise.
    static void SendMail(const MailDataQuorServer& mail, Callback Success, Callback Fail);
    static void SendAllMail(const MailDataQuorServer& mail, Callback Success, Callback Fail);
    static void GetPublicChat(Callback Success, Callback Fail);
    static void GetPrivateChatList(Callback Success, Callback Fail);
    static void GetPrivateChatDetail(const std::string& targetUUID, Callback Success, Callback Fail);
    // The mails of a mail reply, as the save keeps them; nullopt for a reply that is no JSON array.
    static std::optional<std::vector<MailData>> ReadMails(const std::string& reply);

    // ---- Remote settings: event schedule, notices, coupons, subscription ----
    static inline const std::string validSubscription = "/api/purchase/validSubscription";
    static inline const std::string getEventsetting = "/api/setting/getEventSetting";
    static inline const std::string getnotice = "/api/notice/getNotice";
    static inline const std::string addnotice = "/api/notice/addNotice";
    static inline const std::string useCoupon = "/api/coupon/usecoupon";
    // The player record's isPuppyclub becomes whether the reply contains "true"; then Success.
    static void CheckSubscription(const std::string& modelname, Action Success, Callback Fail);
    // Hands the reply to EventSettings::SetData, then Success with it.
    static void GetEventSetting(Callback Success, Callback Fail);
    // Rebuilds Notice::noticeList from the reply, then Success with it.
    static void GetNotice(Callback Success, Callback Fail);
    static void AddNotice(const Notice& notice, Callback Success, Callback Fail);
    // raw: Coupon::UseCoupon reads the reply.
    static void UseCoupon(const std::string& coupon, Callback Success, Callback Fail);
    // The friend calls post through the same routine.
    friend class QuorServerFriend;
    friend class QuorServerRank;

    ~QuorServer() override;
    void Awake() override;
    // Runs the oldest action of serverAction.
    void Update() override;
    void OnDestroy() override;

    // The static fields back to their start values.
    static void ResetForTests();

private:
    static void Post(const std::string& uri, Form form, Callback Success, Callback Fail, bool isWaiting = false,
                     HttpClient::Headers headers = {});
    static void Get(const std::string& uri, Callback Success, Callback Fail);
    static void PostMail(const std::string& uri, const MailDataQuorServer& mail, Callback Success, Callback Fail);
    static QuorServer* Running(const std::string& uri, const Callback& Fail);
    void UninstallSinks();
    static bool IsProcessing(const std::string& uri);
    static void WriteToken(const QuorLoginToken& token);
    static void OnLoginReply(const std::string& reply, const std::string& userId, const std::string& userPw,
                             FederationType loginType, const Callback& Success, const Callback& Fail);
    static void OnVersionReply(const std::string& reply, const Action& Success, const Callback& Fail);

    // The session token of the latest login reply; empty when it carried none. Kept in memory only; the chat
    // socket sends it to prove whose link it is.
    static inline std::string sessionToken;
    friend class QuorServerSocket;
    static HttpClient::Headers SessionHeaders();
    // The ticket of the latest sign-in token check and the id it verified; in memory only, sent once.
    struct FederationTicket {
        std::string id;
        std::string ticket;
    };
    static inline FederationTicket federationTicket;
    // The handlers of a sign-in token check: the verified id (its ticket kept), or the reply's "fail" text.
    static std::pair<Callback, Callback> TokenCheckHandlers(Callback Success, Callback Fail);
    // The ticket header for a platform login or link of id, when the kept ticket is of that id; the ticket is
    // spent either way.
    static HttpClient::Headers TakeFederationTicket(const std::string& id);

    std::unique_ptr<HttpClient> http;
    QuorItemLogSink itemLogSink;
    QuorDataBackend dataBackend;
};
