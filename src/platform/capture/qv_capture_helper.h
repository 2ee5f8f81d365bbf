// The last screenshot: taken from a camera or a file, perhaps cut or watermarked, and saved as a PNG.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace lk::QVCaptureHelper {

// Captures have the screen's size unless they are told another, `capSize`, in whole pixels.
inline bool isCapFullScreen = true;
inline Vec2 capSize{0};
void SetCaptureScreenParm(bool isFullScreen, Vec2 size = {});

// Called with the last screenshot when a watermark pass is over.
using EventAppendWatermarkOver = Callback<Asset<Texture>>;

// The pending watermark pass.
struct AppendWatermarkInfo {
    bool NeedAppendWatermark = false;
    // Seconds still to wait: the pass runs once it is below 0.
    float WaitTime = 1;
    Ref<Node> CurWatermarkTemp;
    // The main camera's depth before the pass.
    float UICameraDepth = 0;
    EventAppendWatermarkOver OnAppendWatermarkOver;
};

// `cullingMask` replaces the camera's layers for this capture. The first form answers null without a main camera.
Asset<Texture> CaptureScreen(bool isTransparent = false, std::optional<LayerMask> cullingMask = {});
Asset<Texture> CaptureScreen(Camera& camera, bool isTransparent = false, std::optional<LayerMask> cullingMask = {});
// A part of the last capture, counted from its lower left; null when there has been none.
Asset<Texture> ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent = false);
// A path or a URL; null when it is no picture.
Asset<Texture> CaptureScreenFromFile(const std::string& fullPath);

Asset<Texture> GetLastScreenshotTexture2D();
void ReleaseLastScreenshot();

// False and none when there is nothing to save. The second form saves to the temporary folder and answers the path.
// A screenshot is saved as it was taken, whatever `isTransparent` says.
bool SaveLastScreenshot(const std::string& toFullPath, bool isTransparent);
std::optional<std::string> SaveLastScreenshot(bool isTransparent = false);

// Ends with a slash.
std::string GetTemporaryFolderPath();
// Both answer the path.
std::string SaveTextureToTemporaryFolderPath(const Texture& texture);
std::string SaveTextureToDisk(const Texture& texture, const std::string& fullPath);

// Shows the template, and after `waitTime` seconds takes the last capture again with it. Needs a capture, and someone
// to call LateUpdateAppendWatermark in every frame.
void AppendWatermarkTemplate(Ref<Node> watermarkTemplate, EventAppendWatermarkOver onOver, float waitTime = 1,
                             int cameraDepth = 0);
void LateUpdateAppendWatermark();
// Its first child with an image.
Ref<Node> GetWatermarkTemplateTexture(Ref<Node> watermarkTemplate);

}  // namespace lk::QVCaptureHelper
