#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

// The one SQLite file behind the server. Every statement takes its values as bound parameters; calls from the
// server's worker threads are serialised.
class Database {
public:
    using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;
    using Row = std::vector<Value>;

    // Null with SQLite's reason in error when the file cannot be opened or the tables cannot be made.
    static std::unique_ptr<Database> Open(const std::string& path, std::string& error);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one statement; nullopt on any error (logged to standard error without the values).
    std::optional<std::vector<Row>> Query(const std::string& sql, const std::vector<Value>& values = {});
    bool Exec(const std::string& sql, const std::vector<Value>& values = {});
    // Rows changed by the last statement; inside a Transaction no other thread's statement comes between.
    int Changes();
    // SQLITE_CONSTRAINT from the last statement: a unique name or key already taken.
    bool LastWasConstraint();

    // Runs work inside one transaction: committed when it returns true, rolled back otherwise.
    bool Transaction(const std::function<bool()>& work);

    static std::string Text(const Value& value);
    static int64_t Integer(const Value& value);
    static bool IsNull(const Value& value) { return std::holds_alternative<std::nullptr_t>(value); }

private:
    explicit Database(sqlite3* handle) : handle(handle) {}
    sqlite3* handle;
    std::recursive_mutex mutex;
    int lastCode = 0;
};
