#include "engine/storage/save_database.h"

#include <filesystem>

#include <sqlite3.h>

namespace lk {

namespace {

constexpr int kBusyTimeoutMillis = 2000;

int Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain error means that the table is not what we made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw SaveDatabase::Damaged(sqlite3_errmsg(connection));
    }
    if (result == SQLITE_FULL) throw SaveDatabase::NoRoom(sqlite3_errmsg(connection));
    throw std::runtime_error(sqlite3_errmsg(connection));
}

}  // namespace

class SaveDatabase::Statement {
public:
    Statement(SaveDatabase& database, const char* sql) : mConnection(database.mConnection.get()) {
        Check(mConnection, sqlite3_prepare_v2(mConnection, sql, -1, &mStatement, nullptr));
    }
    ~Statement() { sqlite3_finalize(mStatement); }
    Statement(const Statement&) = delete;

    template <class... Values>
    void Run(const Values&... values) {
        int index = 0;
        (Check(mConnection, Bind(++index, values)), ...);
        NextRow();
        sqlite3_reset(mStatement);
    }

    bool NextRow() { return Check(mConnection, sqlite3_step(mStatement)) == SQLITE_ROW; }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStatement, column));
        return text ? std::string(text, sqlite3_column_bytes(mStatement, column)) : "";
    }

    std::optional<Prefs::Value> Value(int column) {
        switch (sqlite3_column_type(mStatement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(mStatement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(mStatement, column));
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(mStatement, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(mStatement, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text64(mStatement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Bind(int index, const Prefs::Value& value) {
        return std::visit([&](const auto& held) { return Bind(index, held); }, value);
    }

    sqlite3* mConnection;
    sqlite3_stmt* mStatement = nullptr;
};

SaveDatabase::SaveDatabase(const std::string& file, int openFlags) : mConnection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, openFlags, nullptr);
    mConnection.reset(connection);
    Check(connection, result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMillis);
}

SaveDatabase::SaveDatabase(const std::string& file) : SaveDatabase(file, SQLITE_OPEN_READWRITE) {
    if (sqlite3_db_readonly(mConnection.get(), "main")) throw std::runtime_error("the save cannot be written");
    // Closing would otherwise fold the write-ahead log into a file that turned out to be damaged.
    sqlite3_db_config(mConnection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Verify();
    sqlite3_db_config(mConnection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void SaveDatabase::Create(const std::string& file) {
    SaveDatabase empty(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    empty.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    empty.CopyTo(file);
}

void SaveDatabase::Verify() {
    Statement check(*this, "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok") throw Damaged(check.Text(0));
    Run("SELECT key, value FROM prefs LIMIT 1");
}

void SaveDatabase::Run(const char* sql) {
    Check(mConnection.get(), sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr));
}

Prefs::Values SaveDatabase::ReadAll() {
    Prefs::Values values;
    Statement rows(*this, "SELECT key, value FROM prefs");
    while (rows.NextRow()) {
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

void SaveDatabase::Write(const Changes& changes) {
    Run("BEGIN IMMEDIATE");
    try {
        Statement put(*this, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
        for (const auto& [key, value] : changes) value ? put.Run(key, *value) : erase.Run(key);
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveDatabase::CopyTo(const std::string& file) {
    const std::string partial = file + ".partial";
    const auto removePartial = [&] {
        std::error_code gone;
        std::filesystem::remove(partial, gone);
        std::filesystem::remove(partial + "-journal", gone);
    };
    removePartial();
    try {
        Statement(*this, "VACUUM INTO ?").Run(partial);
    } catch (...) {
        // On a full disk, what was written of it takes room that the save needs.
        removePartial();
        throw;
    }
    std::filesystem::rename(partial, file);
}

}  // namespace lk
