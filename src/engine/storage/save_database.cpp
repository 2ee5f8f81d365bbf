#include "engine/storage/save_database.h"

#include <filesystem>
#include <limits>

#include <fmt/core.h>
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
            case SQLITE_INTEGER: return IntOf(sqlite3_column_int64(mStatement, column));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(mStatement, column));
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    // A number beyond an int's range was not written by the game, and reads as none rather than as its low bits.
    static std::optional<Prefs::Value> IntOf(sqlite3_int64 number) {
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(number);
    }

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

SaveDatabase::SaveDatabase(const std::string& file, const Prefs::ValueCheck& reads)
    : SaveDatabase(file, SQLITE_OPEN_READWRITE) {
    if (sqlite3_db_readonly(mConnection.get(), "main")) throw std::runtime_error("the save cannot be written");
    try {
        OpenLog(reads);
    } catch (const Damaged&) {
        throw;
    } catch (const NoRoom&) {
        throw;
    } catch (const std::runtime_error&) {
        // The log's index is shared memory in a file beside the save, and a full disk may have no room for that file.
        // The index may as well live in this process's memory, since the folder's lock keeps other copies away.
        mConnection.reset();
        SaveDatabase alone(file, SQLITE_OPEN_READWRITE);
        alone.Run("PRAGMA locking_mode = EXCLUSIVE");
        alone.OpenLog(reads);
        mConnection = std::move(alone.mConnection);
    }
}

void SaveDatabase::OpenLog(const Prefs::ValueCheck& reads) {
    // Closing would otherwise fold the write-ahead log into a file that turned out to be damaged.
    sqlite3_db_config(mConnection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Verify(reads);
    sqlite3_db_config(mConnection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

// Opened for writing, since a connection that may only read cannot open a file in WAL mode whose log is gone. Nothing
// is written: the file keeps its journal mode, and its log is not folded into it.
Prefs::Values SaveDatabase::ReadFile(const std::string& file, const Prefs::ValueCheck& reads) {
    SaveDatabase database(file, SQLITE_OPEN_READWRITE);
    sqlite3_db_config(database.mConnection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.Verify(reads);
    return database.ReadAll();
}

void SaveDatabase::Create(const std::string& file, const Prefs::Values& values) {
    SaveDatabase made(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    made.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    Changes all;
    for (const auto& [key, value] : values) all.emplace(key, value);
    if (!all.empty()) made.Write(all);
    made.CopyTo(file);
}

void SaveDatabase::Verify(const Prefs::ValueCheck& reads) {
    Statement check(*this, "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok") throw Damaged(check.Text(0));
    Run("SELECT key, value FROM prefs LIMIT 1");
    if (!reads) return;
    for (const auto& [key, value] : ReadAll()) {
        if (!reads(key, value)) throw UnreadableValue(fmt::format("the value under {} does not read", key));
    }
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
