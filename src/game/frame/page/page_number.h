// The game's three pages and their scenes.
#pragma once

#include <array>
#include <string>

namespace lk {

// Home, the restaurant, and dress-up.
enum class PageNumber { P000, P001, P002 };

namespace GameUtil {

inline std::string GetPageName(PageNumber page) {
    constexpr std::array kSceneNames{"Main", "P001_Chef", "P002_Dress"};
    return kSceneNames.at(static_cast<size_t>(page));
}

}  // namespace GameUtil
}  // namespace lk
