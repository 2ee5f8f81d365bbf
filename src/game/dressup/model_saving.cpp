// The saved outfit: a list of the worn categories, and under each one's name its model number and its item index.
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/dressup/model.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"

namespace lk {

using namespace DressCategory;

namespace {

using Categories = std::vector<std::string>;

std::string IconKey(const std::string& category) { return category + "Icon"; }
std::string DressColorKey(int number) { return DressKey(kDress, number) + "changeColorIndex"; }

Categories SavedCategories() {
    Categories listed = Strings::SplitNonEmpty(PrefStoreEx::GetString(PrefKeys::kDressInfos), "#");
    std::erase_if(listed, [](const std::string& category) {
        if (ScrollCategoryConfigByte::Tem(category)) return false;
        Log::Warning("The saved outfit lists the unknown category \"{}\", which is left off", category);
        return true;
    });
    return listed;
}

// 0 is nothing, though never for the dress. A number that the wardrobe lacks reads as the category's first.
int SavedNumber(const std::string& category) {
    const int number = PrefStoreEx::GetInt(category);
    if (number == 0 && category != kDress) return 0;
    // An item's place in the picker is not its model number.
    for (int index = 1; const auto* item = ScrollItemsConfigByte::Tem(DressKey(category, index)); ++index) {
        if (item->ModelNumber() == number) return number;
    }
    Log::Warning("The saved outfit wears {} {}, which the wardrobe lacks, so it wears {} 1 instead", category, number,
                 category);
    return 1;
}

// Also tells the restaurant that there is a new outfit to show off.
void SaveCategories(const Categories& categories) {
    PrefStoreEx::SetString(PrefKeys::kDressInfos, categories.empty() ? "" : "#" + Strings::Join(categories, "#"));
    PrefStoreEx::SetInt(PrefKeys::kIsDressNew, 1);
}

}  // namespace

OutfitMap Model::ReadSavedOutfit() {
    OutfitMap numbers;
    for (const std::string& category : SavedCategories()) {
        numbers[category] = SavedNumber(category);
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
        if (IsHair(category)) std::ranges::replace(listed, OtherHair(category), category);
        if (std::ranges::count(listed, category) == 0) listed.push_back(category);
    }
    SaveDressColor();
    SaveCategories(listed);
}

}  // namespace lk
