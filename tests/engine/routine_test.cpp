/*
 * Exercises coroutine routines, promises and events, mostly through what happens when an owner, a
 * handler or the event itself goes away midway. Cook and the free coroutines below write to a list
 * or a flag owned by the test, so the order of entries and the missing ones tell which parts ran.
 * Routines start on a component, which ends them when it dies, or with kNoOwner. Frame numbers in
 * the list show when a wait ended.
 */
#include <gmock/gmock.h>

#include "engine/core/promise.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using testing::ElementsAre;

class Cook : public Component {
public:
    Routine Stir(std::vector<int>* ticks, Seconds wait) {
        ticks->push_back(static_cast<int>(Time::Frame()));
        co_await wait;
        // Touches the component after the wait, so the routine must not be resumed once its owner
        // is gone.
        ++mStirs;
        ticks->push_back(static_cast<int>(Time::Frame()));
    }
    Routine Watch(Ref<Cook> other, std::vector<int>* ticks) {
        co_await other->Stir(ticks, Seconds(10));
        ticks->push_back(-1);
    }
    Routine Quit(bool* wentOn) {
        co_await NextFrame();
        node->DestroyNow();
        // The condition already holds, so only the death of the owner can keep the next line from
        // running.
        co_await Until([] { return true; });
        *wentOn = true;
    }

private:
    int mStirs = 0;
};

Routine Descend(int depth, int* reached) {
    if (depth > 0) co_await Descend(depth - 1, reached);
    // Counted on the way back up, after the inner routine has finished.
    ++*reached;
}

Routine Fail() {
    // Puts the throw in a later tick, outside the call that starts the routine.
    co_await NextFrame();
    throw std::runtime_error("burnt");
}

Routine Then(Routine first, bool* after) {
    co_await std::move(first);
    *after = true;
}

Routine Await(Promise<int> promise, int* got) {
    co_await promise;
    *got = promise.Value().value_or(-1);
}

struct RoutineTest : EngineTest {
    Ref<Cook> NewCook() { return Node::Create("cook")->Add<Cook>(); }
    std::vector<int> ticks;
};

TEST_F(RoutineTest, RunsAtOnceAndSharesWaitsWithoutSharingProgress) {
    const Seconds shared(0.1f);
    const auto cook = NewCook();
    cook->Start(cook->Stir(&ticks, shared));
    Tick(2);
    const RoutineHandle second = cook->Start(cook->Stir(&ticks, shared));
    Step(1);
    // A tick is 1/60 s, so 0.1 s takes six: the first routine runs from frame 0 to 6, the second
    // from 2 to 8. If the shared wait kept its own progress, the second would end early.
    EXPECT_THAT(ticks, ElementsAre(0, 2, 6, 8));
    EXPECT_TRUE(second.IsDone());
}

TEST_F(RoutineTest, EndsWhenStoppedOrWithItsOwner) {
    const auto stopped = NewCook(), destroyed = NewCook(), quitter = NewCook();
    bool wentOn = false;
    stopped->Start(stopped->Stir(&ticks, Seconds(0.1f))).Stop();
    destroyed->Start(destroyed->Stir(&ticks, Seconds(0.1f)));
    // Destroy waits for the end of the tick, which still comes long before the 0.1 s are over. The
    // two zeros are the entries made on starting; neither routine gets to its second one.
    destroyed->node->Destroy();
    quitter->Start(quitter->Quit(&wentOn));
    Step(1);
    EXPECT_THAT(ticks, ElementsAre(0, 0));
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, GoesOnWhenTheObjectThatItWaitsForDies) {
    const auto watcher = NewCook(), other = NewCook();
    watcher->Start(watcher->Watch(other, &ticks));
    other->node->DestroyNow();
    Tick();
    // The inner routine dies with its owner ten seconds early, and that counts as finished for the
    // one awaiting it: -1 is noted without a second frame number.
    EXPECT_THAT(ticks, ElementsAre(0, -1));
}

TEST_F(RoutineTest, NestsDeeplyWithinOneTick) {
    int reached = 0;
    Routines::Start(kNoOwner, Descend(5000, &reached));
    // No tick has passed: all 5001 levels, from 5000 down to 0, ran inside Start.
    EXPECT_EQ(reached, 5001);
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAsOneFault) {
    bool after = false;
    const RoutineHandle routine = Routines::Start(kNoOwner, Then(Fail(), &after));
    Step(1);
    EXPECT_TRUE(routine.IsDone());
    // The exception passes through the awaiting routine as well, so the line after its co_await is
    // not reached, and both together report one fault.
    EXPECT_FALSE(after);
    EXPECT_THAT(Faults::First(), ElementsAre("burnt"));
    Faults::Forget();
}

TEST_F(RoutineTest, APromiseSettlesOnceForEarlyAndLateComers) {
    const Promise<int> promise;
    int awaited = 0;
    const auto note = [this](int value) { ticks.push_back(value); };
    promise.Then({kNoOwner, note}).Catch([] { FAIL(); });
    Routines::Start(kNoOwner, Await(promise, &awaited));
    promise.Resolve(4);
    // The promise is already settled, so this changes nothing and the Catch above stays silent.
    // Copies share one state, which is how the awaiting routine sees the 4.
    promise.Reject("too late");
    promise.Then({kNoOwner, note});
    Tick();
    EXPECT_THAT(ticks, ElementsAre(4, 4));
    EXPECT_EQ(awaited, 4);
}

// A raise goes through the handlers as they stood when it began, but for those whose owner died meanwhile.
TEST_F(RoutineTest, AnEventSurvivesWhatItsHandlersDoToIt) {
    auto event = std::make_unique<Event<>>();
    const auto dying = NewCook();
    Action removed;
    event->Add(kNoOwner, [&] {
        event->Remove(removed);
        event->Add(kNoOwner, [&] { ticks.push_back(0); });
        dying->DestroyNow();
    });
    removed = event->Add(kNoOwner, [&] { ticks.push_back(1); });
    event->Add(dying, [&] { ticks.push_back(2); });
    // Destroys the event in the middle of its own raise; the last handler must still run. Of the
    // others, the removed one runs, the one with the dead owner is skipped, and the one added
    // during the raise has to wait for another.
    event->Add(kNoOwner, [&] { event.reset(); });
    event->Add(kNoOwner, [&] { ticks.push_back(3); });
    event->Raise();
    EXPECT_THAT(ticks, ElementsAre(1, 3));
}

TEST_F(RoutineTest, RemovingTakesOnlyTheLatestOfEqualSubscriptions) {
    Event<> event;
    const Action counted = event.Add(kNoOwner, [&] { ticks.push_back(1); });
    event.Add(counted);
    event.Add(kNoOwner, [&] { ticks.push_back(2); });
    event.Remove(counted);
    event.Raise();
    // The second copy was removed. Taking the first instead would leave 2 before 1.
    EXPECT_THAT(ticks, ElementsAre(1, 2));
}

}  // namespace
}  // namespace lk
