// The analytics events of buttons, popups and pages, by name instead of by the numbers that are sent.
#pragma once

#include <optional>

#include "game/frame/page/page_number.h"

namespace lk::GameEvents {

enum class Button {
    Achievements = 1,
    NewHandGift = 2,
    CardDraw = 3,
    CardBook = 4,
    CoinCounter = 5,
    PearlCounter = 6,
    Restaurant = 7,
    DressShop = 8,
    UpgradeStart = 9,
    LockedDecoration = 10,
    Pause = 11,
    DiscardFood = 12,
    Home = 13,
    MustVIPCard = 14,
    NoFailCard = 15,
    FastFinishCard = 16,
    ResetPatienceCard = 17,
    DressNext = 18,
    TaskTip = 19,
    LeaveNo = 131,
    LeaveYes = 132,
};

enum class Popup { CoinVideo = 1, PearlVideo, Makeover, GameLose, NoPearl, Task, Upgrade };
enum class PopupStep { Shown, VideoStarted, Rewarded, Closed, Go, DecorationTab, PropsTab };

// These name the running page as the place where it happened, unless a popup gives another `source`.
void TrackClickButton(Button button);
void TrackPopup(Popup popup, PopupStep step, std::optional<std::string> source = {});

void TrackEnter();
void TrackLevelStart();

}  // namespace lk::GameEvents
