// The hidden command menu: an immediate-mode overlay with a grid of developer commands and a view of the log. It opens
// at an error or a fault, and when more than seven fingers touch the screen.
#pragma once

#include <array>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace lk {

// A button of the menu.
struct DaddyCommandAttribute {
    const char* msg;
    void (*CommandInvoker)();
    const char* methodName;

    static std::vector<DaddyCommandAttribute>& Registered();
};

class Daddy : public Component {
public:
    enum class PrintType { Error, Warning, Normal, All };
    struct Line {
        std::string text;
        Color color;
        bool isSmall = false;
    };

    // Found in the scenes, or made on first use.
    static Ref<Daddy> Instance();
    // Makes a bare one, unless there is one already.
    static void Create();

    bool isOpen = false;
    // Shown in place of the commands.
    bool isLogWindowOpen = false;
    PrintType mPrintType = PrintType::All;

    // Moves the windows' contents: by the drag, by 200 for each new entry, and by the bar's buttons. From the top.
    float scrollPos = 1;

    void OpenOrCloseWindow(bool open) { isLogWindowOpen = open; }
    // Takes the background's colour and opacity again, after they have been changed.
    void InspectorGUIUpdated() { InitStyles(); }
    const std::vector<Line>& LogOf(PrintType type) const { return mLogs[static_cast<size_t>(type)]; }

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void InitStyles();
    void HandleLog(const LogLine& line);
    void AddLogEntry(PrintType type, std::string_view color, const std::string& text);

    void Draw();
    void DrawMainWindow();
    void DrawLogBar();
    void DrawLog();
    void Scroll();

    static inline Ref<Daddy> instance;

    Color BackgroundColor{0, 0, 0};
    float BackgroundOpacity = 0.5f;
    float padding = 5;
    // The background with its opacity.
    Color mBackground;

    // By PrintType.
    std::array<std::vector<Line>, 4> mLogs;
};

}  // namespace lk

// At namespace scope in a source file: gives a function without arguments a button.
#define LK_DADDY_COMMAND(label, function)                               \
    [[maybe_unused]] static const bool LK_JOIN(kRegistered, __LINE__) = \
        (::lk::DaddyCommandAttribute::Registered().push_back({label, function, #function}), true)
