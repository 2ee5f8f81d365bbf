#include "app/save_windows.h"

#include "engine/os/message_window.h"

namespace lk::SaveWindows {

namespace {

struct Words {
    const char* en;
    const char* zh;

    std::string In(std::string_view language) const { return language == "zh" ? zh : en; }
};

constexpr Words kTitle{"Lantern Kitchen", "灯笼小厨"};
constexpr Words kOk{"OK", "好的"};

// Broken into short lines by hand: some desktops' windows do not wrap them.
constexpr Words kNoRoom{
    "There is no room left on this computer to save the game.\nAsk a grown-up to make some room, then start the "
    "game again.",
    "这台电脑没有空间保存游戏了。\n请大人清理出一些空间，再重新打开游戏。"};
constexpr Words kInUse{"Lantern Kitchen is open already. Look for its window!",
                       "灯笼小厨已经打开啦，找一找它的窗口吧！"};
constexpr Words kUnusable{
    "The game cannot save its progress in its folder on this computer.\nAsk a grown-up to have a look.",
    "游戏没法在这台电脑上保存进度。\n请大人来看一看。"};

constexpr Words kNotSaved{
    "The latest progress could not be saved: there is no room left on this computer.\nAsk a grown-up to make some "
    "room, then try again.",
    "电脑没有空间了，最新的进度还没能保存。\n请大人清理出一些空间，再试一次。"};
constexpr Words kTryAgain{"Try again", "再试一次"};
constexpr Words kCloseAnyway{"Close without saving", "不保存，直接关闭"};

}  // namespace

void TellWhyItCannotStart(Prefs::FolderError::Cause cause, std::string_view language) {
    if (MessageWindow::HasTerminal()) return;
    using enum Prefs::FolderError::Cause;
    const Words& text = cause == NoRoom ? kNoRoom : cause == InUse ? kInUse : kUnusable;
    MessageWindow::Ask(kTitle.In(language), text.In(language), {kOk.In(language)});
}

bool AsksToTryAgain(std::string_view language) {
    const auto chosen = MessageWindow::Ask(kTitle.In(language), kNotSaved.In(language),
                                           {kTryAgain.In(language), kCloseAnyway.In(language)});
    return chosen == 0;
}

}  // namespace lk::SaveWindows
