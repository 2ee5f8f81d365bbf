// The game's three pages and their scenes.
#pragma once

#include <map>
#include <string>

namespace lk {

// Home, the restaurant, and dress-up.
enum class PageNumber { P000, P001, P002 };

// The scene of each page; the page base offers it as PBase::gamename.
inline std::map<PageNumber, std::string> gPageScenes{
    {PageNumber::P000, "Main"}, {PageNumber::P001, "P001_Chef"}, {PageNumber::P002, "P002_Dress"}};

namespace GameUtil {

inline std::string GetPageName(PageNumber page) { return gPageScenes.at(page); }

}  // namespace GameUtil
}  // namespace lk
