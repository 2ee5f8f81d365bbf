// The steps of the tutorial. A Hint step shows a text, the Click step after it waits for a tap, and the others wait
// for something to happen in the restaurant.
#pragma once

namespace lk {

// clang-format off
enum class HintStep {
    HintBleed, ClickBleed,
    HintSugar, ClickSugar,
    HintSugarGiveToGuest, ClickSugarGiveToGuest,
    HintCheckOutSugar, ClickCheckOutSugar,
    CompleteSugarGuest,
    HintTeaCupPre,
    HintTeaCup, ClickTeaCup,
    HintTea, ClickTea,
    HintTeaWater, ClickTeaWater,
    HintBun01, ClickNotGoodBun,
    HintBunWarningTime, HintBunWarningTimeComplete,
    HintBunGoodTime, ClickGoodBun,
    HintBunBurntTime, ClickBurntBun,
    HintBunGiveToGuest, ClickBunGiveToGuest,
    BunFastBurnt,
    HintClickToolToGoodBun, ClickToolToGoodBun,
    EnterGuestEatFood,
    HintCheckOutBun, ClickCheckOutBun,
    CompleteBunGuest,
    HintClearTable, ClickClearTable,
    CompleteClearTable,
    HintChefUIMax,
};
// clang-format on

}  // namespace lk
