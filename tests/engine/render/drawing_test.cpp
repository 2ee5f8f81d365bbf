/*
 * Draws small scenes into pictures and checks single pixels, so that ordering, textures,
 * materials, outlines and cameras are judged by what is seen. The Drawing fixture supplies a
 * camera with a black background; tests add sprites or walls, and SeenAt captures a new frame and
 * reads one pixel of it. The renderer's statistics are global and belong to the last frame, so
 * they are read right after the capture they are about. Tests without the fixture run the row
 * shrinking, the outline tiles and the draw list on their own.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/baked_png.h"
#include "engine/render/camera.h"
#include "engine/render/device/outline_smoothing.h"
#include "engine/render/device/row_uploader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quads.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace lk {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite;

testing::AssertionResult Looks(Color seen, Color wanted) {
    // The four channels are compared together, so a wrong alpha fails too. The leeway is about 8
    // steps of 255.
    if (glm::distance(seen.AsVec4(), wanted.AsVec4()) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << seen.r << " " << seen.g << " " << seen.b << " " << seen.a;
}

// The picture is 108 x 240 pixels, ten to a world unit, with the origin in its middle.
class Drawing : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = Node::Create("camera")->Add<Camera>();
        camera->background = kBlack;
    }

    static Ref<SpriteRenderer> AddSprite(Color color, Vec3 at = {}) {
        const Ref<SpriteRenderer> renderer = Node::Create("sprite")->Add<SpriteRenderer>();
        renderer->sprite = Sprite::Whole(Texture::White());
        // Four units are 40 pixels, the same size as the quad from AddWall.
        renderer->size = Vec2(4);
        renderer->color = color;
        renderer->node->SetPosition(at);
        return renderer;
    }

    static Ref<MeshRenderer> AddWall(Color color, float z) {
        const Json wall = {{"at", {0, 0, z}}, {"scale", 4}, {"MeshRenderer", {{"mesh", "quad"}}}};
        const Ref<MeshRenderer> renderer = Blueprint(wall).Instantiate()->Get<MeshRenderer>();
        // OwnMaterial gives this wall a copy, so the colour does not reach others that share the
        // material.
        renderer->OwnMaterial()->SetColor(Material::kBaseColor, color);
        return renderer;
    }

    // Seen from both sides, with an outline.
    static Ref<MeshRenderer> AddOutlinedCard(Color color) {
        const auto card = AddWall(color, 0);
        // A quad shows its front alone, so a second one, turned by half a circle, supplies the
        // back.
        card->mesh->Merge(*Mesh::Quad(), glm::mat4_cast(Euler(0, 180, 0)));
        for (MeshVertex& vertex : card->mesh->vertices) vertex.hull = vertex.position + Vec3(0, 0, 0.5f);
        card->OwnMaterial()->outline = 0.8f;
        return card;
    }

    static Color SeenAt(float x = 0, float y = 0) {
        // Rows count from the top, hence the minus: (-1, 1) in the world is pixel (44, 110).
        return Renderer::Capture(108, 240).At(54 + static_cast<int>(x * 10), 120 - static_cast<int>(y * 10));
    }

    Ref<Camera> camera;
};

TEST_F(Drawing, OrdersBySortingThenDistanceThenHierarchy) {
    const auto red = AddSprite(kRed), green = AddSprite(kGreen);
    // With equal sorting and distance, the later node is drawn on top.
    EXPECT_TRUE(Looks(SeenAt(), kGreen));
    red->node->SetPosition({0, 0, -1});
    EXPECT_TRUE(Looks(SeenAt(), kRed));
    green->sorting.order = 1;
    EXPECT_TRUE(Looks(SeenAt(), kGreen));
    red->sorting = {SortingLayer::Game, -100};
    // The sorting layer is compared before the order, so red wins in spite of its -100.
    EXPECT_TRUE(Looks(SeenAt(), kRed));
    red->node->layer = Layer::UI;
    camera->layers = LayerMask::Only(Layer::Default);
    EXPECT_TRUE(Looks(SeenAt(), kGreen));
}

TEST_F(Drawing, MeshesHideWhatIsBehindThemButNotPopups) {
    AddWall(kBlue, 0);
    const auto sprite = AddSprite(kRed, {0, 0, 1});
    EXPECT_TRUE(Looks(SeenAt(), kBlue));
    sprite->depthTest = false;
    EXPECT_TRUE(Looks(SeenAt(), kRed));
    // This wall is the furthest away, yet its sorting layer puts it over both others.
    AddWall(kGreen, 5)->sorting.layer = SortingLayer::PopupUI1;
    EXPECT_TRUE(Looks(SeenAt(), kGreen));
}

TEST_F(Drawing, MeshesShowTheirFrontAloneEvenWhenMirrored) {
    const auto wall = AddWall(kBlue, 0);
    // A negative scale reverses the winding of the triangles. Culling has to allow for that, or
    // the front would vanish.
    wall->node->SetLocalScale({-4, 4, 4});
    EXPECT_TRUE(Looks(SeenAt(), kBlue));
    wall->node->SetLocalRotation(Euler(0, 180, 0));
    EXPECT_TRUE(Looks(SeenAt(), kBlack));
    wall->OwnMaterial()->twoSided = true;
    EXPECT_TRUE(Looks(SeenAt(), kBlue));
}

TEST_F(Drawing, TexturesStandUprightBlendAndFollowUpdates) {
    Pixels pixels = Pixels::Filled(40, 40, kWhite.WithAlpha(0.5f));
    // The red quarter is at the top left, so a picture that was flipped would fail the first
    // check.
    pixels.Paste(0, 0, Pixels::Filled(20, 20, kRed));
    const auto texture = Texture::FromPixels(*Pixels::Decode(pixels.EncodePng()));
    AddSprite(kWhite)->sprite = Sprite::Whole(texture);
    EXPECT_TRUE(Looks(SeenAt(-1, 1), kRed));
    EXPECT_TRUE(Looks(SeenAt(1, -1), {0.5f, 0.5f, 0.5f}));
    // The second round shows that an update replaces an earlier one, and the red quarter that it
    // stays within its rectangle.
    for (const Color color : {kGreen, kBlue}) {
        texture->Update(20, 20, Pixels::Filled(20, 20, color));
        EXPECT_TRUE(Looks(SeenAt(1, -1), color));
        EXPECT_TRUE(Looks(SeenAt(-1, 1), kRed));
    }
    EXPECT_FALSE(Pixels::Decode(pixels.EncodePng().substr(0, 60)));
}

// Stripes of red and of transparent white, two pixels wide, drawn at an eighth of their size, are a dim red: the mean
// of premultiplied texels. Odd sides and a side that reaches one texel early have mipmaps too.
TEST_F(Drawing, ShrunkTexturesShowTheMeanOfTheirPixels) {
    const auto sprite = AddSprite(kWhite);
    for (const auto [width, height] : {std::pair(320, 320), std::pair(326, 6), std::pair(320, 2)}) {
        Pixels stripes = Pixels::Filled(width, height, kWhite.WithAlpha(0));
        for (int x = 0; x < width; x += 4) stripes.Paste(x, 0, Pixels::Filled(2, height, kRed));
        sprite->sprite = Sprite::Whole(Texture::FromPixels(stripes));
        // Half the columns are red, which gives 0.5. Averaging before premultiplying would let the
        // hidden white in and give about (0.5, 0.25, 0.25).
        for (const float at : {-1.0f, 0.0f, 1.0f}) EXPECT_TRUE(Looks(SeenAt(at, at), {0.5f, 0, 0})) << width;
    }
}

TEST_F(Drawing, BakedPicturesKeepOnlyTheDetailThatTheWindowShows) {
    Pixels pixels = Pixels::Filled(1026, 1026, kWhite.WithAlpha(0.5f));
    pixels.Paste(0, 0, Pixels::Filled(513, 513, kRed));
    const std::string png = BakedPng::WithDensity(pixels.EncodePng(), 0.5f);
    std::ofstream(profile / "whole.png") << png;
    std::ofstream(profile / "cut.png") << png.substr(0, png.size() / 2);
    Resources::Mount(profile.Path());

    const auto sprite = AddSprite(kWhite);
    sprite->sprite = Sprite::Whole(Resources::Load<Texture>("whole"));
    EXPECT_TRUE(Looks(SeenAt(-1, 1), kRed));
    EXPECT_TRUE(Looks(SeenAt(1, -1), {0.5f, 0.5f, 0.5f}));
    // Integer division gives 1 for anything from one to just under two times the base level, which
    // leaves room for mipmaps, about a third more. At this window a quarter of each side is on the
    // device: 1026 / 4 gives 256.
    EXPECT_EQ(Texture::DeviceBytes() / (256 * 256 * 4), 1);
    Renderer::Capture(270, 600);
    // At this density a window 540 wide needs the full 1026 texels. A width of 270 needs half,
    // 513, and 360 two thirds, 684.
    EXPECT_EQ(Texture::DeviceBytes() / (513 * 513 * 4), 1);
    Renderer::Capture(360, 800);
    EXPECT_EQ(Texture::DeviceBytes() / (684 * 684 * 4), 1);
    Renderer::Capture(540, 1200);
    EXPECT_EQ(Texture::DeviceBytes() / (1026 * 1026 * 4), 1);
    EXPECT_EQ(sprite->sprite->texture->ReadPixels().rgba, pixels.rgba);

    sprite->sprite = Sprite::Whole(Resources::Load<Texture>("cut"));
    // Drawn for its effect alone: the picture is half a file and counts as one fault.
    SeenAt();
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Forget();
}

// A shrink that is not a power of two weighs each pixel by how much of it a texel covers: a plain picture stays plain
// to its last row and column, whatever is left over, and a texel across an edge takes the share of each side.
TEST(RowUploader, ShrinksByAnyFactorToTheMeanOfWhatEachTexelCovers) {
    const auto shrunk = [](const Pixels& pixels, float shrink) {
        RowUploader uploader = RowUploader::IntoMemory({pixels.width, pixels.height}, shrink, 1);
        for (int row = 0; row < pixels.height; ++row) uploader.Add(&pixels.rgba[row * pixels.width * 4]);
        return uploader.TakeLevels().front();
    };
    const Pixels orange = Pixels::Filled(1, 1, Color(0.8f, 0.4f, 0.2f));
    // Sizes are rounded down: 1000 / 1.3 = 769.2 gives 769, 7 / 1.3 = 5.4 gives 5, and 12 / 2.5 =
    // 4.8 gives 4.
    for (const auto& [width, height, shrink, texels] :
         {std::tuple(1350, 1800, 1.5f, glm::ivec2(900, 1200)), std::tuple(1000, 7, 1.3f, glm::ivec2(769, 5)),
          std::tuple(5, 12, 2.5f, glm::ivec2(2, 4))}) {
        const auto image = shrunk(Pixels::Filled(width, height, Color(0.8f, 0.4f, 0.2f)), shrink);
        EXPECT_EQ(image.size, texels);
        ASSERT_EQ(image.texels.size(), static_cast<size_t>(texels.x * texels.y * 4));
        for (size_t i = 0; i < image.texels.size(); ++i) ASSERT_EQ(image.texels[i], orange.rgba[i % 4]) << width;
    }

    Pixels edge = Pixels::Filled(6, 3, kWhite.WithAlpha(0));
    edge.Paste(0, 0, Pixels::Filled(2, 3, kRed));
    const auto image = shrunk(edge, 1.5f);
    ASSERT_EQ(image.size, glm::ivec2(4, 2));
    // The first texel covers columns 0 to 1.5, where all is red. The second covers 1.5 to 3, of
    // which half a column is red: 0.5 / 1.5 of 255 is 85, in alpha as in red.
    const std::vector<std::uint8_t> row{255, 0, 0, 255, 85, 0, 0, 85, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int y = 0; y < 2; ++y) EXPECT_TRUE(std::equal(row.begin(), row.end(), &image.texels[y * 16])) << y;
}

// The pictures of one frame after the first are decoded on other threads: they stand as upright and as shrunk as the
// first, and a damaged one is told as a fault.
TEST_F(Drawing, PicturesDecodedBesideTheFrameLookAsTheFirst) {
    Pixels pixels = Pixels::Filled(1024, 1024, kWhite.WithAlpha(0.5f));
    pixels.Paste(0, 0, Pixels::Filled(512, 512, kRed));
    const std::string png = BakedPng::WithDensity(pixels.EncodePng(), 1);
    for (const char* name : {"first", "second", "third"}) std::ofstream(profile / (name + std::string(".png"))) << png;
    std::ofstream(profile / "cut.png") << png.substr(0, png.size() / 2);
    Resources::Mount(profile.Path());

    std::vector<Ref<SpriteRenderer>> sprites;
    for (const auto [name, x] : {std::pair("first", -3.5f), std::pair("second", 0.0f), std::pair("third", 3.5f)}) {
        sprites.push_back(AddSprite(kWhite, {x, 0, 0}));
        // At three units wide and 3.5 apart the sprites do not touch, and 0.75 from a middle is
        // the centre of a quarter.
        sprites.back()->size = Vec2(3);
        sprites.back()->sprite = Sprite::Whole(Resources::Load<Texture>(name));
    }
    for (const float x : {-3.5f, 0.0f, 3.5f}) {
        EXPECT_TRUE(Looks(SeenAt(x - 0.75f, 0.75f), kRed)) << x;
        EXPECT_TRUE(Looks(SeenAt(x + 0.75f, -0.75f), {0.5f, 0.5f, 0.5f})) << x;
    }
    // The larger window needs more texels than the frames before it, so the pictures are prepared
    // again and must still look right.
    Renderer::Capture(540, 1200);
    EXPECT_TRUE(Looks(SeenAt(0.75f, 0.75f), {0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Faults::Count(), 0);

    sprites[2]->sprite = Sprite::Whole(Resources::Load<Texture>("cut"));
    SeenAt();
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Forget();
}

// A screen that stays over the next scene, as the launch screen does, is drawn in that scene's first frame.
TEST_F(Drawing, PicturesLeaveTheDeviceWithTheirSceneUnlessAScreenStaysOverTheNext) {
    std::ofstream(profile / "cover.png") << BakedPng::WithDensity(Pixels::Filled(64, 64, kRed).EncodePng(), 1);
    std::filesystem::create_directory(profile / "Scenes");
    std::ofstream(profile / "Scenes/Page.scene") << "{}";
    Resources::Mount(profile.Path());
    // The camera has to stay as well, or the new scene would have none to draw with.
    camera->node->KeepAcrossScenes();
    const auto cover = AddSprite(kWhite);
    cover->node->KeepAcrossScenes();
    cover->sprite = Sprite::Whole(Resources::Load<Texture>("cover"));
    EXPECT_TRUE(Looks(SeenAt(), kRed));
    const std::int64_t onDevice = Texture::DeviceBytes();
    ASSERT_GT(onDevice, 0);

    // Holds for one load: the second load empties the device, and the next capture brings the
    // picture back at the same size.
    Scenes::KeepPicturesAtNextLoad();
    ASSERT_TRUE(Scenes::Load("Page"));
    EXPECT_EQ(Texture::DeviceBytes(), onDevice);
    ASSERT_TRUE(Scenes::Load("Page"));
    EXPECT_EQ(Texture::DeviceBytes(), 0);
    EXPECT_TRUE(Looks(SeenAt(), kRed));
    EXPECT_EQ(Texture::DeviceBytes(), onDevice);
}

TEST_F(Drawing, OutlinesSurroundModelsAndShareADrawCall) {
    for (const float x : {-2.5f, 2.5f}) {
        const auto card = AddOutlinedCard(kBlue);
        card->node->SetPosition({x, 0, 0});
        // x serves as the width too, so the left card is mirrored and outlines are checked with
        // both windings.
        card->node->SetLocalScale({x, 2, 2});
    }
    for (const int samples : {4, 1}) {
        Renderer::SetSamples(samples);
        for (const float x : {-2.5f, 2.5f}) {
            EXPECT_TRUE(Looks(SeenAt(x), kBlue));
            // The card ends at y = 1; 1.4 lies in its outline and 2.2 beyond it.
            EXPECT_TRUE(Looks(SeenAt(x, 1.4f), {0.353f, 0.208f, 0.141f}));
            EXPECT_TRUE(Looks(SeenAt(x, 2.2f), kBlack));
        }
        // One call for each card and one for both outlines make three; smoothing adds a fourth
        // when there is one sample a pixel.
        EXPECT_EQ(Renderer::LastStats().drawCalls, samples == 1 ? 4 : 3);
        // Two cards of two quads, with two triangles each.
        EXPECT_EQ(Renderer::LastStats().triangles, 8);
    }
}

// With one sample a pixel, a picture without outlines is shown as it was drawn, and not as the last one was smoothed.
TEST_F(Drawing, OnlyPicturesWithOutlinesAreSmoothed) {
    Renderer::SetSamples(1);
    const auto card = AddOutlinedCard(kBlue);
    EXPECT_TRUE(Looks(SeenAt(), kBlue));
    // The card, its outline and the smoothing.
    EXPECT_EQ(Renderer::LastStats().drawCalls, 3);

    card->node->SetActive(false);
    AddSprite(kRed);
    EXPECT_TRUE(Looks(SeenAt(), kRed));
    EXPECT_EQ(Renderer::LastStats().drawCalls, 1);
}

// With one sample a pixel, the steps of a tilted outline are smoothed wherever it stands: its edge has pixels between
// the outline's colour and the background's.
TEST_F(Drawing, TiltedOutlinesAreSmoothedWhereverTheyStand) {
    Renderer::SetSamples(1);
    const auto card = AddOutlinedCard(kBlue);
    card->node->SetLocalRotation(Euler(0, 0, 30));
    for (const Vec3& at : {Vec3(-3, 7, 0), Vec3(2, -6, 0)}) {
        card->node->SetPosition(at);
        const Pixels picture = Renderer::Capture(108, 240);
        int between = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Color seen = picture.At(x, y);
                // The outline's blue is 0.4 of its red, and mixing with black keeps that ratio, so
                // 0.6 lets such pixels in and keeps the blue card out. Red under 0.3 leaves out
                // the full outline, whose red is 0.353.
                between += seen.r > 0.05f && seen.r < 0.3f && seen.b < 0.6f * seen.r ? 1 : 0;
            }
        }
        EXPECT_GT(between, 20) << at.y;
    }
}

TEST_F(Drawing, MaterialsFeedTheirShaderAndAreCopiedBeforeTheyChange) {
    const auto shared = Material::Create(std::make_shared<Shader>("test", R"(
        uniform float _Red;  // = 1
        vec4 Surface() { return vec4(_Red, step(0.5, vLocal.y), 0.0, 1.0); })"));
    const auto left = AddSprite(kWhite, {-3, 0, 0}), right = AddSprite(kWhite, {3, 0, 0});
    left->materials = right->materials = {shared};
    // The change goes to the right sprite's copy; the shared material, and with it the left
    // sprite, keeps the default of 1.
    right->OwnMaterial()->SetFloat("_Red", 0);
    EXPECT_EQ(right->OwnMaterial(), right->OwnMaterial());
    EXPECT_TRUE(Looks(SeenAt(-3, -1), kRed));
    EXPECT_TRUE(Looks(SeenAt(3, 1), kGreen));

    // The shader above neither declares this value nor writes any blue, so the blue seen is added
    // by the engine around Surface.
    left->OwnMaterial()->SetFloat("_ShinyFreq", 3);
    EXPECT_GT(SeenAt(-3, -1).b, 0.1f);
}

TEST_F(Drawing, ABrokenShaderIsOneFaultAndDrawsUnlit) {
    AddSprite(kRed)->OwnMaterial()->shader = std::make_shared<Shader>("broken", "nonsense");
    EXPECT_TRUE(Looks(SeenAt(), kRed));
    // A second frame with the same shader must not report it again.
    SeenAt();
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Forget();
}

TEST_F(Drawing, AWideWindowShowsTheBackdropBesideTheScreen) {
    Renderer::SetBackdrop(Texture::FromPixels(Pixels::Filled(8, 8, kBlue)));
    // Far larger than the window, so the blue bars show that drawing is cut to the viewport, which
    // begins at (308 - 108) / 2 = 100.
    AddSprite(kRed)->size = Vec2(100);
    EXPECT_EQ(Renderer::Viewport(308, 240), (Rect{100, 0, 108, 240}));
    const Pixels picture = Renderer::Capture(308, 240);
    for (const int x : {0, 99, 208, 307}) EXPECT_TRUE(Looks(picture.At(x, 120), kBlue)) << x;
    for (const int x : {100, 207}) EXPECT_TRUE(Looks(picture.At(x, 120), kRed)) << x;
}

TEST_F(Drawing, RenderTexturesTakeStampsAndCamerasAndCanBeShown) {
    const auto board = RenderTexture::Create(54, 120);
    board->Stamp(*Texture::White(), {0, 0, 27, 60}, kRed.WithAlpha(0.5f));
    EXPECT_TRUE(Looks(board->ReadPixels().At(5, 5), kRed.WithAlpha(0.5f)));
    EXPECT_EQ(board->ReadPixels().At(5, 100).a, 0);

    const auto sprite = AddSprite(kGreen, {0, 10, 0});
    board->Render(*camera);
    EXPECT_TRUE(Looks(board->ReadPixels().At(27, 10), kGreen));
    // Rendering a camera clears the texture to its background, so the earlier stamp is gone.
    EXPECT_TRUE(Looks(board->ReadPixels().At(5, 5), kBlack));
    sprite->sprite = Sprite::Whole(board);
    sprite->color = kWhite;
    // The board shows 24 units of height within 4, so the sprite that stood at y 8 to 12 fills its
    // top sixth, from 11.33 to 12. An upside-down board would be black here.
    EXPECT_TRUE(Looks(SeenAt(0, 11.7f), kGreen));
}

TEST_F(Drawing, ACamerasPointsRaysAndMatrixAgree) {
    camera->node->SetPosition({0, 16, -25});
    camera->node->SetRotation(Euler(33.8f, 10, 0));
    const Vec3 point(1, 2, 3);
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        // Depth is kept in z, without which ScreenToWorld could not find the point again.
        const Vec3 screen = camera->WorldToScreen(point);
        const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
        const Ray ray = camera->ScreenRay(screen);
        // After division by w the clip coordinates run from -1 to 1; they are brought to 0 to 1
        // before scaling to the screen.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), Vec2(screen)), 0.1f);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 1e-3f);
        // The distance is taken from the ray's own origin, which need not be the camera's place
        // when it is orthographic.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-2f);
    }
}

// The tiles cover the picture once, every pixel within reach of an outline lies in one to smooth, and what is far from
// all outlines in one to copy.
TEST(OutlineSmoothing, TilesHoldWhatLiesNearOutlinesToSmooth) {
    const glm::ivec2 size(100, 60);
    const Rect whole = Rect::Between({0, 0}, size);
    // Two overlap, one crosses the right and top edges, and one is so wide that its numbers would
    // not fit an int before being cut to the picture.
    const std::vector<Rect> outlines{{10, 10, 5, 5}, {12, 12, 30, 3}, {95, -4, 20, 8}, {-1e30f, 50, 2e30f, 1}};
    const Tiles tiles = SplitIntoTiles(size, outlines);
    const auto timesIn = [](const std::vector<Rect>& rows, Vec2 point) {
        return std::ranges::count_if(rows, [&](const Rect& row) { return row.Contains(point); });
    };
    // Starts at 0.5 to test the centres of the pixels.
    for (float y = 0.5f; y < 60; ++y) {
        for (float x = 0.5f; x < 100; ++x) {
            EXPECT_EQ(timesIn(tiles.toSmooth, {x, y}) + timesIn(tiles.toCopy, {x, y}), 1) << x << " " << y;
        }
    }
    for (const Rect& area : outlines) {
        // The reach is 1.5 pixels on each side, cut to the picture because the tiles end there.
        const Rect near = Rect::Between(area.Min() - 1.5f, area.Max() + 1.5f).Intersection(whole);
        for (float y = near.y + 0.5f; y < near.Max().y; ++y) {
            for (float x = near.x + 0.5f; x < near.Max().x; ++x) EXPECT_EQ(timesIn(tiles.toSmooth, {x, y}), 1);
        }
    }
    EXPECT_EQ(timesIn(tiles.toCopy, {70, 40}), 1);
    EXPECT_TRUE(SplitIntoTiles(size, {}).toSmooth.empty());
}

TEST(DrawList, JoinsAnEarlierBatchUnlessSomethingBetweenOverlaps) {
    Texture frame(1, 1), label(1, 1);
    DrawList list(Mat4(1));
    const auto add = [&](Texture& texture, float x) { list.AddQuads({&texture}, QuadOf(Mat4(1), {x, 0, 0.2f, 0.2f})); };
    // Each label overlaps its own frame alone, so the later frames can join the first batch, and
    // six quads need two commands.
    for (const float x : {-0.5f, 0.0f, 0.5f}) {
        add(frame, x);
        add(label, x);
    }
    // With an identity matrix the view ends at 1, so this quad is left out and the first batch
    // keeps three quads of six vertices.
    add(frame, 5);
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(std::get<DrawList::Batch>(list.Commands()[0]).vertices.size(), 3 * 6u);
    // Overlaps the label at 0, which is drawn after the frames. Joining them would put this quad
    // under that label, so it starts a third command.
    add(frame, 0.1f);
    EXPECT_EQ(list.Commands().size(), 3u);
}

}  // namespace
}  // namespace lk
