/*
 * Answers reads from sValues in memory, and gathers what changes in sUnsaved until Submit hands it
 * to the open folder. While a SavesAsOne lives, Save only notes the wish, and the last holder to
 * end submits.
 */
#include "engine/storage/prefs.h"

#include <utility>

#include "engine/storage/save_folder.h"

namespace lk::Prefs {

namespace {

Values sValues;
// The latest change under each key; an entry without a value stands for a deletion.
SaveDatabase::Changes sUnsaved;
std::optional<SaveFolder> sFolder;
// Of SavesAsOne.
int sHolders = 0;
bool sIsSaveWanted = false;

void Submit() {
    sIsSaveWanted = false;
    if (sFolder) sFolder->Submit(std::exchange(sUnsaved, {}));
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = sValues.find(key);
    // The type must match exactly: an int 3 read through GetFloat gives the fallback.
    const T* value = found == sValues.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }
std::optional<int> FindInt(std::string_view key) {
    const auto found = sValues.find(key);
    const int* value = found == sValues.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

bool HasKey(std::string_view key) { return sValues.contains(key); }
const Values& All() { return sValues; }

void Set(std::string_view key, Value value) {
    const auto [entry, isNew] = sValues.try_emplace(std::string(key));
    // A new key starts as int 0, so without isNew a first Set to 0 would look unchanged and never
    // be saved.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    sUnsaved[entry->first] = std::move(value);
}

void DeleteKey(std::string_view key) {
    // Copied, since the key may be a view of the very entry that is erased.
    const std::string owned(key);
    if (sValues.erase(owned)) sUnsaved[owned].reset();
}

void DeleteAll() {
    for (const auto& [key, value] : std::exchange(sValues, {})) sUnsaved[key].reset();
}

void Save() {
    if (sHolders > 0) {
        sIsSaveWanted = true;
    } else {
        Submit();
    }
}

bool SaveAndWait() {
    // Does not wait for a SavesAsOne, and settles a save that one has put off.
    Submit();
    return !sFolder || sFolder->Wait();
}

bool IsFailing() { return sFolder && sFolder->IsFailing(); }

std::optional<std::string> KeepInSpare() {
    if (!sFolder) return std::nullopt;
    return sFolder->KeepInSpare(sValues);
}

SavesAsOne::SavesAsOne() { ++sHolders; }

SavesAsOne::~SavesAsOne() {
    if (--sHolders == 0 && sIsSaveWanted) Submit();
}

void Open(const std::string& folder, OpenOptions options) {
    Close();
    sFolder.emplace(folder, sValues, std::move(options));
}

void Close() {
    // Submitted while the folder is still open, as the changes are cleared below.
    Submit();
    sFolder.reset();
    sValues.clear();
    sUnsaved.clear();
}

}  // namespace lk::Prefs
