#include "devserver/MailRoutes.h"

#include <algorithm>
#include <array>

#include "devserver/Database.h"
#include "devserver/Router.h"
#include "devserver/ServerClock.h"

namespace {
// The item types the game grants from mail.
constexpr std::array KnownItemTypes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22, 26, 27, 28, 29};

// A text member, or empty for null or a missing one; anything else is a fault.
std::string TextMember(ApiCall& call, const nlohmann::ordered_json& mail, const char* key) {
    const auto member = mail.find(key);
    if (member == mail.end() || member->is_null()) return {};
    if (!member->is_string()) {
        call.Fault(std::string("\"") + key + "\" is no text");
        return {};
    }
    return member->get<std::string>();
}

// The attachments, checked, as the JSON array stored.
nlohmann::ordered_json Items(ApiCall& call, const nlohmann::ordered_json& mail) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    const auto member = mail.find("items");
    if (member == mail.end() || member->is_null()) return items;
    if (!member->is_array()) {
        call.Fault("\"items\" is no array");
        return items;
    }
    for (const auto& item : *member) {
        const auto field = [&](const char* key) -> std::optional<int64_t> {
            if (!item.is_object()) return std::nullopt;
            const auto value = item.find(key);
            if (value == item.end() || !value->is_number_integer()) return std::nullopt;
            return value->get<int64_t>();
        };
        const auto type = field("itemType");
        const auto count = field("itemCount");
        const auto index = field("itemIndex");
        if (!type || !count || !index) {
            call.Fault("an attachment needs integer itemType, itemCount and itemIndex");
            return items;
        }
        if (std::find(KnownItemTypes.begin(), KnownItemTypes.end(), *type) == KnownItemTypes.end()) {
            call.Fault("unknown item type " + std::to_string(*type));
            return items;
        }
        if (*count < 1 || *count > INT32_MAX || *index < 0 || *index > INT32_MAX) {
            call.Fault("an attachment's count must be 1 or more and its index not negative");
            return items;
        }
        items.push_back({{"itemType", *type}, {"itemCount", *count}, {"itemIndex", *index}});
    }
    return items;
}

// "validId", "data" (the mail's JSON). The sender is the mail's "uuid": the acting, white-listed player.
void Send(ApiCall& call, bool toAll) {
    const auto mail = call.JsonField("data");
    if (!call.Ok()) return;
    if (!mail->is_object()) return call.Fault("\"data\" is no JSON object");
    const std::string sender = TextMember(call, *mail, "uuid");
    if (!call.Ok()) return;
    if (sender.empty()) return call.Fault("the mail names no sender");
    call.ActsFor(sender);
    if (!call.Ok()) return;
    Database& db = call.context.db;
    const auto white = db.Query("SELECT 1 FROM whitelist WHERE uuid = ?", {sender});
    if (!white) return call.DatabaseError();
    if (white->empty()) return call.Fault("only white-listed players send mail", 403);
    const std::string title = TextMember(call, *mail, "title");
    const std::string content = TextMember(call, *mail, "content");
    const std::string nickname = TextMember(call, *mail, "nickname");
    const std::string receivable = TextMember(call, *mail, "receivableDate");
    const std::string expiration = TextMember(call, *mail, "expirationDate");
    const std::string sent = TextMember(call, *mail, "sentDate");
    const nlohmann::ordered_json items = Items(call, *mail);
    std::vector<std::string> receivers;
    if (!toAll) {
        const auto list = mail->find("r_list");
        if (list == mail->end() || !list->is_array() || list->empty())
            return call.Fault("\"r_list\" must list the receivers");
        for (const auto& receiver : *list) {
            if (!receiver.is_string()) return call.Fault("a receiver is no text");
            receivers.push_back(receiver.get<std::string>());
        }
    }
    if (!call.Ok()) return;
    std::string unknown;
    const bool done = db.Transaction([&] {
        if (toAll) {
            const auto all = db.Query("SELECT uuid FROM users");
            if (!all) return false;
            for (const auto& row : *all) receivers.push_back(Database::Text(row[0]));
        } else {
            for (const std::string& receiver : receivers) {
                const auto known = db.Query("SELECT 1 FROM users WHERE uuid = ?", {receiver});
                if (!known) return false;
                if (known->empty()) {
                    unknown = receiver;
                    return false;
                }
            }
        }
        if (!db.Exec("INSERT INTO mails (sender, title, contents, nickname, items, sent_date, receivable_date, "
                     "expiration_date, sent_ticks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {sender, title, content, nickname, items.dump(), sent, receivable, expiration,
                      call.context.clock.Now().Ticks()}))
            return false;
        const auto id = db.Query("SELECT last_insert_rowid()");
        if (!id || id->empty()) return false;
        for (const std::string& receiver : receivers)
            if (!db.Exec("INSERT OR IGNORE INTO mail_deliveries (mail_id, uuid, delivered) VALUES (?, ?, 0)",
                         {id->front()[0], receiver}))
                return false;
        return true;
    });
    if (!unknown.empty()) return call.Fault("no such receiver: " + unknown);
    if (!done) return call.DatabaseError();
    call.Reply({{"result", "success"}});
}

