// How the loading overlay comes and goes.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class LoadingFadeBase : public Component {
public:
    virtual void Init() = 0;
    virtual void FadeIn(Action callback) = 0;
    virtual void FadeOut(Action callback) = 0;
};

// A plain cut.
class LoadingFade : public LoadingFadeBase {
public:
    void Init() override {}
    void FadeIn(Action callback) override { Cut(true, callback); }
    void FadeOut(Action callback) override { Cut(false, callback); }

private:
    void Cut(bool shown, const Action& callback) {
        node->SetActive(shown);
        callback();
    }
};

}  // namespace lk
