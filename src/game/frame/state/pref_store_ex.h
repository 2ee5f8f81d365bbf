// The write-through cache over the preference store: every set is saved at once.
#pragma once

#include <string>
#include <string_view>

namespace lk::PrefStoreEx {

enum class ValueType { floatType, stringType, intType };

// One cached value. Once set in a run, it is written again by every later save of the run.
struct ValueItem {
    bool isDirty = false;
    std::string key;
    int iV = 0;
    std::string sV;
    float fV = 0;
    // Which of the three it holds; a later set of another type keeps it.
    ValueType vT = ValueType::intType;

    // Writes it to the store, without a flush.
    void Save();
};

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

// Writes back everything set in this run and flushes the store, which also makes durable what went straight into it.
void Save();

}  // namespace lk::PrefStoreEx