// "validId", "uuid", "createTick": the player's mails not yet delivered, oldest first; each is marked delivered
// in the same transaction, so it is answered once.
void GetMail(ApiCall& call) {
    const std::string uuid = call.Player("uuid");
    call.Integer("createTick");
    if (!call.Ok()) return;
    Database& db = call.context.db;
    nlohmann::ordered_json reply = nlohmann::ordered_json::array();
    const bool done = db.Transaction([&] {
        const auto rows = db.Query(
            "SELECT m.title, m.contents, m.nickname, m.sent_date, m.expiration_date, m.receivable_date, m.items "
            "FROM mail_deliveries d JOIN mails m ON m.id = d.mail_id WHERE d.uuid = ? AND d.delivered = 0 "
            "ORDER BY m.id",
            {uuid});
        if (!rows) return false;
        for (const auto& row : *rows) {
            auto items = nlohmann::ordered_json::parse(Database::Text(row[6]), nullptr, false);
            if (items.is_discarded()) return false;
            reply.push_back({{"title", Database::Text(row[0])},
                             {"contents", Database::Text(row[1])},
                             {"nickname", Database::Text(row[2])},
                             {"sentDate", Database::Text(row[3])},
                             {"expirationDate", Database::Text(row[4])},
                             {"receivableDate", Database::Text(row[5])},
                             {"items", std::move(items)}});
        }
        return db.Exec("UPDATE mail_deliveries SET delivered = 1 WHERE uuid = ? AND delivered = 0", {uuid});
    });
    if (!done) return call.DatabaseError();
    call.Reply(reply);
}
}  // namespace

bool MailRoutes::Prepare(Database& db) {
    return db.Exec(
               "CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY, sender TEXT NOT NULL, title TEXT NOT NULL, "
               "contents TEXT NOT NULL, nickname TEXT NOT NULL, items TEXT NOT NULL, sent_date TEXT NOT NULL, "
               "receivable_date TEXT NOT NULL, expiration_date TEXT NOT NULL, sent_ticks INTEGER NOT NULL)") &&
           db.Exec(
               "CREATE TABLE IF NOT EXISTS mail_deliveries (mail_id INTEGER NOT NULL, uuid TEXT NOT NULL, "
               "delivered INTEGER NOT NULL, PRIMARY KEY (mail_id, uuid))");
}

void MailRoutes::Register(Router& router) {
    router.Post("/api/mail/getMail", Access::Player({"uuid"}), GetMail);
    router.Post("/api/mail/sendMail", Access::PlayersInRecord(), [](ApiCall& call) { Send(call, false); });
    router.Post("/api/mail/sendAllMail", Access::PlayersInRecord(), [](ApiCall& call) { Send(call, true); });
}
