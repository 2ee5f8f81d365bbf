#include "foundation/widgets/static_splash.h"

#include "engine/core/log.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/files/file_helper.h"

namespace lk::StaticSplash {

namespace {

// Far from all that other cameras see, and on a layer that no canvas looks for.
const Vec3 kPlace(1000);
constexpr Layer kLayer = Layer::IgnoreRaycast;
constexpr int kCameraDepth = 99;
constexpr float kFadeDelay = 0.15f, kFadeSeconds = 0.3f;
// A picture from the web that takes longer is not worth holding the launch for.
constexpr float kPictureWaitSeconds = 3;

Ref<SpriteRenderer> sShown;

Ref<Camera> CreateCamera() {
    const Ref<Camera> camera = Node::Create("__StaticSplash__")->Add<Camera>();
    camera->node->KeepAcrossScenes();
    camera->node->SetPosition(kPlace);
    camera->node->layer = kLayer;
    camera->layers = LayerMask::Only(kLayer);
    camera->depth = kCameraDepth;
    return camera;
}

}  // namespace

void Show(const std::string& splashPath) {
    if (sShown) return Log::Error("仅能存在一个静态Splash!");
    // The device's screen, and not the frame that the game draws in the middle of it.
    const Vec2 device = Screen::DeviceSize();
    const std::string file = device.x > device.y ? "Default-Landscape.png" : "Default-Portrait.png";
    const Asset<Texture> picture =
        FileHelper::ReadAppAssetsTexture(splashPath.empty() ? file : splashPath + "/" + file, kPictureWaitSeconds);

    const Ref<Camera> camera = CreateCamera();
    sShown = Node::Create("__splashQuad", camera->node)->Add<SpriteRenderer>();
    sShown->sprite = Sprite::Whole(picture ? picture : Texture::White());
    const Vec2 cover = Vec2(Screen::Aspect(), 1) * camera->size * 2.0f / sShown->sprite->WorldSize();
    sShown->node->SetLocalScale(std::max(cover.x, cover.y));
    sShown->node->SetLocalPosition({0, 0, 1});
}

void Hide() {
    if (!sShown) return Log::Error("需要先调用StaticSplash.Show");
    const Ref<SpriteRenderer> picture = std::exchange(sShown, nullptr);
    Tweens::Float(picture, 1, 0, kFadeSeconds, [picture](float alpha) { picture->color.a = alpha; })
        .SetDelay(kFadeDelay)
        .SetEase(Ease::Linear)
        .OnKill({picture, [picture] { picture->node->Parent()->Destroy(); }});
}

}  // namespace lk::StaticSplash
