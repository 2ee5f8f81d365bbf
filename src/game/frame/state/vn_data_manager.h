// A handful of saved flags and counters.
#pragma once

#include <string>

namespace lk::VNDataManager {

// The number of daily-bonus sign-ins.
int GetSignDays();
void AddSignDays();
void AddRunGameCount();
// False in the very first run until the restaurant has been left.
bool IsShowDialyBounds();

bool IsCompleteTutorialMode();
void SetIsCompleteTutorialMode(bool isComplete);
bool IsCompleteNewGuide();
void CompleteNewGuide();
bool GetShowMainGameUI();
void SetShowMainGameUI(bool isShow);
bool GetIsMiniGameTimePending();
void SetIsMiniGameTimePending(bool isPending);
// The present local time while none is stored.
std::string GetLastTime();
void SetLastTime(std::string_view time);

}  // namespace lk::VNDataManager
