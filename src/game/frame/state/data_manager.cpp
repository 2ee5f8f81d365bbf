/*
 * Keeps scene and user values in tables filed under the scene's name, chosen by whichever scene is
 * active at the call.
 */
#include "game/frame/state/data_manager.h"

#include "engine/scene/scenes.h"

namespace lk {

DataManager& DataManager::GetInstance() {
    static DataManager instance;
    return instance;
}

DataManager::DataManager() {
    Scenes::OnUnloaded.Add(this, [this](const std::string& scene) { mScenes.erase(scene); });
}

std::any DataManager::ValueIn(const Table& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::any() : found->second;
}

// Even a read makes the active scene's empty tables at its first access.
DataManager::SceneTables& DataManager::Active() { return mScenes[Scenes::ActiveName()]; }

}  // namespace lk
