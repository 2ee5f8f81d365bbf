/*
 * Collects log lines into lists by kind and draws either the command grid or the log. HandleLog
 * fills the lists and may open the overlay; Draw runs once a tick through AddGuiOverlay and picks
 * the view from isOpen and isLogWindowOpen. Commands come from Registered, which LK_DADDY_COMMAND
 * fills during static initialization. Both views share scrollPos, which may be pushed out of range
 * freely because Scroll clamps it once the contents are laid out.
 */
#include "devtools/log/daddy.h"

#include <imgui.h>

#include "devtools/gui_overlay.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/os/diagnostics.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/text/rich_text.h"
#include "engine/time/time.h"

namespace lk {

LK_COMPONENT(Daddy);

namespace {

constexpr int kMostFingersOfPlay = 7;
constexpr int kColumns = 4;
constexpr float kCommandHeight = 150, kBarHeight = 70;
const ImVec2 kBarButton{100, 60};
// Of the usual text, so that a word fits a button of the bar.
constexpr float kSmallText = 0.7f;
constexpr float kScrollStep = 50, kScrollPerEntry = 200;
// Beyond the end of any log.
constexpr float kScrollToEnd = 1e9f;
const ImVec4 kGreen{0, 1, 0, 1};

// ImGui knows no tags, so each line takes the look of its first character.
std::vector<Daddy::Line> LinesOf(const std::string& markup) {
    const TextStyle style;
    const RichText rich = RichText::Parse(markup, style);
    std::vector<Daddy::Line> lines;
    size_t first = 0;
    for (const std::string& text : Strings::Split(rich.plain, "\n")) {
        // A trailing newline can leave an empty piece that starts past the last look: "ab\n" has
        // three looks, and that piece would start at 3.
        if (first >= rich.looks.size()) break;
        const TextLook& look = rich.looks[first];
        lines.push_back({text, look.color.value_or(Color()), look.size < style.size});
        // Looks are counted by character, not by byte, and the extra 1 is the newline: after "é\n"
        // the next line starts at look 2.
        first += DecodeUtf8(text).size() + 1;
    }
    return lines;
}

// A window as wide as the screen. ImGui::End ends it.
void BeginArea(const char* name, float top, float height) {
    ImGui::SetNextWindowPos({1, top});
    ImGui::SetNextWindowSize({ImGui::GetIO().DisplaySize.x - 2, height});
    ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
}

bool BarButton(const char* label) {
    const bool pressed = ImGui::Button(label, kBarButton);
    ImGui::SameLine();
    return pressed;
}

}  // namespace

std::vector<DaddyCommandAttribute>& DaddyCommandAttribute::Registered() {
    // A static inside the function exists by the first call, so commands registered by static
    // initializers in other source files do not depend on the order in which those files are
    // initialized.
    static std::vector<DaddyCommandAttribute> commands;
    return commands;
}

Ref<Daddy> Daddy::Instance() {
    if (instance) return instance;
    if (const Asset<Blueprint> blueprint = Resources::Load<Blueprint>("DaddyBlueprint")) {
        blueprint->Instantiate();
    } else {
        Log::Info("Failed to load default Daddy blueprint...");
        Node::Create("DebugOverlay")->Add<Daddy>();
    }
    // OnCreate sets the instance, so a blueprint without a Daddy in it leaves this null, and the
    // caller gets null.
    if (!instance) Log::Error("Problem during the creation of Daddy");
    return instance;
}

void Daddy::Create() {
    if (!instance) Node::Create("Daddy")->Add<Daddy>();
}

void Daddy::Describe(Fields& f) {
    f("BackgroundOpacity", BackgroundOpacity);
    f("BackgroundColor", BackgroundColor);
    f("padding", padding);
}

void Daddy::OnCreate() {
    // A second copy leaves before it subscribes or adds an overlay, so no line is recorded twice
    // and only one menu is drawn.
    if (instance) {
        Log::Info("Destroying Daddy Script, already exists...");
        return node->Destroy();
    }
    instance = this;
    Log::OnLine().Add(this, &Daddy::HandleLog);
    node->KeepAcrossScenes();
    InitStyles();
    AddGuiOverlay(node, {this, &Daddy::Draw});
    for (const DaddyCommandAttribute& command : DaddyCommandAttribute::Registered()) Log::Info("add :{}", command.msg);
}

void Daddy::InitStyles() { mBackground = BackgroundColor.WithAlpha(BackgroundOpacity); }

// This can only open the menu; lifting the fingers leaves it open until HideMainWindow clears the
// flag.
void Daddy::OnUpdate() { isOpen |= Input::TouchCount() > kMostFingersOfPlay; }

void Daddy::HandleLog(const LogLine& line) {
    if (!IsActiveAndEnabled()) return;
    scrollPos += kScrollPerEntry;
    isOpen |= line.kind >= LogKind::Error;
    switch (line.kind) {
        case LogKind::Info: return AddLogEntry(PrintType::Normal, "white", line.text);
        case LogKind::Warning: return AddLogEntry(PrintType::Warning, "yellow", line.text);
        case LogKind::Error:
        case LogKind::Fault: return AddLogEntry(PrintType::Error, "red", line.text);
    }
}

void Daddy::AddLogEntry(PrintType type, std::string_view color, const std::string& text) {
    const std::vector<Line> lines =
        LinesOf(fmt::format("{}:\n<color={}><b>{}</b>\n<size=14>{}</size>\n\n</color>",
                            Time::LocalNow().Format("yyyy-MM-dd HH:mm:ss"), color, text, Diagnostics::StackTrace()));
    // Each line is stored twice, under its own kind and under All, so changing the filter needs no
    // search. The lists grow until Clear.
    for (const PrintType each : {type, PrintType::All})
        std::ranges::copy(lines, std::back_inserter(mLogs[static_cast<size_t>(each)]));
}

void Daddy::Draw() {
    if (!isOpen) return;
    ImGuiStyle& style = ImGui::GetStyle();
    // The style belongs to the ImGui context, not to this window, so these values also reach
    // whatever else draws in that context.
    style.WindowPadding = style.ItemSpacing = {padding, padding};
    style.Colors[ImGuiCol_WindowBg] = {mBackground.r, mBackground.g, mBackground.b, mBackground.a};
    style.Colors[ImGuiCol_Text] = kGreen;
    style.Colors[ImGuiCol_Button] = style.Colors[ImGuiCol_TitleBg];

    if (!isLogWindowOpen) return DrawMainWindow();
    DrawLogBar();
    DrawLog();
}

void Daddy::DrawMainWindow() {
    BeginArea("commands", 1, ImGui::GetIO().DisplaySize.y);
    // Four buttons and three gaps fill the row: with 795 available and a padding of 5, (795 + 5) /
    // 4 - 5 = 195, and 4 * 195 + 3 * 5 = 795.
    const float width = (ImGui::GetContentRegionAvail().x + padding) / kColumns - padding;
    for (int column = 0; const DaddyCommandAttribute& command : DaddyCommandAttribute::Registered()) {
        if (column++ % kColumns != 0) ImGui::SameLine();
        if (ImGui::Button(command.msg, {width, kCommandHeight})) command.CommandInvoker();
    }
    // A menu that fits the screen leaves the log's position alone.
    if (ImGui::GetScrollMaxY() > 0) Scroll();
    ImGui::End();
}

void Daddy::DrawLogBar() {
    BeginArea("bar", 1, kBarHeight);
    ImGui::SetWindowFontScale(kSmallText);
    if (BarButton("Clear")) mLogs = {};
    // The log is still drawn in this tick; the commands come back at the next Draw.
    if (BarButton("Hide")) isLogWindowOpen = false;
    if (BarButton("Top")) scrollPos = 0;
    if (BarButton("Bottom:0")) scrollPos = kScrollToEnd;
    if (BarButton("Up")) scrollPos -= kScrollStep;
    if (BarButton("Down")) scrollPos += kScrollStep;
    if (BarButton("Error")) mPrintType = PrintType::Error;
    if (BarButton("Warning")) mPrintType = PrintType::Warning;
    if (BarButton("Info")) mPrintType = PrintType::Normal;
    if (BarButton("All")) mPrintType = PrintType::All;
    ImGui::End();
}

void Daddy::DrawLog() {
    BeginArea("log", kBarHeight, ImGui::GetIO().DisplaySize.y - kBarHeight - 2);
    ImGui::PushTextWrapPos();
    // Nothing in this loop may log, since HandleLog could append to the list being walked.
    for (const Line& line : LogOf(mPrintType)) {
        ImGui::SetWindowFontScale(line.isSmall ? kSmallText : 1);
        ImGui::PushStyleColor(ImGuiCol_Text, {line.color.r, line.color.g, line.color.b, 1});
        ImGui::TextUnformatted(line.text.c_str());
        ImGui::PopStyleColor();
    }
    ImGui::PopTextWrapPos();
    Scroll();
    ImGui::End();
}

// Call it when the window's contents are in, so that their height is known.
void Daddy::Scroll() {
    if (ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) && ImGui::IsMouseDragging(0))
        scrollPos += ImGui::GetIO().MouseDelta.y;
    // Contents shorter than the window give a negative difference, such as 400 - 1000 = -600. The
    // inner max turns it into 0, because std::clamp needs an upper bound that is not below the
    // lower one.
    scrollPos = std::clamp(scrollPos, 0.0f, std::max(ImGui::GetCursorPosY() - ImGui::GetWindowHeight(), 0.0f));
    ImGui::SetScrollY(scrollPos);
}

}  // namespace lk
