/*
 * Chooses a message by the cause of a failed start, takes its English or Chinese half and shows it
 * in a system window with one button.
 */
#include "app/save_windows.h"

#include "engine/os/message_window.h"

namespace lk::SaveWindows {

namespace {

struct Words {
    const char* en;
    const char* zh;

    // Any language other than zh gets the English text.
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

}  // namespace

void TellWhyItCannotStart(Prefs::FolderError::Cause cause, std::string_view language) {
    // By now main has written the error to stderr, where a player with a terminal can read it.
    if (MessageWindow::HasTerminal()) return;
    using enum Prefs::FolderError::Cause;
    // Causes other than these two share the general text, so a newly added one would show that.
    const Words& text = cause == NoRoom ? kNoRoom : cause == InUse ? kInUse : kUnusable;
    MessageWindow::Ask(kTitle.In(language), text.In(language), {kOk.In(language)});
}

}  // namespace lk::SaveWindows
