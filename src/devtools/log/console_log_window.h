// A window that opens by itself at an error or a fault, and shows the log with the newest entry first.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace lk {

class Button;
class Label;

class ConsoleLogWindow : public Component {
public:
    static constexpr const char* kBlueprint = "ConsoleLogWindow/ConsoleLogWindow";
    // A block that has grown beyond this many characters takes no more.
    static constexpr size_t kBlockLength = 10000;
    static constexpr int kMostBlocks = 3;

    void SetVisible(bool isVisible);
    static std::string GetFormatLog(LogKind logType, std::string_view logMsg);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void OnLog(const LogLine& line);
    void OnClick(Ref<Button> button);
    Routine SetVisibleCo(bool isVisible);
    Routine AddLogToWindow();
    void CreateText();

    // Not yet in the window.
    static inline std::vector<LogLine> m_logEntries;

    Ref<Button> clearBtn, closeBtn;
    Ref<Node> panelGo;
    // Its children are the blocks of text, the newest first.
    Ref<Node> contentGo;
    Ref<Label> currentLogText;
    bool m_IsVisible = false;
    RoutineHandle mShowing;
};

}  // namespace lk
