/*
 * Checks copying, moving and deleting, path arithmetic, zip archives and reading from the package
 * folder on real files under the test's profile. The fixture fills a source tree in which each
 * file's text is its own relative name, so the content tells where a file came from, and makes
 * that tree the package folder too. Blocking calls are checked at once, while coroutine versions
 * are started as routines and ticked until done. Many tests look just as closely at what must stay
 * untouched: the source, an older target, and whatever lies outside the target folder.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/resource/bundle.h"
#include "engine/scene/node.h"
#include "foundation/files/crypt_utils.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/zip_helper.h"
#include "foundation/helpers/extensions.h"
#include "support/engine_test.h"
#include "support/log_lines.h"
#include "support/loopback_server.h"

namespace lk {
namespace {

using namespace FileHelper;
using ContainerCoreMain::Extensions::MoveDirectory;

TEST(Digests, MatchTheStandardVectors) {
    EXPECT_EQ(CryptUtils::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The outer call goes on from the inner one's checksum, so the two pieces give the value of
    // "123456789" in one go.
    EXPECT_EQ(CryptUtils::CRC32("6789", CryptUtils::CRC32("12345")), 0xCBF43926);
}

class Files : public EngineTest {
protected:
    Files() {
        options.packageFolder = from;
        for (const char* name : {"a.txt", "a.tmp", "sub/b.txt", "skip/c.txt"}) WriteTextToFile(from + "/" + name, name);
    }

    const std::string from = profile / "from", to = profile / "to";
};

TEST_F(Files, FoldersAreCopiedWithTheirFiltersAndFailuresAreReported) {
    WriteTextToFile(to + "/a.txt", "mine");
    Names copied;
    // a.txt is there already and overwriting is off, a.tmp is filtered by its ending and skip by
    // its folder name, which leaves one file. The callback hears only of files that were really
    // copied.
    EXPECT_TRUE(CopyDirectoryAllChildren(from, to, {".tmp"}, {"skip"}, false,
                                         {kNoOwner, [&](const std::string& file) { copied.push_back(file); }}));
    EXPECT_EQ(copied, Names{to + "/sub/b.txt"});
    EXPECT_EQ(ReadBytes(to + "/a.txt"), "mine");
    EXPECT_FALSE(CopyDirectoryAllChildren(profile / "missing", to));

    // The flat copy clears its target, so the sub folder made above is gone, and it turns
    // sub/b.txt into sub_b.txt.
    EXPECT_TRUE(CopyDirectoryToFlatFolder(from + "/", to));
    EXPECT_FALSE(Exists(to + "/sub"));
    EXPECT_TRUE(DeleteFiles(to, "sub_b.txt"));
    EXPECT_FALSE(DeleteFiles(to, "sub_b.txt"));
}

// A folder's own files are copied before its sub-folders, and a folder made for them takes its source's permissions.
TEST_F(Files, AFoldersFilesComeBeforeItsSubFolders) {
    const std::string tree = profile / "tree";
    // Five names at the top and three in folders, mixed so that neither the order of creation nor
    // that of the alphabet would pass.
    for (const char* name : {"k.txt", "d/x.txt", "m.txt", "b/y.txt", "a.txt", "z.txt", "c/w.txt", "q.txt"})
        WriteTextToFile(tree + "/" + name, name);
    std::filesystem::permissions(tree, std::filesystem::perms::owner_all | std::filesystem::perms::group_read);
    Names copied;
    EXPECT_TRUE(CopyDirectoryAllChildren(tree, to, {}, {}, false,
                                         {kNoOwner, [&](const std::string& file) { copied.push_back(file); }}));
    ASSERT_EQ(copied.size(), 8u);
    for (size_t i = 0; i < copied.size(); ++i)
        EXPECT_EQ(Strings::Contains(copied[i].substr(to.size() + 1), "/"), i >= 5) << copied[i];
    EXPECT_EQ(std::filesystem::status(to).permissions(),
              std::filesystem::perms::owner_all | std::filesystem::perms::group_read);
}

TEST_F(Files, NothingIsLostByCopyingOrMovingOntoItself) {
    EXPECT_THROW(MoveDirectory(from, from + "/"), std::invalid_argument);
    EXPECT_THROW(MoveDirectory(from, from + "/sub/new"), std::invalid_argument);
    // The flat copy clears its target, which here would delete the source along with it.
    EXPECT_FALSE(CopyDirectoryToFlatFolder(from + "/sub", from));
    EXPECT_ANY_THROW(CopyFile(from + "/a.txt", from + "/./a.txt", true));

    // This folder's name begins with the whole of from, but it is a sibling and no child, so the
    // move is allowed and replaces the a.txt there.
    WriteTextToFile(from + "2/a.txt", "replaced");
    MoveDirectory(from, from + "2");
    EXPECT_FALSE(Exists(from));
    for (const char* name : {"a.txt", "sub/b.txt"}) EXPECT_EQ(ReadBytes(from + "2/" + name), name);
}

TEST(Paths, ARootIsCutOnlyAtTheStart) {
    // The last argument is the least number of digits, filled up with zeros; a longer number such
    // as 1234 is not shortened.
    EXPECT_EQ(CreateFileName("shots/pic", 7, ".png", 3), "shots/pic007.png");
    EXPECT_EQ(CreateFileName("pic", 1234, "", 0), "pic1234");
    // Backslashes count as slashes, which gives /a/b/a/c. Only the first /a is cut; the second
    // belongs to the rest.
    EXPECT_EQ(AbsoluteToRelativePath("/a", "\\a\\b/a/c"), "b/a/c");
    EXPECT_EQ(AbsoluteToRelativePath("/a/", "/a"), "");
    EXPECT_EQ(AbsoluteToRelativePath("/a", "/ab/a/c"), "/ab/a/c");

    // A folder matches only on whole parts of the path: /ab and /a-old share letters with /a but
    // lie beside it.
    for (const auto& [path, folder, below] : {std::tuple{"/a/b", "/a", true},
                                              {"/a", "/a/", true},
                                              {"/ab", "/a", false},
                                              {"x/a/b", "/a", false},
                                              {"/a-old/b", "/a", false}})
        EXPECT_EQ(StartsWithFolder(path, folder), below) << path << " " << folder;
}

TEST_F(Files, ArchivesRoundTripAndStayInsideTheirTarget) {
    WriteTextToFile(from + "/../evil.txt", "evil");
    // All three spell the same file, one level above from. The first and third begin with from as
    // text, so a plain comparison of prefixes would let them in.
    for (const std::string& outside : {from + "/../evil.txt", profile / "evil.txt", from + "/sub/../../evil.txt"})
        EXPECT_ANY_THROW(ZipHelper::CreateZip({from + "/sub", outside}, from, profile / "all.zip")) << outside;
    ZipHelper::CreateZip({from + "/sub"}, from, profile / "all.zip");
    // Deleted so that finding it later could only mean that unpacking had made it.
    DeleteFile(profile / "evil.txt");

    ZipHelper::UnzipFile(profile / "all.zip", to + "/");
    EXPECT_EQ(ReadBytes(to + "/sub/b.txt"), "sub/b.txt");
    EXPECT_FALSE(Exists(profile / "evil.txt"));
    EXPECT_ANY_THROW(ZipHelper::UnzipFile(from + "/a.txt", to));
}

// Stored entries, written by hand so that the archive may hold names that no archiver of ours writes.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Appends the lowest byte first: 0x04034b50 in 4 bytes becomes 50 4b 03 04. The shift binds
    // tighter than the &.
    const auto put = [](std::string& out, size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    std::string local, central, end;
    for (const auto& [name, data] : entries) {
        // Taken before this entry's header is added, since the directory has to point at that
        // header's first byte.
        const size_t offset = local.size();
        // From the version needed to the length of the extra field, the same in both headers. 0x21 is 1 January 1980.
        std::string fields;
        // 26 bytes in all. Both sizes are the same because the data is stored as it is, which the
        // zero in third place declares.
        for (const auto& [value, bytes] : std::initializer_list<std::pair<size_t, int>>{{20, 2},
                                                                                        {0, 2},
                                                                                        {0, 2},
                                                                                        {0, 2},
                                                                                        {0x21, 2},
                                                                                        {CryptUtils::CRC32(data), 4},
                                                                                        {data.size(), 4},
                                                                                        {data.size(), 4},
                                                                                        {name.size(), 2},
                                                                                        {0, 2}})
            put(fields, value, bytes);
        put(local, 0x04034b50, 4);
        local += fields + name + data;
        // The entry is listed a second time for the directory, with one more version field ahead
        // of the shared ones and the offset behind them.
        put(central, 0x02014b50, 4);
        put(central, 20, 2);
        central += fields;
        central.append(10, '\0');  // comment length, disk, internal and external attributes
        put(central, offset, 4);
        central += name;
    }
    // The closing record gives the count twice, then the size of the directory and its start,
    // which is local.size() because the directory follows directly on the entries.
    put(end, 0x06054b50, 4);
    put(end, 0, 4);
    put(end, entries.size(), 2);
    put(end, entries.size(), 2);
    put(end, central.size(), 4);
    put(end, local.size(), 4);
    put(end, 0, 2);
    return local + central + end;
}

TEST_F(Files, UnpackingSkipsEveryEntryThatWouldLandOutside) {
    // The folder has to exist before a link can be made in it. The link leads up to the profile,
    // so link/evil.txt holds no ".." and would still land outside.
    std::filesystem::create_directories(to);
    std::filesystem::create_directory_symlink(profile.Path(), to + "/link");
    // The harmless entries come last, so they arrive only if the others are skipped rather than
    // ending the unpacking.
    WriteBytesToFile(profile / "hostile.zip", StoredZip({{"../evil.txt", "x"},
                                                         {"/evil.txt", "x"},
                                                         {"inner/../../evil.txt", "x"},
                                                         {"link/evil.txt", "x"},
                                                         {"folder/", ""},
                                                         {"kept.txt", "kept"}}));
    ZipHelper::UnzipFile(profile / "hostile.zip", to + "/");
    EXPECT_EQ(ReadBytes(to + "/kept.txt"), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(to + "/folder"));
    EXPECT_FALSE(Exists(profile / "evil.txt") || Exists("/evil.txt") || Exists(to + "/inner"));
}

// The destination is a prefix of text: without its closing "/", the names run on from its last part.
TEST_F(Files, EntriesAreAddedToAnOpenArchiveAndUnpackedAfterTheDestinationAsText) {
    {
        ZipHelper::ZipStream archive(profile / "open.zip", from);
        // Names are relative to the root given to the stream, so this entry becomes sub/b.txt and
        // not b.txt.
        ZipHelper::CreateZipFiles(from + "/sub", archive);
        ZipHelper::CreateZipFiles(std::vector<std::string>{from + "/skip", from + "/a.txt"}, archive);
        EXPECT_ANY_THROW(ZipHelper::CreateZipFiles(from + "/a.txt", archive)) << "a file is no folder";
        archive.Close();
    }
    ZipHelper::UnzipFile(profile / "open.zip", to + "/copy-");
    for (const char* name : {"sub/b.txt", "skip/c.txt", "a.txt"}) EXPECT_EQ(ReadBytes(to + "/copy-" + name), name);

    {
        ZipHelper::ZipStream dropped(profile / "dropped.zip", from);
        ZipHelper::CreateZipFiles(std::vector<std::string>{from + "/a.txt"}, dropped);
    }
    EXPECT_FALSE(Exists(profile / "dropped.zip")) << "an archive left unclosed is not written";
}

TEST_F(Files, SizesAreCountedAndChildrenClearedButForTheSpared) {
    WriteBytesToFile(to + "/big.bin", std::string(3000, 'x'));
    WriteBytesToFile(to + "/deep/small.bin", std::string(1500, 'x'));
    WriteBytesToFile(to + "/.hidden", "kept");
    // Each file counts in whole units of 1024 bytes and the rest is dropped: 3000 gives 2, 1500
    // gives 1 and the 4 of .hidden give 0. Dividing the total of 4504 bytes would give 4 instead.
    EXPECT_EQ(GetAllFileSize(to), 3);
    EXPECT_EQ(GetAllFileSize(to + "/none"), 0);
    DeleteAllChild(to, kHidden);
    EXPECT_FALSE(Exists(to + "/big.bin") || Exists(to + "/deep"));
    EXPECT_EQ(ReadBytes(to + "/.hidden"), "kept");
    EXPECT_EQ(GetCachesFolderPath("cache"), GetWritableFolderPath("cache"));

    ZipHelper::CreateZip(from, profile / "from.zip");
    ZipHelper::UnzipFile(profile / "from.zip", to + "/unzipped/");
    EXPECT_EQ(ReadBytes(to + "/unzipped/sub/b.txt"), "sub/b.txt");
}

TEST_F(Files, SourcesMayBeUrlsAndAFailedCopyLeavesTheTargetAlone) {
    LoopbackServer server;
    server.Get("/picture", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(Pixels::Filled(3, 2, {}).EncodePng(), "image/png");
    });
    const std::string url = server.Start(), copy = to + "/copy";
    EXPECT_EQ(ReadTexture(url + "/picture")->Width(), 3);

    SyncCopyAppAssetsToFile("file:///" + from + "/a.txt", copy);
    // An HTTP error and an absent file, each through the blocking version and the routine; the
    // copy made above must survive all four.
    for (const std::string& missing : {url + "/missing", from + "/missing"}) {
        SyncCopyAppAssetsToFile(missing, copy);
        const RoutineHandle copying = Routines::Start(kNoOwner, CopyAppAssetsToFile(missing, copy));
        while (!copying.IsDone()) Tick();
        EXPECT_EQ(ReadFileAllText(copy), "a.txt");
    }
}

// A path becomes a file URL, its own leading slash kept, and is copied as one.
TEST_F(Files, APackagedPathIsCopiedAsAFileUrl) {
    const LogLines log;
    const RoutineHandle copying = Routines::Start(kNoOwner, CopyAppAssetsToFile(from + "/missing", to + "/copy"));
    while (!copying.IsDone()) Tick();
    const std::string url = "file:///" + from + "/missing";
    EXPECT_EQ(log.Count("\nurl:" + url + "\nsrc :" + url + "\ndest:" + to + "/copy"), 1);
    EXPECT_FALSE(Exists(to + "/copy"));
}

// Takes the whole ten seconds, asleep.
TEST_F(Files, ABlockingCopyGivesUpOnAServerThatNeverEnds) {
    LoopbackServer server;
    server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            // Four bytes every tenth of a second keep the connection busy, so a limit on silence
            // would not strike; it takes one on the whole time to end the copy.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return sink.write("more", 4);
        });
    });
    SyncCopyAppAssetsToFile(server.Start() + "/endless", to + "/copy");
    EXPECT_FALSE(Exists(to + "/copy"));
}

TEST_F(Files, PropertyListsBecomeJson) {
    WriteTextToFile(from + "/menu.plist",
                    "<?xml version=\"1.0\"?><plist><dict><key>buns</key><array><integer>-3</integer>"
                    "<string>hot</string><true/></array></dict></plist>");
    EXPECT_EQ(ReadAppAssetsPlist("menu.plist").dump(), R"({"buns":[-3,"hot",true]})");
    EXPECT_ANY_THROW(ReadAppAssetsPlistArray("menu.plist"));
    EXPECT_ANY_THROW(ReadAppAssetsPlist("a.txt"));
}

TEST_F(Files, PicturesInThePackageAreReadEitherWay) {
    WriteBytesToFile(from + "/picture.png", Pixels::Filled(3, 2, {}).EncodePng());
    EXPECT_EQ(ReadAppAssetsTexture("picture.png")->Width(), 3);
    // A file that is no picture gives an empty texture here instead of throwing.
    EXPECT_FALSE(ReadAppAssetsTexture("a.txt"));

    Asset<Texture> read;
    const RoutineHandle reading = Routines::Start(
        kNoOwner, ReadAppAssetsTexture("picture.png", {kNoOwner, [&](Asset<Texture> texture) { read = texture; }}));
    while (!reading.IsDone()) Tick();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Height(), 2);
}

TEST_F(Files, ABundleOnDiskPutsItsBlueprintIntoTheScene) {
    WriteBytesToFile(to + "/stall",
                     Bundle::Pack({{"notes.bytes", "-"}, {"Shop/Stall.blueprint", R"({"name": "stall"})"}}));
    // The name without a file goes first: its routine must still come to an end, and the load
    // after it must still work.
    for (const char* name : {"nothing", "stall"}) {
        const RoutineHandle loading = Routines::Start(kNoOwner, LoadAssetbundleFromLocal(to, name));
        while (!loading.IsDone()) Tick();
    }
    EXPECT_TRUE(Node::FindActive("stall"));
}

}  // namespace
}  // namespace lk
