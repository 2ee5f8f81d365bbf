/*
 * Checks the pacing of engine ticks against uneven frame times, and which links and files may be
 * passed to the system. The pacer is fed made-up frame lengths, so no real time passes. For links
 * a recording opener takes the system's place, and what it collects shows exactly which addresses
 * got through.
 */
#include "engine/os/os.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/os/tick_pacer.h"

namespace lk {
namespace {

TEST(TickPacerTest, KeepsSixtyTicksASecondAtAnyFrameRateAndGivesUpOnAStall) {
    for (const int framesPerSecond : {20, 30, 50, 75, 144}) {
        TickPacer pacer;
        int ticks = 0;
        // At 20 frames a second a frame owes three ticks, which still fits under the usual limit
        // of four. Ten seconds owe 600 at any of these rates.
        for (int frame = 0; frame < framesPerSecond * 10; ++frame) ticks += pacer.TicksFor(1.0 / framesPerSecond);
        EXPECT_NEAR(ticks, 600, 1) << framesPerSecond;
    }
    TickPacer pacer;
    // A stall of 30 s owes 1800 ticks but yields four, and the rest is dropped: the next normal
    // frame yields one again. With the larger limit 0.1 s gives its full 6 ticks, and a long stall
    // 15.
    EXPECT_EQ(pacer.TicksFor(30), 4);
    EXPECT_EQ(pacer.TicksFor(1.0 / 60), 1);
    EXPECT_EQ(pacer.TicksFor(0.1, TickPacer::kMaxCatchUpKeepingTime), 6);
    EXPECT_EQ(pacer.TicksFor(30, TickPacer::kMaxCatchUpKeepingTime), 15);
}

TEST(TickPacerTest, ADisplayNearSixtyHertzHardlyEverStutters) {
    TickPacer pacer;
    RandomStream jitter;
    int uneven = 0;
    double before = 0;
    for (int frame = 1; frame <= 6000; ++frame) {
        // The jitter is added to the frame's moment, not to its length, so the errors do not pile
        // up.
        const double now = frame / 59.94 + jitter.Range(-0.0005f, 0.0005f);
        uneven += pacer.TicksFor(now - std::exchange(before, now)) != 1;
    }
    // 6000 frames at 59.94 Hz last 100.1 s and owe 6006 ticks, so about six frames must run two.
    // The limit leaves a little room beyond that.
    EXPECT_LE(uneven, 15);
}

TEST(OsTest, OpensOnlyWebAndMailLinks) {
    std::vector<std::string> opened;
    Os::SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    for (const char* url :
         {"file:///etc/passwd", "--help", "javascript:x", " http://a.test", "http://a.test/\nrm", ""}) {
        EXPECT_FALSE(Os::OpenUrl(url)) << url;
    }
    const std::vector<std::string> allowed{"http://a.test/$(x);y", "HTTPS://a.test", "mailto:a@a.test"};
    for (const std::string& url : allowed) Os::OpenUrl(url);
    // Holds the allowed links unchanged and in order, and so also proves that no refused one
    // reached the opener.
    EXPECT_EQ(opened, allowed);
}

TEST(OsTest, AFileLinkEscapesAllButPlainCharactersAndOpensOnlyWhatExists) {
    // The lamp sign becomes its three UTF-8 bytes. An unescaped # would begin a fragment and cut
    // the path short. The closing slash is dropped.
    EXPECT_EQ(Os::FileUrl("/opt/my games/灯#1/"), "file:///opt/my%20games/%E7%81%AF%231");
    EXPECT_EQ(Os::FileUrl("/a/./b/../c.html"), "file:///a/c.html");
    std::vector<std::string> opened;
    Os::SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    EXPECT_FALSE(Os::OpenFile("/no/such/page.html"));
    // Existing is not enough: a directory is refused.
    EXPECT_FALSE(Os::OpenFile("/"));
    EXPECT_TRUE(Os::OpenFile("/etc/hostname"));
    EXPECT_EQ(opened, std::vector<std::string>{"file:///etc/hostname"});
}

}  // namespace
}  // namespace lk
