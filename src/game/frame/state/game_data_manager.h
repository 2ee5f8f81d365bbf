// The coin and pearl balances, and the name of the running page.
#pragma once

#include <string>

namespace lk::GameDataManager {

// The most of either currency, and what both read on the store-review channel.
inline constexpr int MAX_HEART = 9999;

int GetCoinNumber();
int GetPearlNumber();
// Only for the HUD: everyone else goes through CommonUI::AddCoin and its kin. Each saves.
void SetCoinNumber(int number);
void SetPearlNumber(int number);

void setRunPageName(std::string_view name);
std::string getRunPageName();

}  // namespace lk::GameDataManager
