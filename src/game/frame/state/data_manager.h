// Scratch memory that components share and that is never saved: for the run, for a scene, or for a scene's objects.
#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/object.h"

namespace lk {

// A read answers an empty std::any for an absent key. A scene's values go when the scene is unloaded.
class DataManager : public Object {
public:
    static DataManager& GetInstance();
    static DataManager& instance() { return GetInstance(); }
    // The one instance, made at its first use: `DataManager::s_Instance->SaveGlobleData(key, true)`.
    struct InstanceRef {
        DataManager* operator->() const { return &GetInstance(); }
        DataManager& operator*() const { return GetInstance(); }
    };
    static constexpr InstanceRef s_Instance{};

    void SaveGlobleData(const std::string& key, std::any value) { m_GlobleData[key] = std::move(value); }
    std::any GetGlobleData(const std::string& key) const { return ValueIn(m_GlobleData, key); }
    bool ContainsGlobleData(const std::string& key) const { return m_GlobleData.contains(key); }
    void RemoveGlobleData(const std::string& key) { m_GlobleData.erase(key); }
    void ClearGlobleData() { m_GlobleData.clear(); }

    void SaveSceneData(const std::string& key, std::any value) { Active().scene[key] = std::move(value); }
    std::any GetSceneData(const std::string& key) { return ValueIn(Active().scene, key); }
    bool ContainsSceneData(const std::string& key) { return Active().scene.contains(key); }
    void RemoveSceneData(const std::string& key) { Active().scene.erase(key); }
    void ClearSceneData() { Active().scene.clear(); }

    void SaveUserData(const std::string& key, std::any value) { Active().user[key] = std::move(value); }
    std::any GetUserData(const std::string& key) { return ValueIn(Active().user, key); }
    bool ContainsUserData(const std::string& key) { return Active().user.contains(key); }
    void RemoveUserData(const std::string& key) { Active().user.erase(key); }

private:
    using Table = std::map<std::string, std::any>;
    struct SceneTables {
        Table scene, user;
    };

    DataManager();
    static std::any ValueIn(const Table& table, const std::string& key);
    SceneTables& Active();

    Table m_GlobleData;
    std::map<std::string, SceneTables> mScenes;
};

}  // namespace lk
