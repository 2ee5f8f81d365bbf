/*
 * Covers action queues and routines, pooled lists, serializers, curve lookup and the address
 * lookup. The routine tests share one string: actions made by Note append to it, and Ticks takes
 * and empties it after each tick. An expected list such as "!b", "an" therefore shows both what
 * ran and in which frame. The pool tests depend on their order of calls, since a released array
 * may be handed to the next list that asks.
 */
#include <gmock/gmock.h>

#include "foundation/helpers/net_work_utils.h"
#include "foundation/helpers/pooled_list.h"
#include "foundation/helpers/tween_curve_utils.h"
#include "foundation/routines/coroutine_manager.h"
#include "foundation/routines/coroutine_runner.h"
#include "foundation/serialization/simple_serializers.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using QVFramework::PooledList;
using testing::ElementsAre;

struct Recipe {
    std::string name;
    std::vector<int> minutes;

    // One description serves writing and reading: the visitor gets each field by reference under
    // its name, so a new field must be added here to be stored.
    void Describe(auto& f) {
        f("name", name);
        f("minutes", minutes);
    }
    bool operator==(const Recipe&) const = default;
};

// Describes no fields, which makes it a type that does not fit a file written from a Recipe.
struct Receipt {
    void Describe(auto&) {}
};

struct LibraryTest : EngineTest {
    LibraryTest() { options.packageFolder = kPackage; }
    Action Note(std::string what) {
        // The action holds a pointer to the fixture, so it must not run after the test has ended.
        return {kNoOwner, [this, what] { notes += what; }};
    }
    // What was noted in each of the next ticks.
    std::vector<std::string> Ticks(int count) {
        std::vector<std::string> each;
        for (int i = 0; i < count; ++i) {
            Tick();
            each.push_back(std::exchange(notes, ""));
        }
        return each;
    }
    std::string notes;
};

TEST_F(LibraryTest, QueuesServeOneActionAFrameAndTheImmediateOneAll) {
    CoroutineManager& manager = CoroutineManager::Instance();
    // This action heads queue "a" and makes no note. The queue it adds, "new", is first served in
    // the next frame, hence "an" in second place.
    manager.QueueAction("a", {kNoOwner, [&] { manager.QueueAction("new", Note("n")); }});
    for (const char* name : {"a", "a", "b", "dropped"}) manager.QueueAction(name, Note(name));
    manager.ClearQueue("dropped");
    // An immediate action added by another immediate one still runs in the same frame.
    manager.ImmediateAction({kNoOwner, [&] { manager.ImmediateAction(Note("!")); }});
    EXPECT_THAT(Ticks(4), ElementsAre("!b", "an", "a", ""));

    manager.DoAction({Note("1"), Note("2"), Note("3"), Note("4")});
    EXPECT_THAT(Ticks(1), ElementsAre("12"));
    // After Dispose the third action still comes through, but the fourth does not.
    manager.Dispose();
    EXPECT_THAT(Ticks(2), ElementsAre("3", ""));
}

TEST_F(LibraryTest, RunnerRoutinesSpaceTheirActionsOut) {
    Routines::Start(kNoOwner, CoroutineRunner::ActionOneByOne({Note("1"), Note("2")}));
    Routines::Start(kNoOwner, CoroutineRunner::DelayBetweenActions(Note("a"), 0.05f, Note("b")));
    int left = 3;
    Routines::Start(kNoOwner, CoroutineRunner::EveryFrameDoOneAction([&] {
                        notes += "e";
                        return --left > 0;
                    }));
    // Start runs a routine up to its first wait, so "1" and "a" are noted before any tick. The
    // every-frame routine waits first, and then runs until its action returns false, three times
    // in all.
    EXPECT_EQ(notes, "1a");
    notes.clear();
    EXPECT_THAT(Ticks(4), ElementsAre("2e", "e", "be", ""));
}

TEST_F(LibraryTest, APooledListAddsRangesAndEmpties) {
    PooledList<int> list;
    const std::vector more{4, 5, 6};
    list.AddRange(more, 2);
    // A count beyond the source is cut to its length, so this adds three: 2 + 3 = 5.
    list.AddRange(more, 9);
    EXPECT_EQ(list.size(), 5);
    EXPECT_TRUE(list.Contains(6));
    EXPECT_FALSE(list.Contains(7));
    list.Clear();
    EXPECT_EQ(list.size(), 0);
    EXPECT_FALSE(list.Contains(4));
    // Clearing keeps the array for further use.
    EXPECT_GT(list.Capacity(), 0);
}

