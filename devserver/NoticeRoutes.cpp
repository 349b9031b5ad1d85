#include "devserver/NoticeRoutes.h"

#include "devserver/Database.h"
#include "devserver/Router.h"

namespace {
using Json = nlohmann::ordered_json;

// Members a notice may leave out; stored as null and left out of the reply.
const char* const OptionalTexts[] = {"imageKey", "inDate", "uuid", "linkUrl", "linkButtonName", "author"};

Database::Value OptionalText(const Json& notice, const char* key) {
    if (!notice.contains(key) || !notice[key].is_string()) return nullptr;
    return notice[key].get<std::string>();
}

// Shown to every player, so only an operator posts one.
void AddNotice(ApiCall& call) {
    call.CheckOperator();
    const std::optional<Json> data = call.JsonField("data");
    if (!call.Ok()) return;
    const Json& notice = *data;
    if (!notice.is_object()) return call.Fault("data is not a JSON object");
    const auto typeMember = notice.find("noticeType");
    const Json* type = typeMember != notice.end() ? &*typeMember : nullptr;
    if (!type || !type->is_number_integer() || (type->get<int64_t>() != 1 && type->get<int64_t>() != 2))
        return call.Fault("noticeType must be 1 or 2");
    for (const char* name : {"title", "contents", "postingDate"})
        if (!notice.contains(name) || !notice[name].is_string()) return call.Fault(std::string(name) + " must be text");
    for (const char* name : OptionalTexts)
        if (notice.contains(name) && !notice[name].is_string() && !notice[name].is_null())
            return call.Fault(std::string(name) + " must be text");
    Database::Value isPublic = nullptr;
    if (notice.contains("isPublic") && notice["isPublic"].is_boolean())
        isPublic = int64_t{notice["isPublic"].get<bool>()};
    if (!call.context.db.Exec(
            "INSERT INTO notices (noticeType, title, contents, postingDate, imageKey, inDate, uuid, linkUrl, isPublic, "
            "linkButtonName, author) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {type->get<int64_t>(), notice["title"].get<std::string>(), notice["contents"].get<std::string>(),
             notice["postingDate"].get<std::string>(), OptionalText(notice, "imageKey"), OptionalText(notice, "inDate"),
             OptionalText(notice, "uuid"), OptionalText(notice, "linkUrl"), isPublic,
             OptionalText(notice, "linkButtonName"), OptionalText(notice, "author")}))
        return call.DatabaseError();
    call.Reply({{"result", "ok"}});
}

void GetNotice(ApiCall& call) {
    const auto rows = call.context.db.Query(
        "SELECT noticeType, title, contents, postingDate, imageKey, inDate, uuid, linkUrl, isPublic, linkButtonName, "
        "author FROM notices ORDER BY id");
    if (!rows) return call.DatabaseError();
    nlohmann::ordered_json notices = nlohmann::ordered_json::array();
    for (const Database::Row& row : *rows) {
        nlohmann::ordered_json notice = {{"noticeType", Database::Integer(row[0])},
                                         {"title", Database::Text(row[1])},
                                         {"contents", Database::Text(row[2])},
                                         {"postingDate", Database::Text(row[3])}};
        const std::pair<const char*, std::size_t> optional[] = {{"imageKey", 4}, {"inDate", 5},         {"uuid", 6},
                                                                {"linkUrl", 7},  {"linkButtonName", 9}, {"author", 10}};
        for (const auto& [name, column] : optional)
            if (!Database::IsNull(row[column])) notice[name] = Database::Text(row[column]);
        if (!Database::IsNull(row[8])) notice["isPublic"] = Database::Integer(row[8]) != 0;
        notices.push_back(std::move(notice));
    }
    call.Reply(notices);
}
}  // namespace

bool NoticeRoutes::Prepare(Database& db) {
    return db.Exec(
               "CREATE TABLE IF NOT EXISTS notices (id INTEGER PRIMARY KEY, noticeType INTEGER NOT NULL, "
               "title TEXT NOT NULL, contents TEXT NOT NULL, postingDate TEXT NOT NULL, imageKey TEXT, "
               "inDate TEXT, uuid TEXT, linkUrl TEXT, isPublic INTEGER, linkButtonName TEXT, author TEXT)") &&
           db.Exec(
               "INSERT OR IGNORE INTO notices (id, noticeType, title, contents, postingDate, isPublic, author) "
               "VALUES (1, 1, ?, ?, ?, 1, ?)",
               {"Welcome", "Welcome to the puppy party! Check back here for news and updates.",
                "2024-01-01T00:00:00.000Z", "Puppy Team"});
}

void NoticeRoutes::Register(Router& router) {
    router.Post("/api/notice/getNotice", Access::Open("the notices are the same for every player"), GetNotice);
    router.Post("/api/notice/addNotice", Access::Operator(), AddNotice);
}
