// The base of a panel that covers the screen: it fits itself to the screen's shape, and fades in and out.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"

namespace lk {

class CanvasGroup;
class ParticleSystem;

class BaseFullScreenPanel : public Component {
public:
    Event<> OnBeginOpen, OnEndOpen, OnBeginClose, OnEndClose;

    // Its reference size gives the shape that the panel was designed for.
    Ref<Canvas> RootCanvas;
    Ref<CanvasGroup> ContainerCanvasGroup;
    // The first grows on a narrower screen, the second shrinks on a wider one.
    Ref<Node> BgImgNode, EntityNode;

    virtual void Open(bool withAnime = true);
    // Destroys the node in the end.
    virtual void Close(bool withAnime = true);

    // Each callback runs at the next raise only.
    virtual void RegisterOnBeginOpen(Action callback) { AddOnce(OnBeginOpen, std::move(callback)); }
    virtual void RegisterOnEndOpen(Action callback) { AddOnce(OnEndOpen, std::move(callback)); }
    virtual void RegisterOnBeginClose(Action callback) { AddOnce(OnBeginClose, std::move(callback)); }
    virtual void RegisterOnEndClose(Action callback) { AddOnce(OnEndClose, std::move(callback)); }

    // Counted: the panel answers again when every lock has been undone.
    void LockTouch();
    void UnlockTouch();

    Ref<ParticleSystem> LoadParticle(std::string_view particlePath, Ref<Node> parent) const;
    // Also over a sound that still plays.
    void PlaySound(std::string_view clipPath);

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    void AddOnce(Event<>& event, Action callback);
    void SetTouchable(bool touchable);
    void FinishOpening();
    void FinishClosing();

    // The design's width over height, divided by the screen's; above 1 on a narrower screen.
    float _mFitRatio = 1;
    int _mLockCount = 0;
};

}  // namespace lk
