// Why an interstitial, a level or a video was started. The numbers go to the analytics service.
#pragma once

namespace lk {

enum class FKInterstitialAdsSource { None, LoadingMiniGameIn, LoadingMiniGameOut, WillEnterForeground, CategoryChange };

enum class FKLevelStartSource { None, ClickP001, ClickLevel, ClickClothDress, ClickNoPearl };

enum class FKGetFreeAdsSource {
    None,
    UnlockItems,
    UpgradeFoodAndTool,
    AgainDailyDay,
    DoubleHeartDialyDay,
    GetCoinFromP001,
    NoCoinGetCoin,
    NoPearGetPear,
    GetCoinFromP000UI,
    GetPearFromP000UI,
    NewGift,
    MagicMakeUp,
    SpecialLevelFailSpringBackLife,
    Get3StarByGetFree,
};

}  // namespace lk
