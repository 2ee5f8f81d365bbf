#include "game/frame/state/pref_store_ex.h"

#include "engine/storage/prefs.h"

namespace lk::PrefStoreEx {

namespace {

// Everything set in this run. It outlives even a clearing of the store.
Prefs::Values mDic;

template <class T>
const T* Cached(std::string_view key) {
    const auto found = mDic.find(key);
    return found == mDic.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Prefs::Value value) {
    mDic.insert_or_assign(std::string(key), std::move(value));
    Save();
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    const int* cached = Cached<int>(key);
    return cached ? *cached : Prefs::GetInt(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    const float* cached = Cached<float>(key);
    return cached ? *cached : Prefs::GetFloat(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* cached = Cached<std::string>(key);
    return cached ? *cached : Prefs::GetString(key, defaultValue);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Save() {
    for (const auto& [key, value] : mDic) Prefs::Set(key, value);
    if (!mDic.empty()) Prefs::Save();
}

}  // namespace lk::PrefStoreEx
