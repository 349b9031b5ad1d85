/*
 * Wraps one SQLite connection and runs each statement with bound values. Open makes the connection
 * and the basic tables; after that Exec, and through it Transaction, goes through Query, which
 * prepares, binds, steps and copies the rows out. The recursive mutex guards the handle and
 * lastCode. Transaction keeps it locked for its whole run, while the calls made inside the work
 * lock it again on the same thread.
 */
#include "devserver/Database.h"

#include <sqlite3.h>

#include <iostream>

namespace {
// These statements run at each opening, so they must do nothing when the table or index exists.
// The nickname index leaves out empty names: many users may have none, but two cannot share a set
// one.
const char* const Schema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    uuid TEXT PRIMARY KEY,
    login_type TEXT NOT NULL,
    login_id TEXT NOT NULL,
    salt TEXT NOT NULL,
    password_hash TEXT NOT NULL,
    nickname TEXT NOT NULL DEFAULT '',
    level INTEGER NOT NULL DEFAULT 0,
    ban_start INTEGER,
    ban_end INTEGER,
    ban_reason TEXT,
    created_ticks INTEGER NOT NULL,
    UNIQUE (login_type, login_id)
);
CREATE UNIQUE INDEX IF NOT EXISTS users_nickname ON users (nickname) WHERE nickname <> '';
CREATE TABLE IF NOT EXISTS saves (
    uuid TEXT NOT NULL,
    collection TEXT NOT NULL,
    data TEXT NOT NULL,
    saved_ticks INTEGER NOT NULL,
    PRIMARY KEY (uuid, collection)
);
CREATE TABLE IF NOT EXISTS whitelist (uuid TEXT PRIMARY KEY);
CREATE TABLE IF NOT EXISTS item_logs (
    id INTEGER PRIMARY KEY,
    direction TEXT NOT NULL,
    uuid TEXT NOT NULL,
    type INTEGER NOT NULL,
    count INTEGER NOT NULL,
    routetype INTEGER NOT NULL,
    itemtype TEXT NOT NULL,
    route TEXT NOT NULL,
    logged_ticks INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS login_logs (
    id INTEGER PRIMARY KEY,
    uuid TEXT NOT NULL,
    login_day INTEGER NOT NULL,
    logged_ticks INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS error_logs (
    id INTEGER PRIMARY KEY,
    uuid TEXT NOT NULL,
    stack_trace TEXT NOT NULL,
    condition TEXT NOT NULL,
    type TEXT NOT NULL,
    logged_ticks INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS custom_logs (
    id INTEGER PRIMARY KEY,
    uuid TEXT NOT NULL,
    error_name TEXT NOT NULL,
    error TEXT NOT NULL,
    logged_ticks INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS server_values (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)sql";

// SQLITE_TRANSIENT makes SQLite copy the text, so the value need not outlive the call. A value
// that is neither text nor a number is bound as NULL.
bool Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
               SQLITE_OK;
    if (const auto* integer = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer) == SQLITE_OK;
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real) == SQLITE_OK;
    return sqlite3_bind_null(statement, index) == SQLITE_OK;
}

Database::Value Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER:
            return static_cast<int64_t>(sqlite3_column_int64(statement, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, index);
        case SQLITE_NULL:
            return nullptr;
        default: {
            // The text is asked for before its length, because asking may convert the value and
            // change its byte count. Blobs come through here too, and the explicit length keeps
            // zero bytes inside the value.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, index)));
        }
    }
}
}  // namespace

std::unique_ptr<Database> Database::Open(const std::string& path, std::string& error) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. It carries the reason and still
        // has to be closed; closing a null handle does nothing.
        error = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close(handle);
        return nullptr;
    }
    // From here the object owns the handle, so the early return below closes it through the
    // destructor.
    std::unique_ptr<Database> database(new Database(handle));
    // A lock held by another connection is waited for up to five seconds before a statement fails
    // as busy.
    sqlite3_busy_timeout(handle, 5000);
    char* message = nullptr;
    if (sqlite3_exec(handle, Schema, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : "schema failed";
        sqlite3_free(message);
        return nullptr;
    }
    return database;
}

Database::~Database() {
    sqlite3_close(handle);
}

// Runs only the first statement in sql, since the rest of the text is not looked at. Rows are
// copied into the result, so they stay valid after the statement is finalized. A statement that
// returns no rows gives an empty vector, which is different from nullopt.
std::optional<std::vector<Database::Row>> Database::Query(const std::string& sql, const std::vector<Value>& values) {
    std::lock_guard lock(mutex);
    sqlite3_stmt* statement = nullptr;
    lastCode = sqlite3_prepare_v2(handle, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    if (lastCode != SQLITE_OK) {
        std::cerr << "devserver: cannot prepare statement: " << sqlite3_errmsg(handle) << "\n";
        return std::nullopt;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, the vector from 0.
        if (!Bind(statement, static_cast<int>(i + 1), values[i])) {
            sqlite3_finalize(statement);
            return std::nullopt;
        }
    }
    std::vector<Row> rows;
    const int columns = sqlite3_column_count(statement);
    while ((lastCode = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(Column(statement, c));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    if (lastCode != SQLITE_DONE) {
        // The extended code keeps the kind of failure in its low byte: 2067, a broken UNIQUE rule,
        // masked with 0xFF gives 19, which is SQLITE_CONSTRAINT.
        lastCode = sqlite3_extended_errcode(handle);
        // A taken unique key is an answer for the caller, not a fault of the server.
        if ((lastCode & 0xFF) != SQLITE_CONSTRAINT)
            std::cerr << "devserver: statement failed: " << sqlite3_errmsg(handle) << "\n";
        return std::nullopt;
    }
    return rows;
}

bool Database::Exec(const std::string& sql, const std::vector<Value>& values) {
    return Query(sql, values).has_value();
}

// SQLite counts the rows of the latest INSERT, UPDATE or DELETE; a SELECT in between leaves the
// number as it was.
int Database::Changes() {
    std::lock_guard lock(mutex);
    return sqlite3_changes(handle);
}

bool Database::LastWasConstraint() {
    std::lock_guard lock(mutex);
    return (lastCode & 0xFF) == SQLITE_CONSTRAINT;
}

// BEGIN IMMEDIATE takes the write lock at once, so nothing can write between what work reads and
// what it writes. Transactions do not nest, as a second BEGIN fails. ROLLBACK overwrites lastCode,
// so LastWasConstraint has to be asked inside work.
bool Database::Transaction(const std::function<bool()>& work) {
    std::lock_guard lock(mutex);
    if (!Exec("BEGIN IMMEDIATE")) return false;
    if (work() && Exec("COMMIT")) return true;
    Exec("ROLLBACK");
    return false;
}

// Null and floating-point values both give empty text.
std::string Database::Text(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    return {};
}

// A real loses its fraction, so 2.9 gives 2; text and null give 0.
int64_t Database::Integer(const Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) return *integer;
    if (const auto* real = std::get_if<double>(&value)) return static_cast<int64_t>(*real);
    return 0;
}
