// The daily budget of videos that each give a pearl. It is refilled when the local date changes.
#pragma once

#include <string>

namespace lk::GameUtil {

inline constexpr int kPearlVideosPerDay = 3;

int GetPearlVideosLeft();
void SetPearlVideosLeft(int count);
void JudgeIsNewDay();
// Offers a video, or tells that none is left today.
void WatchAdToAddPearl(const std::string& reason = "", bool isClickUi = false);
std::string GetPearlText(int count);

}  // namespace lk::GameUtil
