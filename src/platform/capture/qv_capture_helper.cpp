/*
 * Takes screenshots and keeps the latest in one shared record, which clipping, saving and
 * watermarking then work on. A capture renders a camera into a reusable target and copies the
 * pixels into a texture; a picture can also come from a file, and then has no target. Watermarking
 * spans several frames: AppendWatermarkTemplate shows the template and changes the camera's depth,
 * and LateUpdateAppendWatermark must then be called repeatedly to count down, shoot again and
 * report the result.
 */
#include "platform/capture/qv_capture_helper.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/os/screen.h"
#include "engine/render/render_texture.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "foundation/files/file_helper.h"

namespace lk::QVCaptureHelper {

namespace {

constexpr float kLoadSeconds = 3;

// A camera capture has a render target and no source. A loaded file has no target, and a source
// only if it is local.
struct Screenshot {
    // None for one that came from a file.
    Asset<RenderTexture> render;
    Asset<Texture> texture;
    bool isTransparent = false;
    // The file that it came from.
    std::string source;
};

Screenshot sLast;
AppendWatermarkInfo sWatermarkInfo;
// Whose depth the pass changed.
Ref<Camera> sWatermarkCamera;

// Tests the target and not the texture, so a picture loaded from a file does not count as a
// capture.
bool RequireCapture() {
    if (!sLast.render) Log::Error("Please use CaptureScreen before call me!");
    return sLast.render != nullptr;
}

Asset<Texture> KeepPixels(Pixels pixels, bool isTransparent) {
    // Each pixel has four bytes, with alpha at 3, 7, 11 and so on. Setting it to 255 makes an
    // opaque picture whatever the camera left there.
    for (size_t alpha = 3; !isTransparent && alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = UINT8_MAX;
    // Remembered for the watermark pass, which shoots again with the same setting.
    sLast.isTransparent = isTransparent;
    return sLast.texture = Texture::FromPixels(std::move(pixels), "screenshot");
}

// The render target must already exist.
Asset<Texture> Shoot(const Camera& camera, bool isTransparent) {
    sLast.render->Render(camera);
    return KeepPixels(sLast.render->ReadPixels(), isTransparent);
}

// Also for a pass that a newer one replaces: otherwise the first pass's camera would keep the watermark's depth for
// good.
void EndWatermarkPass() {
    if (sWatermarkInfo.NeedAppendWatermark && sWatermarkCamera)
        sWatermarkCamera->depth = static_cast<int>(sWatermarkInfo.UICameraDepth);
    if (sWatermarkInfo.CurWatermarkTemp) sWatermarkInfo.CurWatermarkTemp->SetActive(false);
    // Cleared only after the depth and the template have been put back from it. A second call then
    // finds nothing to undo.
    sWatermarkInfo = {};
    sWatermarkCamera = nullptr;
}

}  // namespace

void SetCaptureScreenParm(bool isFullScreen, Vec2 size) {
    isCapFullScreen = isFullScreen;
    capSize = size;
}

Asset<Texture> CaptureScreen(bool isTransparent, std::optional<LayerMask> cullingMask) {
    if (const Ref<Camera> camera = Camera::Main()) return CaptureScreen(*camera, isTransparent, cullingMask);
    Log::Info("KDUtils CaptureScreen: not found the mainCamera.");
    return nullptr;
}

Asset<Texture> CaptureScreen(Camera& camera, bool isTransparent, std::optional<LayerMask> cullingMask) {
    // Otherwise SaveLastScreenshot would copy the earlier file instead of saving this picture.
    sLast.source.clear();
    const glm::ivec2 size = isCapFullScreen ? Vec2(Screen::Size()) : capSize;
    // The target is reused while the size stays the same.
    if (!sLast.render || sLast.render->Width() != size.x || sLast.render->Height() != size.y) {
        sLast.render = RenderTexture::Create(size.x, size.y);
    }
    // The mask is only borrowed for this shot, and the camera gets its own layers back afterwards.
    const LayerMask ownLayers = std::exchange(camera.layers, cullingMask.value_or(camera.layers));
    Shoot(camera, isTransparent);
    camera.layers = ownLayers;
    return sLast.texture;
}

Asset<Texture> ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent) {
    if (!RequireCapture()) return nullptr;
    // Here y counts from the opposite edge to Crop's: in a height of 1000, y 100 with h 200 crops
    // from 700. The full target is read each time, so a second clip does not cut into the first.
    return KeepPixels(sLast.render->ReadPixels().Crop(x, sLast.render->Height() - y - h, w, h), isTransparent);
}

Asset<Texture> CaptureScreenFromFile(const std::string& fullPath) {
    const std::string url = Strings::Contains(fullPath, "://") ? fullPath : "file://" + fullPath;
    // Replaces the whole record, so clipping and watermarking are refused until the next capture.
    sLast = {.texture = FileHelper::ReadTexture(url, kLoadSeconds)};
    if (FileHelper::IsLocal(url)) sLast.source = FileHelper::LocalPath(url);
    return sLast.texture;
}

Asset<Texture> GetLastScreenshotTexture2D() { return sLast.texture; }

// The source path survives, so a picture from a local file can still be saved after its texture is
// let go.
void ReleaseLastScreenshot() { sLast = {.source = sLast.source}; }

bool SaveLastScreenshot(const std::string& toFullPath, bool /*isTransparent*/) {
    // A picture from a local file is copied as it is, without encoding it again. If it already
    // lies at the target path, there is nothing to do.
    if (!sLast.source.empty())
        return sLast.source == toFullPath || FileHelper::CopyFile(sLast.source, toFullPath, true);
    if (sLast.texture) SaveTextureToDisk(*sLast.texture, toFullPath);
    return sLast.texture != nullptr;
}

std::optional<std::string> SaveLastScreenshot(bool isTransparent) {
    // The fixed name means that each save replaces the one before.
    const std::string file = GetTemporaryFolderPath() + "screenshot.png";
    return SaveLastScreenshot(file, isTransparent) ? std::optional(file) : std::nullopt;
}

std::string GetTemporaryFolderPath() { return FileHelper::GetTemporaryFolderPath(); }

std::string SaveTextureToTemporaryFolderPath(const Texture& texture) {
    return SaveTextureToDisk(texture, GetTemporaryFolderPath() + "temptexture.png");
}

std::string SaveTextureToDisk(const Texture& texture, const std::string& fullPath) {
    FileHelper::WriteBytesToFile(fullPath, texture.ReadPixels().EncodePng());
    return fullPath;
}

void AppendWatermarkTemplate(Ref<Node> watermarkTemplate, EventAppendWatermarkOver onOver, float waitTime,
                             int cameraDepth) {
    // Comes first so that a running pass gives the camera its own depth back before that depth is
    // recorded below.
    EndWatermarkPass();
    if (!RequireCapture()) {
        sWatermarkInfo.WaitTime = 0;
        return;
    }
    sWatermarkCamera = Camera::Main();
    // A main camera is needed here. The exchange sets the new depth and records the old one: from
    // depth 0 with cameraDepth 5, the camera gets 5 and UICameraDepth 0.
    sWatermarkInfo = {
        .NeedAppendWatermark = true,
        .WaitTime = waitTime,
        .CurWatermarkTemp = watermarkTemplate,
        .UICameraDepth = static_cast<float>(std::exchange(sWatermarkCamera->depth, cameraDepth)),
        .OnAppendWatermarkOver = std::move(onOver),
    };
    watermarkTemplate->SetActive(true);
}

void LateUpdateAppendWatermark() {
    if (!sWatermarkInfo.NeedAppendWatermark) return;
    // Zero still waits: with a waitTime of 0 the first call only makes it negative and the second
    // one shoots.
    if (sWatermarkInfo.WaitTime >= 0) {
        sWatermarkInfo.WaitTime -= Time::kDelta;
        return;
    }
    // Copied out because EndWatermarkPass clears the record. The pass ends before the callback
    // runs, so the callback may start a new pass without having it wiped.
    const EventAppendWatermarkOver onOver = sWatermarkInfo.OnAppendWatermarkOver;
    if (sWatermarkCamera && RequireCapture()) Shoot(*sWatermarkCamera, sLast.isTransparent);
    EndWatermarkPass();
    onOver(sLast.texture);
}

// Looks at direct children only and returns the first one with an Image, or null.
Ref<Node> GetWatermarkTemplateTexture(Ref<Node> watermarkTemplate) {
    if (!watermarkTemplate) return nullptr;
    for (const Ref<Node> child : watermarkTemplate->Children()) {
        if (child->Get<Image>()) return child;
    }
    return nullptr;
}

}  // namespace lk::QVCaptureHelper
