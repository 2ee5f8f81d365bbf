/*
 * Stores a level's earnings as JSON text in Prefs while its bill is open, and pays out a record
 * that was left behind. Keep writes it, Forget removes it, and GrantKept reads it through Kept,
 * which accepts only a complete record with values in range.
 */
#include "game/restaurant/level/level_result.h"

#include <nlohmann/json.hpp>

#include "engine/storage/prefs.h"
#include "game/frame/hud/common_ui.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/main_data.h"

namespace lk::LevelResult {

namespace {

// Text: {"level":1,"stars":3,"coins":132,"pearls":2}, present only while a bill is open or was left open.
constexpr std::string_view kKeptKey = "P001_UnpaidBill";
constexpr int kMostStars = 3;
// Far above what any level pays, and below what a balance can hold.
constexpr int kMostEarned = 1'000'000;

bool MakesSense(const Earned& earned) {
    const auto within = [](int value, int most) { return value >= 0 && value <= most; };
    return earned.level >= 1 && earned.level <= MainData::kLastLevel && within(earned.stars, kMostStars) &&
           within(earned.coins, kMostEarned) && within(earned.pearls, kMostEarned);
}

}  // namespace

void Keep(const Earned& earned) {
    const nlohmann::json text{
        {"level", earned.level}, {"stars", earned.stars}, {"coins", earned.coins}, {"pearls", earned.pearls}};
    // Saved at once, because the record has to outlast a kill of the app.
    Prefs::SetString(kKeptKey, text.dump());
    Prefs::Save();
}

// Does not save by itself; the removal is written with the caller's next Prefs::Save.
void Forget() { Prefs::DeleteKey(kKeptKey); }

std::optional<Earned> Kept() {
    if (!Prefs::HasKey(kKeptKey)) return std::nullopt;
    // With exceptions turned off, broken text gives a discarded value, which is not an object, so
    // number() finds nothing in it.
    const nlohmann::json text = nlohmann::json::parse(Prefs::GetString(kKeptKey), nullptr, false);
    const auto number = [&text](const char* name) -> std::optional<int> {
        if (!text.is_object() || !text.contains(name) || !text[name].is_number_integer()) return std::nullopt;
        // Read as 64 bits and checked before narrowing, so 5000000000 is refused instead of
        // wrapping into some smaller int.
        const auto value = text[name].get<std::int64_t>();
        if (value < 0 || value > kMostEarned) return std::nullopt;
        return static_cast<int>(value);
    };
    const auto level = number("level"), stars = number("stars"), coins = number("coins"), pearls = number("pearls");
    if (!level || !stars || !coins || !pearls) return std::nullopt;
    const Earned earned{*level, *stars, *coins, *pearls};
    if (!MakesSense(earned)) return std::nullopt;
    return earned;
}

void GrantKept() {
    if (!Prefs::HasKey(kKeptKey)) return;
    const std::optional<Earned> earned = Kept();
    // Removed before anything is paid, so that the same record cannot be paid a second time.
    Forget();
    // A record that makes no sense is dropped for good, and the removal still has to be saved.
    if (!earned) return Prefs::Save();
    CommonUI& hud = *CommonUI::Instance;
    if (earned->coins > 0) hud.AddCoin(earned->coins, false);
    if (earned->pearls > 0) hud.AddPearl(earned->pearls, {}, false);
    Record(earned->level, earned->stars);
    Prefs::Save();
}

// Zero stars record nothing. Three stars on level 10 raise both achievements.
void Record(int level, int stars) {
    if (stars == kMostStars) AchievementManager::Instance().IncreaseDoneNum(AchievementKey::kThreeStars);
    if (stars > 0 && level == 10) AchievementManager::Instance().IncreaseDoneNum(AchievementKey::kLevelTenPassed);
    if (stars > 0) MainData::instance().SetMainLevelStar(level, stars);
}

}  // namespace lk::LevelResult
