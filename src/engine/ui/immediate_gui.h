// A Dear ImGui surface that fills its node's rectangle, for developer tools. A unit of ImGui is a canvas unit, counted
// from the top left. It is fed from Input and drawn like any other graphic, so it needs no back end and works wherever
// the game does; it takes no keys.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"

struct ImGuiContext;

namespace lk {

class ImmediateGui final : public Graphic {
public:
    static constexpr float kFontSize = 32;

    // The place for ImGui's calls. Raised once a tick, while anybody listens.
    Event<> OnGui;

    ~ImmediateGui() override;

    void OnLateUpdate() override;
    void Draw(DrawList& list, const CanvasState& state) override;
    // The box around the windows that take the pointer.
    Rect Area() override { return mWindowsArea; }

private:
    struct Fonts;

    void CreateContext();
    void FeedPointer();
    void MeasureWindows();
    Vec2 ToLocal(Vec2 guiPoint) const;

    std::shared_ptr<Fonts> mFonts;
    ImGuiContext* mContext = nullptr;
    Rect mWindowsArea;
    // The finger came down here, and not on something that lies in front.
    bool mOwnsPress = false;
};

}  // namespace lk
