// What floats over a page: the more-games button and the banner are away while any popup is open. The modules' panels
// are not game popups, so they are counted here.
#pragma once

namespace lk::GameUtil {

inline int qvPopupCount = 0;

void OnQVPopupOpen();
void OnQVPopupClose(bool forceClear = false);

// A game popup or a module's panel.
bool IsAnyPopupOpen();
// Takes the more-games button and the banner away, and brings them back unless a popup is still open.
void HidePageExtras();
void RestorePageExtras();

bool IsShowMoreGame();
void ShowMiniGameMoreGame();
void HideMiniGameMoreGame();

}  // namespace lk::GameUtil