TEST(BufferPoolNodeList, GrowsFromFourByDoublingAndAppendsWhatFallsOutside) {
    QVFramework::BufferPoolNodeList<int> list;
    // The first three inserts build 1, 2, 3. Indices 9 and -1 are out of range, so 4 and 5 are
    // appended, and the fifth item doubles the buffer from 4 to 8.
    for (const auto [index, item] : {std::pair{0, 3}, {0, 1}, {1, 2}, {9, 4}, {-1, 5}}) list.Insert(index, item);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.buffer.size(), 8u);
    EXPECT_THAT(std::span(list.buffer).first(5), testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(LibraryTest, PooledArraysAreReusedButNeverOneThatWasHandedOut) {
    PooledList<int> first, second;
    EXPECT_EQ(first.IndexOf(1), -1);
    for (int i = 0; i < 33; ++i) first.Add(i);
    EXPECT_EQ(first.Capacity(), 64);
    const int* long64 = first.begin();
    const auto handedOut = first.ToArray();
    first.Release();

    second.Reserve(33);
    // The same address proves that the released array was reused.
    EXPECT_EQ(second.begin(), long64);
    for (int i = 0; i < 33; ++i) second.Add(-1);
    second.Trim();
    // second has written -1 over the reused array, so the copy that was handed out must not share
    // it.
    EXPECT_EQ(handedOut->size(), 33u);
    EXPECT_EQ(handedOut->back(), 32);
    first.Reserve(100);
    EXPECT_EQ(first.Capacity(), 192);
}

TEST_F(LibraryTest, APooledListEditsAndSortsStably) {
    PooledList<int> list;
    const std::vector more{21, 10, 20};
    list.Add(11);
    // An index past the end appends, giving 11, 30.
    list.Insert(10, 30);
    list.InsertRange(1, more, 5);
    EXPECT_THROW(list.InsertRange(0, 2, more, 2), std::out_of_range);
    EXPECT_TRUE(list.Remove(30));
    // Only the tens are compared. 11 stays before 10, and 21 before 20, because equal elements
    // keep their order.
    list.Sort([](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(*list.ToArray(), ElementsAre(11, 10, 21, 20));
}

TEST_F(LibraryTest, AnUnusedPoolOfAnOddLengthIsEmptied) {
    const auto token = std::make_shared<int>();
    PooledList<std::shared_ptr<int>> list;
    list.Reserve(100);
    list.Add(token);
    list.Release();
    const auto useOtherPools = [&] {
        for (int i = 0; i < 3; ++i) {
            Tick();
            list.Reserve(1000);
            list.Release();
        }
    };
    useOtherPools();
    // The released array still holds its copy of the token, beside the one held here.
    EXPECT_EQ(token.use_count(), 2);
    // Once this wait has passed, using the pools of other lengths is enough to drop the idle array
    // and its contents.
    Tick(PooledList<int>::collectCondition);
    useOtherPools();
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(LibraryTest, SerializersRoundTripThroughFilesAndAnswerNoneForTheRest) {
    const Recipe recipe{"包子", {3, 5}};
    // Nothing here makes the folder "new"; the writers have to.
    const std::string binary = profile / "new/recipe.bytes", json = profile / "new/recipe.json";
    ASSERT_TRUE(SimpleBinarySerializer::WriteToFileByte(recipe, binary) && SimpleJsonWriter::WriteToFile(recipe, json));
    EXPECT_EQ(SimpleBinarySerializer::ReadFromFileByte<Recipe>(binary), recipe);
    EXPECT_EQ(SimpleJsonReader::ReadFromFile<Recipe>(json), recipe);

    // A wrong type, the other format, a missing file and a path that treats a file as a folder all
    // give an empty or false answer, not an exception.
    EXPECT_FALSE(SimpleBinarySerializer::ReadFromFileByte<Receipt>(binary));
    EXPECT_FALSE(SimpleBinarySerializer::ReadFromFileByte<Recipe>(json));
    EXPECT_FALSE(SimpleJsonReader::ReadFromFile<Recipe>(binary));
    EXPECT_FALSE(SimpleJsonReader::ReadFromFile<Recipe>(profile / "missing"));
    EXPECT_FALSE(SimpleJsonWriter::WriteToFile(recipe, json + "/below a file"));
}

TEST_F(LibraryTest, FindsCurvesAndAnAddress) {
    EXPECT_TRUE(TweenCurveUtils::GetCurve("QTan"));
    EXPECT_FALSE(TweenCurveUtils::Get("Q"));
    EXPECT_FALSE(TweenCurveUtils::Get("qtan")) << "names match letter for letter";
    EXPECT_THAT(NetWorkUtils::GetIP(NetWorkUtils::ADDRESSFAM::IPv4), testing::MatchesRegex("([0-9]+\\.){3}[0-9]+"));
}

}  // namespace
}  // namespace lk
