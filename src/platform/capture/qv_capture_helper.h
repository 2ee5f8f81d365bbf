// The last screenshot: taken from a camera or a file, perhaps cut or watermarked, and saved as a PNG.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace lk::QVCaptureHelper {

// Captures have the screen's size unless they are told another.
void SetCaptureScreenParm(bool isFullScreen, Vec2 size = {});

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
bool SaveLastScreenshot(const std::string& toFullPath);
std::optional<std::string> SaveLastScreenshot();

// Ends with a slash.
std::string GetTemporaryFolderPath();
// Both answer the path.
std::string SaveTextureToTemporaryFolderPath(const Texture& texture);
std::string SaveTextureToDisk(const Texture& texture, const std::string& fullPath);

// Shows the template, and after `waitTime` seconds takes the last capture again with it. Needs a capture, and someone
// to call LateUpdateAppendWatermark in every frame.
void AppendWatermarkTemplate(Ref<Node> watermarkTemplate, Callback<Asset<Texture>> onOver, float waitTime = 1,
                             int cameraDepth = 0);
void LateUpdateAppendWatermark();
// Its first child with an image.
Ref<Node> GetWatermarkTemplateTexture(Ref<Node> watermarkTemplate);

}  // namespace lk::QVCaptureHelper
