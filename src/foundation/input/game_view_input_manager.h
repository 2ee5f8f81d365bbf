// Reports the pointer on a flat world to the nodes whose colliders it touches, as the messages "OnDown", "OnMove",
// "OnClick", "OnClickNone" and "OnUp", each with a TouchEvent.
#pragma once

#include "engine/render/camera.h"

namespace lk {

class GameViewInputManager : public Component {
public:
    // Points are in the world.
    struct TouchEvent {
        Vec3 pressPosition{0}, position{0}, delta{0};
        Ref<Node> pressObject, pointerOnObject;
    };

    // Ignores the pointer while it is over the interface.
    bool isCheckOnVUI = true;
    LayerMask layerMask;
    // The main camera when empty.
    Ref<Camera> raycastCamera;
    // When set, it alone receives every message.
    Ref<Node> messageReceiver;
    // The longest press, in seconds, that is a click.
    float clickDelta = 0.5f;

    void Describe(Fields& f) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void TouchDown();
    void TouchMove();
    void TouchUp(bool mayClick);
    void ReportNoCamera();
    Vec3 PointerInWorld() const;
    Ref<Node> NodeAt(Vec3 point) const;
    void Send(std::string_view message) const;

    // While the pointer is down.
    std::optional<TouchEvent> mEvent;
    double mPressTime = 0;
    bool mReportedNoCamera = false;
};

}  // namespace lk
