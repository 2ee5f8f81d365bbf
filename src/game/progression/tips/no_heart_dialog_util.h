// The shortage offer: coins or a pearl for watching a video.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace lk::NoHeartDialogUtil {

// Whenever an offer has closed, taken or not.
inline Event<> OnCloseCallback;

// Does nothing while an offer is open. Coins are always offered fifty at a time, whatever `starCnt` says. An empty
// `coinText` asks the usual question. A `callback` gives the reward itself. `isClickUi`: the player asked for it.
void Show(int starCnt, bool isCoin, const std::string& coinText = "", Action callback = {}, bool isClickUi = false);
void Hide();
void SetCoinText(std::string text);

}  // namespace lk::NoHeartDialogUtil
