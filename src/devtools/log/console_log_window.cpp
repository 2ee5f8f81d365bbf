/*
 * Queues the log lines it hears and shows them in blocks of rich text. OnLog queues whether the
 * window is shown or not, while AddLogToWindow empties the queue only while it is open, so lines
 * logged earlier appear on opening. SetVisible stops the running routine before it starts the
 * next, which keeps a single drain loop alive.
 */
#include "devtools/log/console_log_window.h"

#include "engine/os/diagnostics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/frame/util/scene_objects.h"

namespace lk {

LK_COMPONENT(ConsoleLogWindow);

namespace {

// A UTF-8 continuation byte has the form 10xxxxxx and is skipped, so "é" (C3 A9) counts as 1.
size_t CharactersIn(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

void ConsoleLogWindow::Describe(Fields& f) {
    f("clearBtn", clearBtn);
    f("closeBtn", closeBtn);
    f("panelGo", panelGo);
    f("contentGo", contentGo);
}

void ConsoleLogWindow::OnCreate() {
    for (const Ref<Button> button : {clearBtn, closeBtn})
        button->onClick.Add(this, [this, button] { OnClick(button); });
    panelGo->SetActive(false);
    node->KeepAcrossScenes();
}

void ConsoleLogWindow::OnStart() { Log::OnLine().Add(this, &ConsoleLogWindow::OnLog); }

void ConsoleLogWindow::OnLog(const LogLine& line) {
    if (line.kind >= LogKind::Error) SetVisible(true);
    m_logEntries.push_back(
        {line.kind, fmt::format("<b>{}</b>\n<size=20>{}</size>", line.text, Diagnostics::StackTrace())});
}

void ConsoleLogWindow::OnClick(Ref<Button> button) {
    for (const Ref<Node> block : contentGo->Children()) block->DestroyNow();
    if (button == closeBtn) SetVisible(false);
    Log::Info("clicked:{}", button->node->name);
}

void ConsoleLogWindow::SetVisible(bool isVisible) {
    // Asking for the present state changes nothing, so an error while the window is open does not
    // restart the routine.
    if (std::exchange(m_IsVisible, isVisible) == isVisible) return;
    mShowing.Stop();
    mShowing = Start(SetVisibleCo(isVisible));
}

Routine ConsoleLogWindow::SetVisibleCo(bool isVisible) {
    if (isVisible) co_await NextFrame();
    panelGo->SetActive(isVisible);
    if (isVisible) co_await AddLogToWindow();
}

Routine ConsoleLogWindow::AddLogToWindow() {
    while (true) {
        co_await Until([] { return !m_logEntries.empty(); });
        // Taken out first, since showing an entry may log.
        for (const LogLine& entry : std::exchange(m_logEntries, {})) {
            CreateText();
            currentLogText->SetText(GetFormatLog(entry.kind, entry.text) + currentLogText->Text());
        }
        co_await EndOfFrame();
    }
}

std::string ConsoleLogWindow::GetFormatLog(LogKind logType, std::string_view logMsg) {
    const char* color = logType >= LogKind::Error ? "red" : logType == LogKind::Warning ? "yellow" : "white";
    return fmt::format("\n<color={}>{}</color>", color, logMsg);
}

void ConsoleLogWindow::CreateText() {
    // The length is tested before an entry is added, so a block of 9999 characters still takes a
    // whole entry and may end well past 10000.
    if (currentLogText && CharactersIn(currentLogText->Text()) <= kBlockLength) return;
    // With three blocks present, the last and oldest is emptied and moved to the top, so its
    // entries are lost.
    const Ref<Node> block = contentGo->ChildCount() >= kMostBlocks
                                ? contentGo->Children().back()
                                : GameUtil::InstantiateDump("ConsoleLogWindow/LogText", contentGo);
    if (!block) return;
    block->SetSiblingIndex(0);
    currentLogText = block->Get<Label>();
    currentLogText->SetText("");
}

}  // namespace lk
