// The game's side of analytics: play-time clocks that stand still during ads and pauses, the events of currencies and
// items, and the reasons for the next ad or level. Buttons and popups are reported through game_events.h.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/time/time.h"
#include "foundation/sceno_singleton.h"
#include "game/frame/analytics/fk_sources.h"

namespace lk {

class FKUtils : public ScenoSingleton<FKUtils> {
public:
    enum class GetCoinType { CookGet = 1, NoCoinPopup, DailyBonus, CookEnd, Task };
    enum class GetPearlType { ServerVip = 1, NoPearlPopup, Task };
    enum class UseCoinType { UpgradeFoods = 1, BuyDress, Card };
    enum class UsePearlType { Card = 1 };
    enum class UnlockItemType { free, Heart, getfree, DailtBonus, NewHand, Achievement, Card, MagicPopup, LevelGet };

    // Each keeps its value until it is set again.
    static inline FKInterstitialAdsSource s_FKInterstitialSource = FKInterstitialAdsSource::None;
    static inline FKLevelStartSource s_FKLevelStartSource = FKLevelStartSource::None;
    static inline FKGetFreeAdsSource s_FKGetFreeSource = FKGetFreeAdsSource::None;
    static void SetFKInterstitialAdsSource(FKInterstitialAdsSource source) { s_FKInterstitialSource = source; }
    static void SetFKLevelStartSource(FKLevelStartSource source) { s_FKLevelStartSource = source; }
    static void SetFKGetFreeAdsSource(FKGetFreeAdsSource source) { s_FKGetFreeSource = source; }
    // As the numbers that are sent.
    static int GetFKInterstitialAdsSource() { return static_cast<int>(s_FKInterstitialSource); }
    static int GetFKLevelStartSource() { return static_cast<int>(s_FKLevelStartSource); }
    static int GetFKGetFreeAdsSource() { return static_cast<int>(s_FKGetFreeSource); }

    // Whole seconds since 1970 in UTC, by the device's clock: no server is asked.
    static std::int64_t GetServerTimeNow() { return Time::UnixSeconds(); }
    static DateTime GetServerDateTimeNow() { return DateTime::FromMillis(GetServerTimeNow() * 1000); }

    // The running page: 1, 2 and 3 for home, restaurant and dress-up in clicks, but 3, 1 and 2 elsewhere.
    static int GetCurrentGameIDForClickButton();
    static int GetCurrentGameID();
    static int GetPageNum2Int() { return GetCurrentGameID(); }
    // 1 for Wi-Fi, 2 for another network, 3 for none.
    static int GetCurrentNetworkStyle();
    static std::string GetFKAdsNetState();

    // Send these after the balance has changed.
    static void TrackAddCoin(GetCoinType type, int amount);
    static void TrackAddPearl(GetPearlType type, int amount);
    static void TrackUseCoin(UseCoinType type, int amount, const std::string& itemKey = "");
    static void TrackUsePearl(UsePearlType type, int amount);
    static void TrackItemUnlock(UnlockItemType type, const std::string& itemKey);
    // Reports the recorded items, or else `savedItems`, and empties the record.
    static void TrackUseItem(std::optional<std::vector<std::string>> savedItems = {});

    // The record of what was chosen on the dress-up page.
    static void AddSelectedItemsToList(const std::string& itemKey);
    static void removeItemsFromList(const std::string& itemKey);
    static void ClearItemKeyByCategory(const std::string& category);
    static void ClearAllRecordSelectedItemsKey() { m_recordMiniGameSelectedAllItems.clear(); }
    static const std::vector<std::string>& GetAllRecordSelectedItemsKey();

    // Play time, in whole seconds. The run's clock goes from the first use on, and stops for good at EndGame.
    void StartGame(std::string name);
    void EndGame(std::string_view name = "");
    void StartMiniGame(std::string name);
    void EndMiniGame(std::string_view name = "");
    void EnterPage(std::string page, const std::string& lastPage);
    void SettlePlayTime();
    // "{P001:75,P002:12,}"
    std::string GetPagePlayTimeDictString() const;

    double playtime() const { return m_Playtime; }
    double playminigametime() const { return m_PlayMiniGametime; }
    std::string gameName() const { return m_GameName.value_or(""); }
    const std::string& minigameName() const { return m_miniGameName; }

    // Seconds: of the run while the game is "MainApp", of the run, and of the current play page.
    double mainappPlaytime = 0, m_Playtime = 0, m_PlayMiniGametime = 0;

    // A start source that nothing in the game reads.
    void setStartGameSource(int source) { m_startGameSource = source; }
    int getStartGameSource() const { return m_startGameSource; }

    void Init() override;
    // The guest flow calls it too, when a level pauses and resumes.
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    struct Stopwatch {
        std::int64_t since = 0;

        // Drops the time that has passed since it was last settled.
        void Restart();
        // Adds that time to `total`, and answers it; a clock that was turned back adds nothing.
        double Settle(double& total);
    };

    static void LogRecord();
    bool IsAccounting() const { return m_GameName != ""; }

    static inline std::vector<std::string> m_recordMiniGameSelectedAllItems;

    Stopwatch mRun, mMiniGame, mPage;
    // What the page clock has gathered since the last page change.
    double m_TempPagePlayTime = 0;
    int m_startGameSource = 1;
    std::optional<std::string> m_GameName;
    std::string m_miniGameName, m_CurrentPage;
    OrderedMap<std::string, double> m_PagePlayTimeDict;
};

}  // namespace lk
