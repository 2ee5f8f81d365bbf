/*
 * Checks the engine's basic helpers one by one: enum names, JSON records, dates, log markup,
 * angles, small value types and packed bundles. Most tests are plain calls with expected results
 * and need no engine. The bundle test runs on the engine fixture, because opened bundles are also
 * looked up through Resources and damage is counted by Faults.
 */
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/resource/bundle.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace lk {
namespace {

// The values 1 and 2 are left out on purpose, so that a number without a name can be tried.
enum class Dish { Bun01, Tea = 3 };

struct Order {
    Dish dish = Dish::Bun01;
    float share = 0;
    std::vector<std::string> notes;

    // One description serves both reading and writing. The keys appear in the JSON in the order of
    // these calls.
    void Describe(Fields& f) {
        f("dish", dish);
        f("share", share);
        f("notes", notes);
    }
};

TEST(Names, ComeFromTheCompiler) {
    EXPECT_EQ(EnumName(Dish::Bun01), "Bun01");
    EXPECT_EQ(EnumName(static_cast<Dish>(1)), "");
    EXPECT_EQ(ParseEnum<Dish>("Tea"), Dish::Tea);
    EXPECT_EQ(ParseEnum<Dish>(""), std::nullopt);
}

TEST(Records, RoundTripAsJsonAndRefuseWhatDoesNotFit) {
    const std::string text = R"({"dish":3,"share":0.1,"notes":["热"]})";
    // The enum is written as its number, and 0.1f as the short 0.1 rather than with the digits of
    // its nearest double.
    EXPECT_EQ(ToJson(Order{Dish::Tea, 0.1f, {"热"}}), text);
    EXPECT_EQ(ToJson(*FromJson<Order>(text)), text);
    // An unknown key is skipped and the missing fields are no error.
    EXPECT_TRUE(FromJson<Order>(R"({"from a later version":1})"));
    // Refused are empty text, a null, a field of the wrong type, and nesting so deep that a parser
    // recursing without a limit would exhaust the stack.
    for (const std::string& bad :
         {std::string(), std::string("null"), std::string(R"({"share":"x"})"), std::string(100000, '[')}) {
        EXPECT_FALSE(FromJson<Order>(bad)) << bad.substr(0, 20);
    }
}

TEST(Dates, ParseOnlyDaysThatExist) {
    // Single M and d accept one digit, here the 2 of February. When formatting, H likewise writes
    // 7 without a leading zero.
    const auto leap = DateTime::Parse("2024-2-29 07:05", "yyyy-M-d HH:mm");
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->AddDays(1).Format("yyyyMMdd H:mm:ss.fff"), "20240301 7:05:00.000");
    // Days count from Sunday as 0, so this Thursday is 4.
    EXPECT_EQ(leap->DayOfWeek(), 4);
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-01-01x", "24-01-01", ""})
        EXPECT_FALSE(DateTime::Parse(bad, "yyyy-MM-dd")) << bad;
}

TEST(Log, FileAndTerminalGetLinesWithoutTheirColours) {
    // Known tags vanish wherever they stand, even inside an address, while other text in angle
    // brackets and lone signs stay as they are.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#00FF00>TRACK:</color> <color=#F020F0>enter</color>", "TRACK: enter"},
        {"<b>bold</b>, <i>slanted</i> and <size=40>big</size>", "bold, slanted and big"},
        {"a < b, 2 > 1, <list> and <bold>", "a < b, 2 > 1, <list> and <bold>"},
        {"x < y <color=red>z</color> <", "x < y z <"},
        {"OpenURL:<color=blue>https://example.test/?a=<b></color>", "OpenURL:https://example.test/?a="},
        {"", ""},
    };
    for (const auto& [line, plain] : cases) EXPECT_EQ(Log::WithoutMarkup(line), plain) << line;
}

TEST(Rotations, EulerAnglesComeBackAndATiltLooksDown) {
    // Angles come back in the range from 0 up to 360, so -20 returns as 340.
    EXPECT_LT(glm::distance(EulerAngles(Euler(33.8f, -20, 100)), Vec3(33.8f, 340, 100)), 1e-3);
    // A positive x angle tilts down: y is -sin 30 = -0.5. The turn of 90 about y carries the
    // remaining cos 30 = 0.866 from z to x.
    const Vec3 forward = Euler(30, 90, 0) * Vec3(0, 0, 1);
    EXPECT_LT(glm::distance(forward, Vec3(0.8660f, -0.5f, 0)), 1e-3);
    EXPECT_LT(glm::distance(EulerAngles(LookRotation(forward)), Vec3(30, 90, 0)), 1e-3);
}

TEST(Numbers, TurnsBlendsBoxesAndSlots) {
    // The result is the shortest turn, above -180 and up to 180. Exactly half a turn is therefore
    // 180 from either side, and whole turns drop out: 720 to 45 is 45.
    const std::pair<std::pair<float, float>, float> turns[] = {
        {{10, 350}, -20}, {{350, 10}, 20}, {{0, 180}, 180}, {{0, -180}, 180}, {{720, 45}, 45}};
    for (const auto& [fromTo, delta] : turns)
        EXPECT_FLOAT_EQ(DeltaAngle(fromTo.first, fromTo.second), delta) << fromTo.first << " " << fromTo.second;
    EXPECT_EQ(Lerp(Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, 0.5f), (Color{0.5f, 0.25f, 0, 0.5f}));
    EXPECT_EQ((Bounds{{0, 0, 0}, {2, 4, -6}}).Center(), Vec3(1, 2, -3));
    // A slot without a matching argument, a slot that is no number and an unclosed brace are left
    // in the text.
    EXPECT_EQ(Strings::Fill("{1} buns for {0}, {2} and {x}", {"Mia", "3"}), "3 buns for Mia, {2} and {x}");
    EXPECT_EQ(Strings::Fill("{0", {"a"}), "{0");
}

using BundleTest = EngineTest;

TEST_F(BundleTest, OpensOnlyWholeAndServesOnlyUndamagedFiles) {
    const std::string packed = Bundle::Pack({{"UI/Menu.bytes", "buns"}, {"ui/menu2.bytes", "tea"}});
    // However short the cut, down to no bytes at all, an incomplete bundle must not open.
    for (size_t length = 0; length < packed.size(); ++length)
        EXPECT_FALSE(Bundle::OpenMemory(packed.substr(0, length)));
    EXPECT_FALSE(Bundle::OpenMemory(packed, 1));

    // Changes just the last byte, which belongs to the contents of the second file. The bundle
    // still opens and serves the first file; the damage shows when the second is loaded.
    const auto bundle = Bundle::OpenMemory(packed.substr(0, packed.size() - 1) + "?");
    // Names are matched without regard to case and without the extension, but as a whole: a mere
    // beginning such as "ui/men" is not found.
    EXPECT_TRUE(bundle->Contains("ui/MENU"));
    EXPECT_FALSE(bundle->Contains("ui/men"));
    // Resolve looks into open bundles, whereas Load does not find the same name.
    EXPECT_EQ(Resources::Resolve<BytesAsset>("ui/MENU")->bytes, "buns");
    EXPECT_FALSE(Resources::Load<BytesAsset>("ui/menu"));
    EXPECT_FALSE(bundle->Load<BytesAsset>("ui/menu2"));
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Forget();

    bundle->Close();
    // Closing ends the bundle itself, so the reference held here tests false and its files can no
    // longer be resolved.
    EXPECT_FALSE(bundle);
    EXPECT_FALSE(Resources::Resolve<BytesAsset>("ui/menu"));
}

}  // namespace
}  // namespace lk
