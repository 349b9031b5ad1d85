#include "devserver/TableRoutes.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "devserver/Database.h"
#include "devserver/Router.h"

namespace {
std::optional<std::string> ServerValue(Database& db, const std::string& key) {
    const auto rows = db.Query("SELECT value FROM server_values WHERE key = ?", {key});
    if (!rows || rows->empty()) return std::nullopt;
    return Database::Text(rows->front()[0]);
}

std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

bool TableRoutes::Prepare(Database& db) {
    const char* const defaults[][2] = {
        {"tableVersion", "1"},
        {"tableFile", "tables.xlsx"},
    };
    for (const auto& [key, value] : defaults)
        if (!db.Exec("INSERT OR IGNORE INTO server_values (key, value) VALUES (?, ?)", {key, value})) return false;
    return true;
}

void TableRoutes::Register(Router& router, const std::string& workbookPath) {
    router.Post("/api/gamedata/getData", Access::Open("the game tables are the same for every player"),
                [](ApiCall& call) {
                    const auto version = ServerValue(call.context.db, "tableVersion");
                    const auto file = ServerValue(call.context.db, "tableFile");
                    if (!version || !file) return call.DatabaseError();
                    const std::optional<int64_t> number = WholeNumber(*version);
                    if (!number) return call.Fault("the server value tableVersion is no whole number", 500);
                    call.Reply({{"no", *number}, {"filename1", *file}});
                });

    router.GetFile(
        FilePrefix, Access::Open("the game tables are the same for every player"),
        [workbookPath](ServerContext& context, const std::string& name) -> std::optional<std::string> {
            const auto file = ServerValue(context.db, "tableFile");
            if (!file || name != *file) return std::nullopt;
            std::ifstream in(workbookPath, std::ios::binary);
            if (!in) return std::nullopt;
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        },
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
}
