/*
 * Answers reads from a map of the values set in this run and asks the store only for keys that are
 * not in it. Values read from the store are not cached. The three setters share one path, which
 * fills the map entry, marks it and then saves, so a set reaches the store before it returns.
 */
#include "game/frame/state/pref_store_ex.h"

#include <map>

#include "engine/storage/prefs.h"

namespace lk::PrefStoreEx {

namespace {

// Everything set in this run. It outlives even a clearing of the store.
std::map<std::string, ValueItem, std::less<>> mDic;

// Null means that the key has not been set in this run, which is different from a cached 0 or
// empty text.
const ValueItem* Cached(std::string_view key) {
    const auto found = mDic.find(key);
    return found == mDic.end() ? nullptr : &found->second;
}

// Only a new entry takes `type`. Keep each key to one type, as each getter reads its own field
// without converting.
template <class Fill>
void Set(std::string_view key, ValueType type, Fill fill) {
    auto found = mDic.find(key);
    if (found == mDic.end())
        found = mDic.emplace(std::string(key), ValueItem{.key = std::string(key), .vT = type}).first;
    // The mark must be set before Save, which passes over unmarked entries.
    found->second.isDirty = true;
    fill(found->second);
    Save();
}

}  // namespace

void ValueItem::Save() {
    isDirty = false;
    switch (vT) {
        case ValueType::floatType: return Prefs::SetFloat(key, fV);
        case ValueType::stringType: return Prefs::SetString(key, sV);
        case ValueType::intType: return Prefs::SetInt(key, iV);
    }
}

int GetInt(std::string_view key, int defaultValue) {
    const ValueItem* cached = Cached(key);
    return cached ? cached->iV : Prefs::GetInt(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    const ValueItem* cached = Cached(key);
    return cached ? cached->fV : Prefs::GetFloat(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const ValueItem* cached = Cached(key);
    return cached ? cached->sV : Prefs::GetString(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    Set(key, ValueType::intType, [value](ValueItem& item) { item.iV = value; });
}
void SetFloat(std::string_view key, float value) {
    Set(key, ValueType::floatType, [value](ValueItem& item) { item.fV = value; });
}
void SetString(std::string_view key, std::string_view value) {
    Set(key, ValueType::stringType, [value](ValueItem& item) { item.sV = value; });
}

// Each entry is written from a copy, so its mark stays set for the next save.
void Save() {
    // While nothing has been set in this run there is no flush either.
    bool wrote = false;
    for (const auto& [key, item] : mDic) {
        if (!item.isDirty) continue;
        ValueItem(item).Save();
        wrote = true;
    }
    if (wrote) Prefs::Save();
}

}  // namespace lk::PrefStoreEx
