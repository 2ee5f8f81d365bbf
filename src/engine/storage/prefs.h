// The preference store: the player's progress and settings, as ints, floats and texts under keys. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lk::Prefs {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// A value of another type reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
// Nothing when the key is missing or holds another type, for a reader that must tell a damaged value from a low one.
std::optional<int> FindInt(std::string_view key);
bool HasKey(std::string_view key);
const Values& All();

void Set(std::string_view key, Value value);
inline void SetInt(std::string_view key, int value) { Set(key, value); }
inline void SetFloat(std::string_view key, float value) { Set(key, value); }
inline void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void DeleteKey(std::string_view key);
void DeleteAll();

// Hands what has changed to a worker, which writes all of it or none. Never waits, so it can follow every change.
void Save();
// False when the disk refused. The previous save is then intact, and the next one tries the same changes again.
bool SaveAndWait();
// The last write was refused, and what has changed since waits for room. The worker tries again every few seconds.
bool IsFailing();
// After a last save that the disk refused: puts every value in the first spare folder that takes it, where the next
// launch finds it. Answers the file, or nothing when no folder took it.
std::optional<std::string> KeepInSpare();

// While one lives, saves that are asked for wait, and go to the disk together as one write when the last one ends.
// The engine holds one over each tick, so that a payment and what it paid for are never saved apart.
class SavesAsOne {
public:
    SavesAsOne();
    ~SavesAsOne();
    SavesAsOne(const SavesAsOne&) = delete;
    SavesAsOne& operator=(const SavesAsOne&) = delete;
};

// Why a profile folder cannot hold the save.
struct FolderError : std::runtime_error {
    enum class Cause { NoRoom, InUse, Unusable };
    FolderError(Cause cause, const std::string& what) : std::runtime_error(what), cause(cause) {}
    Cause cause;
};

// Whether a value reads as the game expects, for the texts that hold whole documents. A save with one that does not
// is damaged, although the database is whole.
using ValueCheck = std::function<bool(std::string_view key, const Value& value)>;
// A value of the save mended by what its last good copy holds under the same key, or none when it needs no mending:
// a collection that lacks records which it must hold takes them back from the copy, where that holds them.
using ValueMend = std::function<std::optional<Value>(std::string_view key, const Value& saved, const Value& copy)>;

struct OpenOptions {
    // Where the save goes when the folder's disk refuses the last one, best first: folders on other disks.
    std::vector<std::string> spareFolders;
    ValueCheck reads;
    ValueMend mends;
};

// For the engine. Throws FolderError when the folder cannot be written or another copy of the game uses it, or when
// its disk is full and there is no save yet. Until a folder is open, values live in memory alone.
void Open(const std::string& folder, OpenOptions options = {});
void Close();

}  // namespace lk::Prefs
