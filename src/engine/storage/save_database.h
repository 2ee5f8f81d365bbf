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
    // The file is a whole database, but a value in it does not read as the game expects.
    struct UnreadableValue : Damaged {
        using Damaged::Damaged;
    };
    // The disk has no room for what was to be written.
    struct NoRoom : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // No value means that the key is deleted.
    using Changes = std::map<std::string, std::optional<Prefs::Value>, std::less<>>;

    // Makes a save of `values`, which appears under its name only once it is whole.
    static void Create(const std::string& file, const Prefs::Values& values = {});
    // Reads a save without changing it. Throws as the constructor does.
    static Prefs::Values ReadFile(const std::string& file, const Prefs::ValueCheck& reads = {});

    // Checks the whole file, and each value with `reads` when it is given, and writes nothing to one that is damaged.
    explicit SaveDatabase(const std::string& file, const Prefs::ValueCheck& reads = {});

    Prefs::Values ReadAll();
    // All or none.
    void Write(const Changes& changes);
    // Replaces `file` in one step.
    void CopyTo(const std::string& file);

private:
    class Statement;
    SaveDatabase(const std::string& file, int openFlags);
    void Run(const char* sql);
    void Verify(const Prefs::ValueCheck& reads);
    void OpenLog(const Prefs::ValueCheck& reads);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

}  // namespace lk
