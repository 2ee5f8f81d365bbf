/*
 * Renders a blue camera with a red mark, reads single pixels back, and tells by their colour what
 * a capture held. The fixture gives the capture a fractional size, and each test then works on the
 * last captured texture, which the capture helper holds as shared state for clipping, saving and
 * the album. A capture therefore has to come first: before one, clipping gives null and the album
 * call reaches no host.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/files/file_helper.h"
#include "platform/bridge/qv_native.h"
#include "platform/capture/qv_capture_helper.h"
#include "platform/recording_host.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using namespace QVCaptureHelper;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

// A blue screen, with a red mark over its lower left quarter.
class CaptureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = Node::Create("camera")->Add<Camera>();
        camera->background = kBlue;
        mark = Node::Create("mark", Node::Create("canvas")->Add<Canvas>()->node);
        mark->SetAnchors({0, 0}, {0.5f, 0.5f});
        mark->Add<Image>()->SetColor(kRed);
        Tick();
        SetCaptureScreenParm(false, {20.7f, 40.2f});
    }

    // Pixel rows count from the top, so the last but one row is near the bottom edge.
    static Color LowerLeft(const Asset<Texture>& texture) { return texture->ReadPixels().At(1, texture->Height() - 2); }

    Ref<Camera> camera;
    Ref<Node> mark;
};

TEST_F(CaptureTest, CapturesAtEachNewSizeAndClipsFromTheLowerLeft) {
    EXPECT_EQ(ClipCaptureScreenTexture(0, 0, 4, 4), nullptr);
    // The mask leaves the canvas out, so the blue background shows where the mark would be.
    EXPECT_EQ(LowerLeft(CaptureScreen(false, LayerMask::Only(Layer::Model))), kBlue);
    EXPECT_EQ(LowerLeft(CaptureScreen()), kRed);

    SetCaptureScreenParm(false, {60, 100});
    const Pixels larger = CaptureScreen()->ReadPixels();
    EXPECT_EQ(larger.width, 60);
    // In 60 by 100 the mark covers columns 0 to 29 and rows 50 to 99. A mark still laid out for
    // the first size would not reach this pixel.
    EXPECT_EQ(larger.At(25, 55), kRed);
    EXPECT_EQ(LowerLeft(ClipCaptureScreenTexture(0, 0, 8, 8)), kRed);
    // Clips measure y from the bottom: 60 lies above the mark, which is 50 high. Measured from the
    // top, both colours would swap.
    EXPECT_EQ(LowerLeft(ClipCaptureScreenTexture(0, 60, 8, 8)), kBlue);
}

TEST_F(CaptureTest, TheWatermarkShowsOnlyInItsPass) {
    mark->SetActive(false);
    EXPECT_EQ(LowerLeft(CaptureScreen()), kBlue);
    Asset<Texture> marked;
    AppendWatermarkTemplate(mark, {kNoOwner, [&](Asset<Texture> texture) { marked = texture; }}, 0, 50);
    LateUpdateAppendWatermark();
    EXPECT_EQ(marked, nullptr);
    // The texture arrives on the second update; the first must deliver nothing.
    LateUpdateAppendWatermark();
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(LowerLeft(marked), kRed);
    // The pass shows the inactive mark for its own picture only, and has to leave it hidden again.
    EXPECT_FALSE(mark->IsActiveSelf());
    EXPECT_EQ(camera->depth, 0);

    const Ref<Node> frame = Node::Create("frame");
    Node::Create("plain", frame);
    mark->SetParent(frame);
    // The search passes over the plain child, which comes first, and finds the mark although it is
    // inactive.
    EXPECT_EQ(GetWatermarkTemplateTexture(frame), mark);
    EXPECT_FALSE(GetWatermarkTemplateTexture(frame->Children().front()));
    EXPECT_FALSE(GetWatermarkTemplateTexture({}));
}

TEST_F(CaptureTest, TheLastCaptureIsHeldUntilReleased) {
    EXPECT_FALSE(GetLastScreenshotTexture2D());
    const Asset<Texture> shot = CaptureScreen();
    EXPECT_EQ(GetLastScreenshotTexture2D(), shot);
    ReleaseLastScreenshot();
    EXPECT_FALSE(GetLastScreenshotTexture2D());
    EXPECT_EQ(SaveLastScreenshot(), std::nullopt);
}

TEST_F(CaptureTest, OnlyAScreenshotThatWasWrittenIsAnnouncedToTheAlbum) {
    RecordingHost host;
    // The host answers query 5 with the folder in which the screenshot is expected below.
    host.answers[5] = profile / "album";
    QVNative::Instance().SaveLastScreenshotToSystemAlbum("pictures");
    EXPECT_TRUE(host.Take().empty());

    CaptureScreen();
    QVNative::Instance().SaveLastScreenshotToSystemAlbum("pictures");
    const std::string file = profile / "album/20260307120000.png";
    EXPECT_EQ(host.Take(), (RecordingHost::Calls{"17 " + file, "34 "}));

    const std::string withTrailer = FileHelper::ReadFileAllText(file) + "trailer";
    FileHelper::WriteBytesToFile(file, withTrailer);
    EXPECT_EQ(LowerLeft(CaptureScreenFromFile(file)), kRed);
    // Encoding the pixels anew would drop the trailer, so its presence shows that the file's own
    // bytes were kept.
    EXPECT_EQ(FileHelper::ReadFileAllText(SaveLastScreenshot().value()), withTrailer);
}

}  // namespace
}  // namespace lk
