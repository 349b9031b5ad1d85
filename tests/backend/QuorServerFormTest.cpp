/*
 * Runs a table of backend calls against the dev server and compares the form each one sends, pair
 * by pair and in order, with a literal expectation. The clock, the sign-in and the user data come
 * first, because the expected forms are built from those values before the first row runs. The
 * loop then takes the rows one at a time and waits for the request to finish before it reads what
 * arrived. Two shorter tests check which path a custom login takes and where the package id and
 * version come from.
 */
#include "tests/backend/DevServerFixture.h"

namespace {
using QuorServerForms = DevServerFixture;
using Form = QuorServer::Form;

// Each call's path and fields, in the order the backend reads them.
TEST_F(QuorServerForms, EveryCallSendsItsFieldsInOrder) {
    // A fixed clock in UTC makes the ban row exact: 2024-05-01 09:30 must give banstart
    // "05/01/2024 09:30:00" and, seven days on, banend "05/08/2024 09:30:00". In another zone the
    // hour could differ.
    ASSERT_TRUE(SystemClock::SetTimeZone("UTC0"));
    SystemClock::SetFixedUtc(DateTime(2024, 5, 1, 9, 30, 0));
    SignIn("kqvx20240501");
    // Read after the sign-in, which sets it. The copy keeps the expectations on this user even
    // when the last row logs in as someone else.
    const std::string uuid = QuorServer::userUUID;
    Data::pbData.newUserInfo.userLevel = 17;
    Data::pbData.newUserInfo.loginDay = 4;
    const std::string id = "com.puppyidle.game";
    // Must reach GetMail's createTick field as plain decimal digits, without exponent or grouping.
    Data::pbData.newUserInfo.signintime = 638500000000000000;
    MailDataQuorServer mail;
    mail.title = "Hi";
    mail.items = std::vector<MailItem>{{1, 50, 0}};
    mail.r_list = std::vector<std::string>{uuid};
    // The mail travels as text inside one field and is compared as text, so key order and spacing
    // count. Members left unset above, such as content and sentDate, must appear as null and not
    // be left out.
    const std::string mailJson =
        R"({"title":"Hi","content":null,"nickname":null,"uuid":null,"items":[{"itemType":1,"itemCount":50,)"
        R"("itemIndex":0}],"r_list":[")" +
        uuid + R"("],"receivableDate":null,"expirationDate":null,"sentDate":null})";
    // Shared by the ordinary and the white purchase row, which differ in path alone. The empty
    // type and value must still be sent as fields, and the keys are compared letter for letter,
    // "reciept" included.
    const Form purchase = {{"validId", id},     {"uuid", uuid},    {"reciept", R"({"transactionId":"t1"})"},
                           {"productId", "p1"}, {"price", "1.99"}, {"currency", "USD"},
                           {"type", ""},        {"value", ""}};
    // A subscription sends the purchase form with one more pair at the end, so the copy is
    // extended and purchase itself stays as it is.
    Form subscription = purchase;
    subscription.emplace_back("modelname", "subscriptionpuppyclub");
    struct Case {
        std::string path;
        // The rows pass empty handlers: what counts here is the request, not what becomes of the
        // reply.
        std::function<void()> call;
        Form form;
    };
    // The order of rows matters. MakeID uses the login path too, yet the rows after it still
    // expect the uuid of the first sign-in, so it must leave the identity alone. LoginToServer
    // does change it and therefore has to stay last.
    const Case cases[] = {
        {QuorServer::certificate, [] { QuorServer::Init({}, {}); }, {{"id", id}}},
        {QuorServer::serverstate, [] { QuorServer::GetServerState({}); }, {{"id", id}}},
        {QuorServer::version, [] { QuorServer::CheckGameVersion({}, {}); }, {{"id", id}}},
        {QuorServer::login,
         [] { QuorServer::MakeID("kqvx2", "pw", {}, {}); },
         {{"validId", id}, {"userId", "kqvx2"}, {"userPw", "pw"}, {"userLoginType", "none"}}},
        {QuorServer::gpgsTokenCheck,
         [] { QuorServer::GpgsTokenCheck("tok", {}, {}); },
         {{"validId", id}, {"token", "tok"}}},
        {QuorServer::checknick, [] { QuorServer::CheckNIck("Rex", {}, {}); }, {{"validId", id}, {"userNick", "Rex"}}},
        {QuorServer::changenick,
         [] { QuorServer::ChangeNick("Rex", {}, {}); },
         {{"validId", id}, {"userNick", "Rex"}, {"userUUID", uuid}}},
        {QuorServer::loaduserdata,
         [] { QuorServer::LoadUserData("data_user_public", {}, {}); },
         {{"validId", id}, {"collectName", "data_user_public"}, {"userUUID", uuid}}},
        {QuorServer::loaduserdata,
         [] { QuorServer::LoadUserData("data_user_private", "u-7", {}, {}); },
         {{"validId", id}, {"collectName", "data_user_private"}, {"userUUID", "u-7"}}},
        {QuorServer::saveuserdata,
         [] { QuorServer::SaveUserData("data_user_public", R"({"a":1})", {}, {}); },
         {{"validId", id}, {"collectName", "data_user_public"}, {"userUUID", uuid}, {"data", R"({"a":1})"}}},
        {QuorServer::setUserLevel,
         [] { QuorServer::SetUserLevel({}, {}); },
         {{"validId", id}, {"userUUID", uuid}, {"level", "17"}}},
        {QuorServer::changnFederation,
         [] { QuorServer::ChangnFederation("g-9", FederationType::Google, {}, {}); },
         {{"validId", id}, {"userUUID", uuid}, {"logintype", "google"}, {"id", "g-9"}}},
        {QuorServer::checkbanperiod, [] { QuorServer::CheckBanPeriod({}, {}); }, {{"validId", id}, {"userUUID", uuid}}},
        {QuorServer::setban,
         [] { QuorServer::Setban({}, {}); },
         {{"validId", id},
          {"userUUID", uuid},
          {"banstart", "05/01/2024 09:30:00"},
          {"banend", "05/08/2024 09:30:00"},
          {"banreason", "test"}}},
        {QuorServer::validwhite, [] { QuorServer::ValidWhite({}, {}); }, {{"userUUID", uuid}}},
        {QuorServer::loginlog,
         [] { QuorServer::LoginLog({}, {}); },
         {{"validId", id}, {"userUUID", uuid}, {"loginDay", "4"}}},
        {QuorServer::saveErrorReport,
         [] { QuorServer::SaveErrorReport(R"({"type":"Error"})", {}, {}); },
         {{"validId", id}, {"userUUID", uuid}, {"errorjson", R"({"type":"Error"})"}}},
        {QuorServer::saveCustomReport,
         [] { QuorServer::SaveCustomReport("LoadCheck", "BeforeExcelLoad", {}, {}); },
         {{"validId", id}, {"userUUID", uuid}, {"errorname", "LoadCheck"}, {"error", "BeforeExcelLoad"}}},
        {QuorServer::getSetting,
         [] { QuorServer::GetSetting({}, {}); },
         {{"validId", id}, {"version", "1.0.0"}, {"os", "Android"}}},
        {QuorServer::recordSubscription,
         [] {
             // The model name comes before the handlers in the argument list but last in the form.
             QuorServer::RecordSubscription(R"({"transactionId":"t1"})", "p1", "1.99", "USD", "", "",
                                            "subscriptionpuppyclub", {}, {});
         },
         subscription},
        {QuorServer::recordPurchase,
         [] { QuorServer::RecordPurchase(R"({"transactionId":"t1"})", "p1", "1.99", "USD", "", "", {}, {}); },
         purchase},
        {QuorServer::recordPurchaseWhite,
         [] {
             // The flag alone sends the same RecordPurchase call to the white path. It is cleared
             // before the reply can come, so the path has to be chosen during the call, and later
             // rows run without the flag.
             QuorServer::isWhite = true;
             QuorServer::RecordPurchase(R"({"transactionId":"t1"})", "p1", "1.99", "USD", "", "", {}, {});
             QuorServer::isWhite = false;
         },
         purchase},
        {QuorServer::getMail,
         [] { QuorServer::GetMail({}, {}); },
         {{"validId", id}, {"uuid", uuid}, {"createTick", "638500000000000000"}}},
        {QuorServer::sendMail, [&] { QuorServer::SendMail(mail, {}, {}); }, {{"validId", id}, {"data", mailJson}}},
        {QuorServer::sendAllMail,
         [&] { QuorServer::SendAllMail(mail, {}, {}); },
         {{"validId", id}, {"data", mailJson}}},
        {QuorServer::getPublicChat, [] { QuorServer::GetPublicChat({}, {}); }, {{"validId", id}}},
        {QuorServer::getPrivateChat, [] { QuorServer::GetPrivateChatList({}, {}); }, {{"validId", id}, {"uuid", uuid}}},
        {QuorServer::getPrivateChatDetail,
         [] { QuorServer::GetPrivateChatDetail("u-7", {}, {}); },
         {{"validId", id}, {"uuid", uuid}, {"fromuuid", "u-7"}}},
        {QuorServer::getShopList, [] { QuorServer::GetShopList({}, {}); }, {{"validId", id}}},
        {QuorServer::deleteUser, [] { QuorServer::DeleteUser({}, {}); }, {{"validId", id}, {"userUUID", uuid}}},
        // Last: a login changes the identity the forms above carry.
        {QuorServer::login,
         [] { QuorServer::LoginToServer("kqvx1", "pw", FederationType::Guest, {}, {}); },
         {{"validId", id}, {"userId", "kqvx1"}, {"userPw", "pw"}, {"userLoginType", "guest"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Earlier requests on the same path are counted out. The sign-in has already sent one
        // login, so MakeID must bring that count from 1 to 2 and the last row from 2 to 3.
        const std::size_t before = Sent(c.path).size();
        c.call();
        // A path stays in processingList while its request is under way, and a second call on it
        // would not be sent. The two neighbouring loaduserdata rows therefore need this wait
        // between them.
        ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty(); }));
        const auto sent = Sent(c.path);
        // An assertion and not an expectation, because back() on an empty list would be undefined.
        // It also catches a call that sends twice.
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back(), c.form);
    }
    EXPECT_TRUE(Logged(LogType::Log, "OS CHECK : Android"));
}

// Checks both paths, so that custom mode is shown to replace the ordinary login request and not to
// add a second one.
TEST_F(QuorServerForms, CustomLoginModeUsesTheCustomLoginPath) {
    ServerManager::isCustomLoginMode = true;
    QuorServer::LoginToServer("tester", "pw", FederationType::Guest, {}, {});
    ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty(); }));
    EXPECT_EQ(Sent(QuorServer::customlogin).size(), 1u);
    EXPECT_TRUE(Sent(QuorServer::login).empty());
}

TEST_F(QuorServerForms, PackageIdAndVersionComeFromTheSettings) {
    Settings::Set("app.validId", "org.example.pups");
    Settings::Set("app.version", "2.3.4");
    // The reset follows both Set calls so that ENV takes up the new values and not ones it already
    // holds.
    ENV::ResetForTests();
    QuorServer::GetSetting({}, {});
    ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty(); }));
    // The whole list of requests is compared, so a repeated send fails the test as well as a wrong
    // field.
    EXPECT_EQ(Sent(QuorServer::getSetting),
              (std::vector<Form>{{{"validId", "org.example.pups"}, {"version", "2.3.4"}, {"os", "Android"}}}));
}
}  // namespace
