// The dress-up items that the five days of the daily bonus give. The scene "Main" holds their pictures.
#pragma once

#include <array>

namespace lk {

inline constexpr std::array kDailyGifts{"face_10", "hair_20", "neckdeco_14", "shoes_4", "dress_4"};

}  // namespace lk
