/*
 * Reports game events to analytics and measures the time spent in the game, the mini game and the
 * page. Each of the three has a stopwatch, and settling one adds the time since its last reading
 * to a total and restarts it, so that totals can be brought up to date at any moment without
 * counting twice. Ads pause the accounts through OnPause. Separately, a record of selected items
 * grows and shrinks with the player's choices until TrackUseItem reports and clears it.
 */
#include "game/frame/analytics/fk_utils.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/frame/page/p_base.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/values.h"
#include "platform/analytics/ferrowick_helper.h"
#include "platform/bridge/qv_native.h"

namespace lk {

namespace {

using UnlockItemType = FKUtils::UnlockItemType;

constexpr std::string_view kMainAppName = "MainApp";

// Every typed event opens with the number of its kind.
template <class Kind, class... Values>
void Track(const char* event, Kind kind, const Values&... values) {
    FerrowickHelper::Instance()->Track(event, static_cast<int>(kind), values...);
}

// Number 0 of a category means wearing nothing.
bool IsRealItem(const std::string& itemKey) { return !itemKey.empty() && !itemKey.ends_with("_0"); }

void TrackItem(const char* event, UnlockItemType type, const std::string& itemKey, const std::string& iconName) {
    Track(event, type, GameUtil::CategoryOf(itemKey), itemKey, FKUtils::GetPageNum2Int(), iconName);
}

UnlockItemType HowItWasUnlocked(const ScrollItemsConfig& item) {
    // This mark wins over the table: an item sold for coins is reported as MagicPopup, not as
    // Heart, once its mark is 1.
    if (PrefStoreEx::GetInt(item.key + PrefKeys::kMagicPopupSuffix) == 1) return UnlockItemType::MagicPopup;
    switch (item.Source()) {
        case ItemSource::Video: return UnlockItemType::getfree;
        case ItemSource::Coins: return UnlockItemType::Heart;
        case ItemSource::DailyBonus: return UnlockItemType::DailtBonus;
        case ItemSource::NewHandGift: return UnlockItemType::NewHand;
        case ItemSource::Achievement: return UnlockItemType::Achievement;
        case ItemSource::Card: return UnlockItemType::Card;
        case ItemSource::Level: return UnlockItemType::LevelGet;
        default: return UnlockItemType::free;
    }
}

std::string IconNameOf(const std::string& itemKey) {
    if (const ScrollItemsConfig* item = ScrollItemsConfigByte::Tem(itemKey)) return item->IconName;
    if (const UpgradelItemsConfig* upgrade = UpgradelItemsConfigByte::Tem(itemKey)) return upgrade->IconName;
    return itemKey;
}

}  // namespace

int FKUtils::GetCurrentGameIDForClickButton() { return static_cast<int>(PBase::s_curRunGameNumber) + 1; }

int FKUtils::GetCurrentGameID() {
    // P000 is reported as 3 and every other page under its own number.
    return PBase::s_curRunGameNumber == PageNumber::P000 ? 3 : static_cast<int>(PBase::s_curRunGameNumber);
}

int FKUtils::GetCurrentNetworkStyle() {
    // Wi-Fi is asked about first, because the second question is also answered yes on Wi-Fi and
    // could not tell the two apart.
    if (QVNative::Instance().IsWifiNetworkAvailable()) return 1;
    return QVNative::Instance().IsNetworkAvailable() ? 2 : 3;
}

std::string FKUtils::GetFKAdsNetState() {
    constexpr std::array kStates{"ReachableViaLocalAreaNetwork", "ReachableViaCarrierDataNetwork", "NotReachable"};
    // The styles 1 to 3 serve as positions here: style 2 picks the second name, the carrier
    // network. Both lists must keep the same order.
    return kStates[GetCurrentNetworkStyle() - 1];
}

void FKUtils::TrackAddCoin(GetCoinType type, int amount) {
    Track("gotTael", type, amount, GameDataManager::GetCoinNumber());
}
void FKUtils::TrackAddPearl(GetPearlType type, int amount) {
    Track("gotOrb", type, amount, GameDataManager::GetPearlNumber());
}
void FKUtils::TrackUsePearl(UsePearlType type, int amount) {
    Track("useOrb", type, amount, GameDataManager::GetPearlNumber());
}

void FKUtils::TrackUseCoin(UseCoinType type, int amount, const std::string& itemKey) {
    const int balance = GameDataManager::GetCoinNumber();
    // Without an item the event is shorter by two values, rather than carrying empty ones.
    if (itemKey.empty()) return Track("useTael", type, amount, balance);
    Track("useTael", type, amount, balance, itemKey, GameUtil::CategoryOf(itemKey));
}

void FKUtils::TrackItemUnlock(UnlockItemType type, const std::string& itemKey) {
    if (IsRealItem(itemKey)) TrackItem("unlockItem", type, itemKey, IconNameOf(itemKey));
}

void FKUtils::TrackUseItem(std::optional<std::vector<std::string>> savedItems) {
    // A list that is given but empty reports nothing; the record steps in only when no list is
    // given at all.
    for (const std::string& key : savedItems.value_or(m_recordMiniGameSelectedAllItems)) {
        if (!IsRealItem(key)) continue;
        const ScrollItemsConfig* item = ScrollItemsConfigByte::Tem(key);
        TrackItem("saveItem", item ? HowItWasUnlocked(*item) : UnlockItemType::free, key, item ? item->IconName : "");
    }
    // The record is emptied even when the items came from the argument.
    ClearAllRecordSelectedItemsKey();
}

void FKUtils::AddSelectedItemsToList(const std::string& itemKey) {
    std::vector<std::string>& record = m_recordMiniGameSelectedAllItems;
    // Keeping duplicates out means that one save reports an item once, however often it was
    // selected.
    if (!itemKey.empty() && std::ranges::count(record, itemKey) == 0) record.push_back(itemKey);
    LogRecord();
}

void FKUtils::removeItemsFromList(const std::string& itemKey) {
    std::erase(m_recordMiniGameSelectedAllItems, itemKey);
    LogRecord();
}

void FKUtils::ClearItemKeyByCategory(const std::string& category) {
    // Every key starts with the empty string, so without the first test an empty category would
    // wipe the whole record.
    std::erase_if(m_recordMiniGameSelectedAllItems,
                  [&](const std::string& key) { return !category.empty() && key.starts_with(category); });
    LogRecord();
}

const std::vector<std::string>& FKUtils::GetAllRecordSelectedItemsKey() {
    LogRecord();
    return m_recordMiniGameSelectedAllItems;
}

void FKUtils::LogRecord() {
    std::string keys;
    for (const std::string& key : m_recordMiniGameSelectedAllItems) keys += key + ",";
    Log::Info("AddSelectedItemsToList:{}", keys);
}

void FKUtils::Stopwatch::Restart() { since = GetServerTimeNow(); }

double FKUtils::Stopwatch::Settle(double& total) {
    // If the clock has gone back, nothing is subtracted. With since at 100 and now at 105, the
    // total grows by 5; with now at 95 it stays, and counting goes on from 95.
    const double passed = std::max(0.0, static_cast<double>(GetServerTimeNow() - since));
    total += passed;
    Restart();
    return passed;
}

void FKUtils::Init() {
    OnPause(false);
    QVNative& native = QVNative::Instance();
    const auto adBegins = [this] { OnPause(true); };
    const auto adEnds = [this] { OnPause(false); };
    native.OnInterstitialStart.Add(this, adBegins);
    native.OnRewardedVideoStart.Add(this, adBegins);
    native.OnInterstitialClose.Add(this, adEnds);
    native.OnRewardedVideoClose.Add(this, adEnds);
}

void FKUtils::OnPause(bool paused) {
    if (!IsAccounting()) return;
    if (paused) {
        // Everything up to the pause is booked now, because resuming restarts the watches without
        // settling them.
        SettlePlayTime();
        mPage.Settle(m_TempPagePlayTime);
    } else {
        // Paused at 100 and resumed at 130, the 30 seconds between go into no total.
        for (Stopwatch* watch : {&mRun, &mMiniGame, &mPage}) watch->Restart();
    }
}

void FKUtils::OnQuit() {
    if (!IsAccounting() || m_GameName == kMainAppName) return;
    // The name is passed as a copy: EnterPage overwrites m_CurrentPage before it reads lastPage,
    // and a reference would be empty by then.
    EnterPage("", std::string(m_CurrentPage));
    mRun.Settle(m_Playtime);
}

void FKUtils::SettlePlayTime() {
    const double passed = mRun.Settle(m_Playtime);
    // Read before settling, which moves `since` to the present.
    const std::int64_t lastTime = mMiniGame.since;
    if (const double played = mMiniGame.Settle(m_PlayMiniGametime); played > 0) {
        const auto text = [](std::int64_t seconds) {
            return DateTime::FromMillis(seconds * 1000).Format("yyyy-MM-dd HH:mm:ss");
        };
        Log::Error("curTime = {},lastTime = {},{}", text(mMiniGame.since), text(lastTime), played);
    }
    // Only the newly settled part is added; adding m_Playtime would count earlier parts again.
    if (m_GameName == kMainAppName) mainappPlaytime += passed;
}

void FKUtils::StartGame(std::string name) {
    m_GameName = std::move(name);
    m_PagePlayTimeDict.clear();
    mRun = mPage = {GetServerTimeNow()};
    m_Playtime = m_TempPagePlayTime = 0;
}

void FKUtils::EndGame(std::string_view /*name*/) {
    // Must come before the name is cleared, since settling compares it to decide whether the time
    // also belongs to the main app.
    SettlePlayTime();
    m_GameName = "";
}

void FKUtils::StartMiniGame(std::string name) {
    m_miniGameName = std::move(name);
    mMiniGame = {GetServerTimeNow()};
    m_PlayMiniGametime = 0;
}

void FKUtils::EndMiniGame(std::string_view /*name*/) {
    SettlePlayTime();
    m_miniGameName.clear();
}

void FKUtils::EnterPage(std::string page, const std::string& lastPage) {
    m_CurrentPage = std::move(page);
    if (!lastPage.empty()) {
        // The total may already hold time booked at a pause: 20 seconds before an ad and 15 after
        // it make 35. The entry is added to, so returning to a page continues its count.
        mPage.Settle(m_TempPagePlayTime);
        m_PagePlayTimeDict[lastPage] += m_TempPagePlayTime;
    }
    m_TempPagePlayTime = 0;
}

std::string FKUtils::GetPagePlayTimeDictString() const {
    std::string entries;
    // Fractions of a second are cut off and each entry ends in a comma: a page "A" with 12.9
    // seconds gives {A:12,}.
    for (const auto& [page, seconds] : m_PagePlayTimeDict)
        entries += fmt::format("{}:{},", page, static_cast<int>(seconds));
    return "{" + entries + "}";
}

}  // namespace lk
