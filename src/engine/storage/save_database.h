// One SQLite file of saved values. Any one thread at a time may use it.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/storage/prefs.h"

struct sqlite3;

namespace lk {

// Every operation throws std::runtime_error when the disk fails it.
class SaveDatabase {
public:
    // The file can be read, but is not a whole save.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // The disk has no room for what was to be written.
    struct NoRoom : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // No value means that the key is deleted.
    using Changes = std::map<std::string, std::optional<Prefs::Value>, std::less<>>;

    // Makes an empty save, which appears under its name only once it is whole.
    static void Create(const std::string& file);

    // Checks the whole file, and writes nothing to one that is damaged.
    explicit SaveDatabase(const std::string& file);

    Prefs::Values ReadAll();
    // All or none.
    void Write(const Changes& changes);
    // Replaces `file` in one step.
    void CopyTo(const std::string& file);

private:
    class Statement;
    SaveDatabase(const std::string& file, int openFlags);
    void Run(const char* sql);
    void Verify();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

}  // namespace lk
