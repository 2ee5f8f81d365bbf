// The saved outfit: a list of the worn categories, and under each one's name its model number and its item index.
#include "engine/core/strings.h"
#include "game/dressup/model.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"

namespace lk {

using namespace DressCategory;

namespace {

using Categories = std::vector<std::string>;

std::string IconKey(const std::string& category) { return category + "Icon"; }
std::string DressColorKey(int number) { return DressKey(kDress, number) + "changeColorIndex"; }

Categories SavedCategories() { return Strings::SplitNonEmpty(PrefStoreEx::GetString(PrefKeys::kDressInfos), "#"); }

// Also tells the restaurant that there is a new outfit to show off.
void SaveCategories(const Categories& categories) {
    PrefStoreEx::SetString(PrefKeys::kDressInfos, categories.empty() ? "" : "#" + Strings::Join(categories, "#"));
    PrefStoreEx::SetInt(PrefKeys::kIsDressNew, 1);
}

}  // namespace

OutfitMap Model::ReadSavedOutfit() {
    OutfitMap numbers;
    for (const std::string& category : SavedCategories()) {
        numbers[category] = PrefStoreEx::GetInt(category);
        m_savedIconDataMap[category] = PrefStoreEx::GetInt(IconKey(category));
    }
    return numbers;
}

int Model::SavedDressColor(int number) { return PrefStoreEx::GetInt(DressColorKey(number)); }

void Model::SaveDressColor() const {
    if (const int* number = m_savedDataMap.Find(kDress))
        PrefStoreEx::SetInt(DressColorKey(*number), m_changeColorIndex);
}

void Model::SaveCategoryData(const std::string& category, int number) const {
    PrefStoreEx::SetInt(category, number);
    if (const int* index = m_savedIconDataMap.Find(category)) PrefStoreEx::SetInt(IconKey(category), *index);
}

void Model::SaveDataToFile() const {
    Categories worn;
    for (const auto& [category, number] : m_savedDataMap) {
        PrefStoreEx::SetInt(category, number);
        worn.push_back(category);
    }
    for (const auto& [category, index] : m_savedIconDataMap) PrefStoreEx::SetInt(IconKey(category), index);
    SaveDressColor();
    SaveCategories(worn);
}

void Model::ReplaceDataToFile() const {
    Categories listed = SavedCategories();
    for (const auto& [category, number] : m_savedDataMap) {
        SaveCategoryData(category, number);
        // The new hair is listed even where neither was: a makeover's hair would otherwise be lost at the next launch.
        if (IsHair(category)) std::ranges::replace(listed, OtherHair(category), category);
        if (std::ranges::count(listed, category) == 0) listed.push_back(category);
    }
    SaveDressColor();
    SaveCategories(listed);
}

}  // namespace lk
