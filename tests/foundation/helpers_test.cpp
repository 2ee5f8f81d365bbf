/*
 * Checks the free helpers for collections, geometry, text, curves, textures and scene nodes,
 * mostly against values worked out by hand. Random helpers are held to rules and wide tolerances
 * instead of fixed picks. Tests that build nodes run on the EngineTest fixture, and StoreHelpers
 * adds a package folder, so that blueprints can be loaded by path. Many expectations pin an edge:
 * empty input, an index past the end, a tie or a missing name.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "foundation/helpers/animation_curve_asset.h"
#include "foundation/helpers/collection_helpers.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/ordered_dictionary.h"
#include "foundation/helpers/vessa_helper.h"
#include "foundation/settings/setting_asset.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using namespace CollectionHelpers;
using namespace ContainerCoreMain::Extensions;
using namespace VessaHelper;
using testing::ElementsAre;
using testing::Key;
using Ints = std::vector<int>;

TEST(Collections, RandomPicksKeepTheirRules) {
    std::map<int, int> picks;
    for (int i = 0; i < 400; ++i) {
        // The items are their own weights. Negative and zero weights are never drawn, which leaves
        // 1 with a chance of 1/4 and 3 with 3/4.
        ++picks[GetWeightedRandom(Ints{-3, 1, 0, 3}, std::identity{})];
        const Ints sample = ExclusiveSample(Ints{1, 2, 3, 4}, 2);
        // The source is ascending, so a strict less-than proves two things: the sample keeps the
        // source's order and takes no element twice.
        ASSERT_TRUE(sample.size() == 2 && sample[0] < sample[1]);
    }
    EXPECT_THAT(picks, ElementsAre(Key(1), Key(3)));
    // 400 draws at 3/4 give 300 on average with a standard deviation near 9, so a margin of 40
    // hardly ever fails by chance.
    EXPECT_NEAR(picks[3], 300, 40);
    // With no positive weight there is nothing to pick, and the index is -1.
    EXPECT_EQ(GetWeightedRandomIndex(Ints{0, 0}, std::identity{}), -1);
    // Neither kind of pick moves the game's seeded stream.
    Random::Seed(7);
    const int next = Random::Range(0, 1000000);
    Random::Seed(7);
    GetWeightedRandom(Ints{1, 2}, std::identity{});
    ExclusiveSample(Ints{1, 2, 3}, 2);
    EXPECT_EQ(Random::Range(0, 1000000), next);
    EXPECT_THROW(GetRandom(Ints{}), std::out_of_range);

    // FillBy has to change the list it is given and also return it: shuffled starts as a copy of
    // the filled list, and ContentsMatch later compares the two.
    Ints ordered(20), shuffled = FillBy(ordered, std::identity{});
    EXPECT_NE(Shuffle(shuffled), ordered);
    EXPECT_TRUE(ContentsMatch(ordered, shuffled));
}

TEST(Collections, SearchesAndEditsHandleTheEnds) {
    const Ints list{13, 27, 17};
    // The keys of 13, 27 and 17 are 3, 7 and 7. On the tie MaxBy takes the later element, 17,
    // while DistinctBy keeps the earlier one, 27.
    const auto lastDigit = [](int n) { return n % 10; };
    EXPECT_EQ(MaxBy(list, lastDigit), 17);
    // An empty list answers with the element type's default value and does not throw.
    EXPECT_EQ(MinBy(Ints{}, lastDigit), 0);
    EXPECT_THAT(DistinctBy(list, lastDigit), ElementsAre(13, 27));
    EXPECT_EQ(LastIndex(list, [](int n) { return n < 15; }), 0);
    EXPECT_EQ(LastIndex(list, [](int n) { return n < 0; }), -1);
    EXPECT_EQ(NextIndexInCircle(list, -4), 2);
    // Index 3 is one past the end, which is allowed for inserting; with no item given, a default 0
    // goes in. RemoveAt leaves the list alone for the same index.
    EXPECT_THAT(InsertAt(list, 3), ElementsAre(13, 27, 17, 0));
    EXPECT_EQ(RemoveAt(list, 3), list);
    EXPECT_ANY_THROW(ToIntArray("1,,3", ','));

    std::map<int, int> map;
    // 13 stores 3 -> 0 and 27 stores 7 -> 1. 17 has the key 7 again, so its index 2 is dropped and
    // the first value stays.
    ForEach(list, [&](int n, int index) { GetOrAdd(map, lastDigit(n), [](int, int value) { return value; }, index); });
    EXPECT_EQ(LegacyCollectionHelpers::GetOrDefault(map, 7, [] { return 9; }), 1);
    // Keys are compared without regard to order. The values are 0 and 1, so 0 and 2 do not match.
    EXPECT_TRUE(ContentsMatchKeys(map, Ints{7, 3}) && !ContentsMatchValues(map, Ints{0, 2}));
}

TEST(Collections, TheOrderedDictionaryHasAnOrderOfUseAndOneOfSlots) {
    // With true, using an entry moves it to the end of the iteration, while Keys and Values go on
    // following the slots.
    OrderedDictionary<char, int> map(true);
    for (const char key : {'a', 'b', 'c'}) map.Add(key, 0);
    map.At('a') = 1;
    map.Set('b', 2);
    // Writing through At moves a behind c, then Set moves b behind a. The slots still hold a, b,
    // c, hence the values 1, 2, 0.
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Key('c'), Key('a'), Key('b')));
    EXPECT_THAT(map.Values(), ElementsAre(1, 2, 0));
    map.Remove('a');
    map.Add('d', 3);
    map.Add('e', 4);
    // Removing a frees slot 0, which d takes over. No slot is free for e, so it is appended.
    EXPECT_THAT(map.Keys(), ElementsAre('d', 'b', 'c', 'e'));
    EXPECT_ANY_THROW(map.Add('e', 5));
}

TEST(Geometry, GivesTheKnownAnswers) {
    // Clockwise turns are negative, and exactly opposite vectors give -180, not 180.
    EXPECT_FLOAT_EQ(CalcIncludedAngle(Vec2(0, 1), Vec2(1, 0)), -90);
    EXPECT_FLOAT_EQ(CalcIncludedAngle(Vec2(1, 0), Vec2(-1, 0)), -180);
    EXPECT_EQ(ClosestPointOnLine({0, 0}, {10, 0}, {5, 3}).point, Vec2(5, 0));
    // The point is beyond the end at (10, 0), so it is held to that end: the line counts as a
    // segment here.
    EXPECT_EQ(ClosestPointOnLine({0, 0}, {10, 0}, {12, 0}).distance, 2);
    // y = x meets y = 4 - x at (2, 2). That is beyond the second pair of points, so both lines are
    // extended.
    EXPECT_EQ(CalcLineIntersection({0, 0}, {2, 2}, {0, 4}, {1, 3}), Vec2(2, 2));

    const Vec2 a(0, 0), b(2, 0), c(2, 2), d(0, 2);
    EXPECT_TRUE(IsPointInPoly({1, 1}, std::vector{a, b, c, d}));
    EXPECT_FALSE(IsPointInPoly({3, 1}, std::vector{a, b, c, d}));
    // (1, 0) lies on the edge from a to b and adds nothing to the outline, so it is dropped.
    EXPECT_THAT(OptimizePolygon({a, {1, 0}, b, c}, 0.5f), ElementsAre(a, b, c));
    // Here the first point of the input is itself superfluous, so the corners must also be judged
    // across the seam between the last point and the first.
    EXPECT_THAT(OptimizePolygon({{1, 0}, b, c, {1, 2}, d, a}, 0.5f), ElementsAre(a, b, c, d));

    // The value is 2 below the range and comes back still outside it, only nearer: this form
    // softens the limit instead of cutting at it.
    EXPECT_NEAR(Clamp(-2, 0, 10, 0.5f, 1), -1.545f, 1e-3f);
    // The fraction of the angle is dropped: -390.9 counts as -390, whose sine is that of -30. The
    // exact sine would be about -0.514.
    EXPECT_EQ(HighPerformanceSin(-390.9f), -0.5f);
    // The root is an approximation, and the test pins its error as well.
    EXPECT_NEAR(Sqrt(4), 1.9966f, 1e-4f);
    // The two functions count hue in opposite directions, so -25 going in comes back as 25.
    for (int hue = 0; hue < 360; hue += 25) EXPECT_NEAR(RGB2Hue(Hue2RGB(-hue, 1)), hue, 1e-3f);
}

TEST(Collections, DictionaryCountsAndCopiesBySlot) {
    OrderedDictionary<char, int> map;
    for (const char key : {'a', 'b', 'c'}) map.Add(key, key - 'a');
    map.Remove('a');
    map.Add('d', 3);
    EXPECT_EQ(map.Count(), 3);
    // Only the key decides; the value 99 is not compared with the stored 1.
    EXPECT_TRUE(map.Contains({'b', 99}));
    EXPECT_FALSE(map.Contains({'a', 0}));
    std::vector<std::pair<char, int>> pairs(4);
    map.CopyTo(pairs, 1);
    // Copying starts at index 1 and leaves the pair before it untouched. The order is that of the
    // slots, with d in the place that a left.
    EXPECT_THAT(pairs,
                ElementsAre(testing::Pair(0, 0), testing::Pair('d', 3), testing::Pair('b', 1), testing::Pair('c', 2)));
    // Three entries do not fit into the two places from index 2 on.
    EXPECT_THROW(map.CopyTo(pairs, 2), std::invalid_argument);
}

TEST(Texts, NumbersDatesAndPowersFollowTheirRules) {
    // The separator text is not matched as a whole: the input has no ";x", yet it is split at each
    // semicolon.
    EXPECT_THAT(ToIntArray("3;-4;5", ";x"), ElementsAre(3, -4, 5));
    EXPECT_THAT(ToFloatArray("0.5|2", "|"), ElementsAre(0.5f, 2));
    EXPECT_ANY_THROW(ToFloatArray("1|a", "|"));
    EXPECT_EQ(GetQorvelDateString({.year = 2026, .month = 1, .day = 9, .hour = 1, .minute = 2, .second = 3}),
              "20260109010203");
    // Each row holds a value, then the expected answer of IsPowerOfTwo, then that of
    // IsPowerOfFour.
    const std::pair<int, std::pair<bool, bool>> powers[] = {
        {0, {false, false}}, {1, {false, false}}, {2, {true, false}},  {8, {true, true}},
        {12, {false, true}}, {64, {true, true}},  {-4, {false, false}}};
    for (const auto& [value, twoAndFour] : powers) {
        EXPECT_EQ(IsPowerOfTwo(value), twoAndFour.first) << value;
        EXPECT_EQ(IsPowerOfFour(value), twoAndFour.second) << value;
    }
    EXPECT_EQ(IntersectionWith({0, 0, 4, 4}, {2, 1, 4, 1}), (Rect{2, 1, 2, 1}));
    // Rectangles that do not meet give a negative size: the overlap would start at 3 and end at 1,
    // a width of -2.
    EXPECT_EQ(IntersectionWith({0, 0, 1, 1}, {3, 0, 1, 1}), (Rect{3, 0, -2, 1}));
}

TEST(Curves, AMissingCurveAssetEasesInAStraightLineAndACurveMakesAnAsset) {
    const Curve missing = AnimationCurveAsset::ToCurve(nullptr);
    for (const float t : {0.0f, 0.25f, 1.0f}) EXPECT_FLOAT_EQ(missing.Evaluate(t), t);
    // The line runs from value 1 at time 0 to value 3 at time 2, so it is 2 at time 1.
    const Curve step = Curve::Linear(0, 1, 2, 3);
    const Asset<AnimationCurveAsset> held = AnimationCurveAsset::FromCurve(step);
    EXPECT_FLOAT_EQ(AnimationCurveAsset::ToCurve(held).Evaluate(1), 2);
}

TEST(Textures, AreFittedTrimmedAndCutWithRowsFromTheBottom) {
    const Texture wide(200, 100);
    // Halving 200 x 100 fits the width, and the 50 units left over in height are shared above and
    // below.
    EXPECT_EQ(BestFit(wide, 100, 100), (Rect{0, 25, 100, 50}));
    EXPECT_EQ(BestFit(wide, 100, 100, 1, true), (Rect{25, 0, 50, 100}));
    // A side of 0 sets no limit. The height alone gives a scale of 1, and centring 200 on a width
    // of 0 starts at -100.
    EXPECT_EQ(BestFit(wide, 0, 100), (Rect{-100, 0, 200, 100}));

    const Color red{1, 0, 0};
    Pixels pixels = Pixels::Filled(4, 4, {0, 0, 0, 0});
    EXPECT_FALSE(TrimCustom(*Texture::FromPixels(pixels)));
    // Pixel row 1 counts from the top, so the margins are 1 above, 2 below, 3 to the left and 0 to
    // the right.
    pixels.Paste(3, 1, Pixels::Filled(1, 1, red));
    const auto texture = Texture::FromPixels(pixels);
    EXPECT_EQ(GetTrimMaxValue(*texture), (Margins{1, 2, 3, 0}));
    EXPECT_EQ(TrimCustom(*texture)->ReadPixels().rgba, Pixels::Filled(1, 1, red).rgba);
    // The cut counts y from the bottom: y = 2 with height 1 in 4 rows is row 1 from the top. Its
    // second column lies past the edge and still comes out red.
    EXPECT_EQ(CreateTextureFromAtlas(*texture, {3, 2, 2, 1}, 4, 4)->ReadPixels().rgba, Pixels::Filled(2, 1, red).rgba);
    // Half of 5 is rounded down to 2.
    EXPECT_EQ(Scale(Texture::FromPixels(Pixels::Filled(5, 4, red)), 0.5f)->ReadPixels().rgba,
              Pixels::Filled(2, 2, red).rgba);
}

using NodeHelpers = EngineTest;

TEST_F(NodeHelpers, PathsLayersShadersAndVisibility) {
    const Ref<Node> root = Node::Create("root"), child = Node::Create("child", root);
    EXPECT_EQ(GetHierarchyPath(child), "root/child");
    // The overload for a plain node puts a slash in front, and the one for a Ref does not.
    EXPECT_EQ(GetHierarchyPath(*root), "/root");
    const Ref<MeshRenderer> renderer = child->Add<MeshRenderer>();
    renderer->mesh = Mesh::Quad();
    renderer->materials = {Material::Create(Shader::Toon())};

    EXPECT_EQ(CalcLayer({"UI", "Model"}).bits, LayerMask::Only(Layer::UI).bits | LayerMask::Only(Layer::Model).bits);
    // An unknown name sets the highest bit instead of being ignored.
    EXPECT_EQ(CalcLayer({"Nowhere"}).bits, 1u << 31);
    SetAllRenderersLayer(root, "Model");
    EXPECT_EQ(child->layer, Layer::Model);
    // Only nodes with a renderer are moved to the layer, and root has none.
    EXPECT_EQ(root->layer, Layer::Default);

    const Ref<Node> adopted = Node::Create("adopted");
    adopted->SetLocalPosition({1, 2, 3});
    adopted->SetLocalScale(2);
    EXPECT_EQ(AddChild(child, adopted, true), adopted);
    EXPECT_EQ(adopted->Parent(), child);
    EXPECT_EQ(adopted->LocalPosition(), Vec3(0));
    EXPECT_EQ(adopted->layer, Layer::Model);

    // Held from before the change, to show that SetShader gives the renderer a material of its own
    // and leaves the shared one alone. The child is switched off meanwhile, so inactive nodes must
    // be reached too.
    const Asset<Material> shared = renderer->SharedMaterial();
    child->SetActive(false);
    SetShader(root, Shader::Unlit());
    EXPECT_EQ(renderer->SharedMaterial()->shader, Shader::Unlit());
    EXPECT_EQ(shared->shader, Shader::Toon());
    child->SetActive(true);

    const Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
    camera->node->SetPosition({0, 0, -10});
    root->SetSize({2, 2});
    EXPECT_TRUE(IsVisibleFrom(root, *camera));
    root->SetPosition({1000, 0, 0});
    EXPECT_FALSE(IsVisibleFrom(root, *camera));
}

TEST_F(NodeHelpers, TexturesEncodeAndAnswerNullForWhatIsNone) {
    const Asset<Texture> red = Texture::FromPixels(Pixels::Filled(2, 1, {1, 0, 0}));
    const std::string png = SafeEncodePNG(*red);
    // The first byte of a PNG file is not a letter; the name follows it.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Entries that hold no texture become null but keep their place, so indices still agree with
    // the input.
    const std::vector<Asset<Texture>> textures = ToTextureArray({std::any(red), std::any(3), std::any()});
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_EQ(textures[0], red);
    EXPECT_FALSE(textures[1] || textures[2]);
    // Height is ignored: on x and z this is the turn from (0, 1) to (1, 0).
    EXPECT_FLOAT_EQ(CalcIncludedAngle(Vec3(0, 5, 1), Vec3(1, -5, 0)), -90);
    EXPECT_NEAR(HighPerformanceCos(60), 0.5f, 1e-5f);
}

TEST_F(NodeHelpers, BoundsAndMergedCollidersCoverTheSubtree) {
    const Ref<Node> root = Node::Create("root"), child = Node::Create("child", root);
    root->SetPosition({10, 0, 0});
    child->SetLocalPosition({2, 0, 0});
    child->Add<MeshRenderer>()->mesh = child->Add<MeshCollider>()->mesh = Mesh::Quad();
    EXPECT_EQ(FindByHierarchyPath("root/child"), child);
    EXPECT_FALSE(FindByHierarchyPath("/root/child"));

    // The quad spans 11.5 to 12.5 in x, but the minimum is 10, because root's own position is
    // included in the bounds.
    EXPECT_EQ(CalcSceneNodeBoundsInWorld(root).min, Vec3(10, -0.5f, 0));
    EXPECT_EQ(CombineMeshCollidersToTarget(root)->WorldBounds().max, Vec3(12.5f, 0.5f, 0));
    // The merged child's collider is gone after the next tick.
    Tick();
    EXPECT_FALSE(child->Get<MeshCollider>());
}

struct StoreHelpers : EngineTest {
    // The constructor runs before the fixture's SetUp, so the option is already there when that
    // starts.
    StoreHelpers() { options.packageFolder = kPackage; }
};

TEST_F(StoreHelpers, BlueprintsComeFromTheStoreOrThrow) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Node> placed = InstantiateBlueprint(GameConfigPath::UIROOT, {1, 2, 3}, Quat(1, 0, 0, 0), parent);
    EXPECT_EQ(placed->Parent(), parent);
    EXPECT_EQ(placed->Position(), Vec3(1, 2, 3));
    const Ref<Node> dumped = InstantiateDump(GameConfigPath::UIROOT, parent);
    // A dump is a new node with the same name, not the one placed before.
    EXPECT_NE(dumped, placed);
    EXPECT_EQ(dumped->name, placed->name);
    EXPECT_EQ(dumped->Parent(), parent);
    EXPECT_THROW(InstantiateBlueprint("UI/Nothing"), ContentError);
}

}  // namespace
}  // namespace lk
