/*
 * Writes the save of a far advanced player, and leads the game round its pages to see what stays
 * behind. The save has to be in place before the driver's first step. A visit asks for a page,
 * steps until it is open, rests there and draws it. The two footprints are both taken on P000
 * after the same rest, so a difference between them points to growth and not to another page's
 * contents.
 */
#include "playtest/scenarios.h"

#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/state/pref_keys.h"
#include "game/progression/main_data.h"
#include "game/progression/upgrades/upgrade_data.h"

namespace lk::playtest {

namespace {

constexpr int kTopFoodLevel = 5, kTopLevel = 3;
// Long enough for a page's entrance to end, and for the textures of the last page to be swept.
constexpr float kSecondsOnAPage = 4;

void SaveGrandestOutfit() {
    const std::pair<const char*, int> worn[] = {{"dress", 12}, {"Shair", 6},     {"hat", 10},  {"earring", 7},
                                                {"shoes", 12}, {"neckdeco", 12}, {"waist", 5}, {"face", 10}};
    std::string categories;
    for (const auto& [category, number] : worn) {
        Prefs::SetInt(category, number);
        // The sign stands before each category, the first included: "#dress#Shair#hat" and so on.
        categories += std::string("#") + category;
    }
    Prefs::SetString(PrefKeys::kDressInfos, categories);
}

}  // namespace

void SaveAsVeteran() {
    for (const std::string_view key :
         {PrefKeys::kLaunchIsFirstGameIn, PrefKeys::kUpgradeDefault, PrefKeys::kPastryIntroduced,
          PrefKeys::kGrillIntroduced, std::string_view("P001IsCompleteNewGuide")}) {
        Prefs::SetInt(key, 1);
    }
    Prefs::SetInt("MainLevel", MainData::kLastLevel);
    // The tray stops at 3 like the decorations below; the other items go to 5.
    for (const std::string_view item : UpgradeData::UpgradeList)
        Prefs::SetInt(item, item == "Tray" ? kTopLevel : kTopFoodLevel);
    for (const char* decoration : UpgradeData::UpgradeDecorateList) Prefs::SetInt(decoration, kTopLevel);
    SaveGrandestOutfit();
}

void AwaitPage(Driver& driver, PageNumber page) {
    const std::string name = GameUtil::GetPageName(page);
    // Waits for at most StepUntil's default of 30 seconds. Both conditions must hold after the
    // same tick.
    if (!driver.StepUntil([&] { return driver.Page() == name && !LoadingScene::IsLoading; }))
        throw std::runtime_error("the page " + name + " did not open");
}

Footprint Footprint::Of(Driver& driver) {
    driver.Draw();
    return {Scenes::NodeCount(), Tweens::Count(), Routines::Count(), Texture::DeviceBytes()};
}

void VisitPages(Driver& driver, std::span<const PageNumber> pages) {
    for (const PageNumber page : pages) {
        MainData::instance().LevelLock = MainData::kLastLevel;
        LoadingScene::GotoScene(page);
        AwaitPage(driver, page);
        driver.Step(kSecondsOnAPage);
        driver.Draw();
    }
}

std::pair<Footprint, Footprint> FootprintsOfPageSwitches(Driver& driver) {
    using enum PageNumber;
    // Starts away from P000 and ends there, so rounds can follow one another without asking for
    // the page that is already open.
    constexpr std::array kRound{P001, P002, P000};
    // With the first round and these four, a hundred.
    constexpr std::array kLastFour{P002, P001, P002, P000};
    // 3 switches in the first round, 31 * 3 = 93 here and the last 4 make 100. Changing one of the
    // three means working out the others again.
    constexpr int kRoundsBetween = 31;

    // The game's own way to its first page is over before the counting starts.
    AwaitPage(driver, P000);
    VisitPages(driver, kRound);
    const Footprint early = Footprint::Of(driver);
    for (int round = 0; round < kRoundsBetween; ++round) VisitPages(driver, kRound);
    VisitPages(driver, kLastFour);
    return {early, Footprint::Of(driver)};
}

}  // namespace lk::playtest
