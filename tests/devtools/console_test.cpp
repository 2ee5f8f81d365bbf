/*
 * Drives the debug console through real HTTP requests on the loopback address and checks its
 * routes, its secret, the files it serves and takes in, its commands, its log files and its
 * shutdown. Begin sends a request from another thread, and Finish ticks the engine on the test's
 * thread until the answer is there, because some requests wait for the main thread. Get, Upload
 * and Type build on this pair and add the secret, while Send leaves it out. A test that calls
 * Begin alone leaves the main thread still while the request is under way.
 */
#include "devtools/console/console.h"

#include <filesystem>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "devtools/console/console_routes.h"
#include "devtools/console/console_server.h"
#include "devtools/console/served_files.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "foundation/files/file_helper.h"
#include "foundation/settings/setting_asset.h"
#include "support/engine_test.h"

namespace lk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

class ConsoleTest : public EngineTest {
protected:
    ConsoleTest() { options.packageFolder = kPackage; }

    void SetUp() override {
        EngineTest::SetUp();
        Settings().ConsoleAddress = "127.0.0.1";
        server = ConsoleServer::Instance();
        // Port 0 lets the system pick a free port; Port and Link tell which one it became.
        server->StartServer(0, true);
    }

    // The request is under way, and nothing ticks.
    auto Begin(std::function<httplib::Result(httplib::Client&)> request) {
        // The port is read here, on the calling thread, so the task works on copies and does not
        // touch the server object.
        return std::async(std::launch::async, [request, port = server->Port()] {
            httplib::Client client("127.0.0.1", port);
            // Targets go out as the tests wrote them. With encoding on, the client could change a
            // path such as %2e%2e%2f before the server sees it.
            client.set_url_encode(false);
            const httplib::Result result = request(client);
            // A request without any answer becomes a default Response, whose status is not 200, so
            // the tests that stop the server can check it like any other.
            return result ? *result : httplib::Response();
        });
    }
    // Waiting without ticks would never end for a request whose work is queued for this thread.
    httplib::Response Finish(std::future<httplib::Response> answer) {
        while (answer.wait_for(1ms) != std::future_status::ready) Tick();
        return answer.get();
    }
    // With the secret of the link on the label.
    std::string Keyed(const std::string& target) {
        // The key must be the last part of the link, as everything from key= on is taken. The
        // target / becomes /?key=..., and /console/run?command=cp becomes
        // /console/run?command=cp&key=...
        const std::string link = server->Link();
        return target + (target.find('?') == target.npos ? "?" : "&") + link.substr(link.find("key="));
    }
    httplib::Response Get(const std::string& target, const httplib::Headers& headers = {}) {
        return Finish(Begin([=, this](httplib::Client& client) { return client.Get(Keyed(target), headers); }));
    }
    httplib::Response Upload(const std::string& name, const std::string& bytes) {
        // The name travels in a field of its own; the file name of the part itself is just x.
        const httplib::MultipartFormDataItems form{{"file", bytes, "x", "application/octet-stream"},
                                                   {"filename", name}};
        return Finish(Begin([=, this](httplib::Client& client) { return client.Post(Keyed("/upload"), form); }));
    }
    // Answers what the line added to the output.
    std::string Type(const std::string& line) {
        // The output must not get shorter while the line runs, since substr throws when the old
        // length lies beyond the end.
        const size_t before = console.Output().size();
        // Escaped twice, because two layers come off on the way to the command: a percent sign
        // leaves here as %2525, becomes %25 and then % again.
        EXPECT_EQ(Get("/console/run?command=" + Http::Escape(Http::Escape(line))).status, 200);
        return Get("/console/out").body.substr(before);
    }

    void Put(const std::string& path, const std::string& text) { FileHelper::WriteTextToFile(profile / path, text); }
    std::string Read(const std::string& path) { return FileHelper::ReadBytes(profile / path).value_or("(none)"); }

    // Secrets beside the served folders, and links that lead to them.
    void LayTraps() {
        // The name files2 begins like files, so a check that compares only the start of the path
        // would take it for a part of the served folder.
        for (const char* path : {"secret.txt", "files2/secret.txt", "outside/secret.txt"}) Put(path, "secret");
        Put("files/sub/fine.txt", "fine");
        fs::create_directories(profile / "cache");
        for (const std::string root : {"files", "cache"}) {
            fs::create_symlink(profile / "secret.txt", profile / (root + "/link.txt"));
            fs::create_directory_symlink(profile / "outside", profile / (root + "/door"));
        }
        // Opening a pipe that nobody writes to blocks, so a server that read it like a plain file
        // would hang here.
        mkfifo((profile / "files/pipe.txt").c_str(), 0600);
    }
    // The save and the logs are left out because they may come and go by themselves, and the sets
    // taken before and after a test are to be compared.
    std::set<std::string> EveryPath() {
        std::set<std::string> paths;
        for (const fs::path& path : fs::recursive_directory_iterator(profile.Path())) {
            if (!path.filename().string().starts_with("save.") && path.extension() != ".log") paths.insert(path);
        }
        return paths;
    }

    std::string Secret() {
        const std::string link = server->Link();
        // The 4 skips the characters of key= itself.
        return link.substr(link.find("key=") + 4);
    }
    // Without the secret.
    httplib::Response Send(const std::string& target) {
        return Finish(Begin([=](httplib::Client& client) { return client.Get(target); }));
    }

    Ref<ConsoleServer> server;
    Console& console = Console::Instance();
};

TEST_F(ConsoleTest, ServesItsOwnPagesFromThePackageAndTheFilesThenTheCache) {
    EXPECT_THAT(Get("/").body, HasSubstr("<title>Lantern Kitchen console"));
    EXPECT_THAT(Get("/").body + Get("/upload.html").body + Get("/console.css").body, Not(HasSubstr("src=")));
    // The icon and any built-in page come as a download while no file takes their names; an icon has no route else.
    EXPECT_THAT(Get("/download/favicon.ico").body, testing::StartsWith("\x89PNG"));
    EXPECT_EQ(Get("/download/index.html").body, Get("/").body);
    EXPECT_EQ(Get("/favicon.ico").status, 404);

    EXPECT_EQ(Get("/").get_header_value("Content-Type"), "text/html");

    // Files of their names, which anybody may have uploaded, never take their place.
    const std::string ownPage = Get("/").body, ownStyle = Get("/console.css").body;
    for (const char* name : {"index.html", "upload.html", "console.css", "favicon.ico"}) {
        Put("cache/"s + name, "cached");
        Put("files/"s + name, "kept");
    }
    EXPECT_EQ(Get("/").body, ownPage);
    EXPECT_EQ(Get("/index.html").body, ownPage);
    EXPECT_EQ(Get("/console.css").body, ownStyle);
    EXPECT_THAT(Get("/upload.html").body, Not(HasSubstr("kept")));
    // Both folders hold this name, and the text from files wins over the one from cache.
    EXPECT_EQ(Get("/download/console.css").body, "kept");
    EXPECT_EQ(Get("/download/favicon.ico").body, "kept");

    // Among the files, only a picture shows in the browser: anything that it could run or apply is a download.
    for (const char* name : {"page.html", "script.js", "style.css", "data.json", "notes.txt"}) {
        Put("files/"s + name, "kept");
        const httplib::Response kept = Get("/"s + name);
        EXPECT_EQ(kept.body, "kept");
        EXPECT_EQ(kept.get_header_value("Content-Type"), "application/octet-stream") << name;
        EXPECT_EQ(kept.get_header_value("Content-disposition"), fmt::format(R"(attachment; filename="{}")", name));
        // With nosniff a browser keeps to the declared type and does not guess another from the
        // content.
        EXPECT_EQ(kept.get_header_value("X-Content-Type-Options"), "nosniff");
    }
    Put("cache/picture.png", "\x89PNG");
    EXPECT_EQ(Get("/picture.png").get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(Get("/picture.png").get_header_value("Content-disposition"), "");

    const std::string large(200'000, 'x');
    Put("files/sub/a \"b\".bin", large);
    // The plain route does not find this file, while the download route below gives it whole.
    EXPECT_EQ(Get("/sub/a%20%22b%22.bin").status, 404);
    const httplib::Response download = Get("/download/sub/a%20%22b%22.bin");
    EXPECT_EQ(download.body, large);
    EXPECT_EQ(download.get_header_value("Content-Type"), "application/octet-stream");
    // The header names the file without its folder, and the quotes within the name are escaped so
    // that they do not end it early.
    EXPECT_EQ(download.get_header_value("Content-disposition"), R"(attachment; filename="a \"b\".bin")");
}

TEST_F(ConsoleTest, EveryRouteWantsThisRunsSecret) {
    Put("files/x.txt", "x");
    Prefs::SetString("kept", "1");
    // The wrong key shares its first 31 characters with the right one and differs in the last: a
    // final 0 becomes 1, anything else becomes 0. A comparison that stops early would let it pass.
    const std::string first = Secret(), wrong = first.substr(0, 31) + (first.back() == '0' ? '1' : '0');
    EXPECT_EQ(first.size(), 32u);
    EXPECT_THAT(server->node->GetInChildren<Label>()->Text(), HasSubstr(server->Link()));

    const char* routes[] = {"/",
                            "/upload.html",
                            "/console.css",
                            "/favicon.ico",
                            "/console/out",
                            "/console/run?command=cp",
                            "/console/commandHistory?index=0",
                            "/console/complete?command=c",
                            "/download/x.txt",
                            "/x.txt",
                            "/missing.txt"};
    for (const std::string route : routes) {
        const char separator = route.find('?') == route.npos ? '?' : '&';
        // In turn: no key, an empty one, one wrong character, one character too many, and the
        // right value under a name in capitals.
        for (const std::string& key : {""s, "key="s, "key=" + wrong, "key=" + first + "0", "KEY=" + first}) {
            const httplib::Response refused = Send(route + separator + key);
            EXPECT_EQ(refused.status, 403) << route << separator << key;
            EXPECT_EQ(refused.body, "") << route;
        }
        // With the key a route may still answer 404, as /missing.txt does; it just must not be
        // refused.
        EXPECT_NE(Get(route).status, 403) << route;
    }
    // The command cp clears the prefs, so the empty value shows that the request with the key did
    // run.
    EXPECT_EQ(Prefs::GetString("kept"), "");

    Prefs::SetString("kept", "1");
    // A restart makes a new secret. The old one must then be refused before the command has any
    // effect, so the value set above stays.
    server->Stop();
    server->StartServer(0, true);
    EXPECT_NE(Secret(), first);
    EXPECT_EQ(Send("/console/run?command=cp&key=" + first).status, 403);
    EXPECT_EQ(Prefs::GetString("kept"), "1");

    // Sent without a key, to show that a refused upload leaves no file behind.
    auto upload = Begin([](httplib::Client& client) {
        return client.Post("/upload", {{"file", "evil", "x", "text/html"}, {"filename", "evil.html"}});
    });
    EXPECT_EQ(Finish(std::move(upload)).status, 403);
    EXPECT_THAT(ServedFiles::List(profile / "files"), testing::Each(Not(HasSubstr("evil"))));
    EXPECT_THAT(ServedFiles::List(profile / "files"), testing::Each(Not(HasSubstr("incoming"))));

    // Neither in the log, nor in the save, nor among the files.
    Log::Info("{}", Type("help"));
    // Both secrets are looked for, that of the first start and the current one, in every file
    // below the profile.
    for (const fs::path& path : fs::recursive_directory_iterator(profile.Path())) {
        const std::string bytes = FileHelper::ReadBytes(path).value_or("");
        EXPECT_THAT(bytes, Not(HasSubstr(first)));
        EXPECT_THAT(bytes, Not(HasSubstr(Secret()))) << path;
    }
}

TEST_F(ConsoleTest, OnlyItsOwnNamesReachIt) {
    const std::string port = std::to_string(server->Port());
    // A page under a foreign name that resolves to this machine sends that name as Host, so only
    // the console's own names pass, in any case of letters. The port may be left out or be any
    // number from 1 to 65535, not just the server's own: 65535 passes and 65536 does not, and
    // 00080 counts as 80.
    const std::pair<std::string, int> hosts[] = {{"127.0.0.1:" + port, 200},
                                                 {"localhost:" + port, 200},
                                                 {"LocalHost", 200},
                                                 {"evil.example:" + port, 403},
                                                 {"127.0.0.1.evil.example", 403},
                                                 {"localhost.evil.example:" + port, 403},
                                                 {"127.0.0.1:" + port + "@evil.example", 403},
                                                 {"evil.example@127.0.0.1:" + port, 403},
                                                 {"127.0.0.1:" + port + ":1", 403},
                                                 {"127.0.0.1:", 403},
                                                 {"127.0.0.1:0", 403},
                                                 {"127.0.0.1:99999", 403},
                                                 {"localhost:65536", 403},
                                                 {"localhost:65535", 200},
                                                 {"localhost:00080", 200},
                                                 {"127.0.0.1:" + port + " evil.example", 403},
                                                 {"[127.0.0.1]:" + port, 403},
                                                 {"", 403}};
    for (const auto& [host, status] : hosts) EXPECT_EQ(Get("/console/out", {{"Host", host}}).status, status) << host;

    // Whichever of two a reader would take, the request is refused.
    for (const auto& [first, second] : {std::pair{"evil.example", "127.0.0.1"}, {"127.0.0.1", "evil.example"}}) {
        // Headers is a multimap, so both entries go out.
        httplib::Headers twice{{"Host", first}, {"Host", second}};
        EXPECT_EQ(Get("/console/out", twice).status, 400) << first << " then " << second;
    }
    // And so is one with two keys, whichever of them is right.
    const std::string right = "key=" + Secret(), wrong = "key=" + std::string(32, '0');
    // Even the right key given twice is refused, so no rule on which of two counts is needed.
    for (const std::string& keys : {right + "&" + wrong, wrong + "&" + right, right + "&" + right})
        EXPECT_EQ(Send("/console/out?" + keys).status, 400) << keys;
}

TEST_F(ConsoleTest, HostilePathsReadNothingOutsideTheRoots) {
    LayTraps();
    // Each path stands with the status it must get. The text %2e%2e%2f decodes to ../ at once,
    // while %252e becomes %2e and would turn into a dot only if it were decoded twice. A C string
    // would end at %00, just after the name of a file that exists. The characters %0d%0a are a
    // line break, which could start a header of its own in the answer.
    const std::pair<std::string, int> cases[] = {
        {"sub/fine.txt", 200},
        {"../secret.txt", 404},
        {"../save.db", 404},
        {"../index.html", 404},
        {"sub/../../secret.txt", 404},
        {"%2e%2e%2fsecret.txt", 404},
        {"%252e%252e%252fsecret.txt", 404},
        {"..%5csecret.txt", 404},
        {"../files2/secret.txt", 404},
        {profile / "secret.txt", 404},
        {Http::Escape(profile / "files/sub/fine.txt"), 404},
        {"link.txt", 404},
        {"door/secret.txt", 404},
        {"missing/../link.txt", 404},
        {"sub/fine.txt%00.png", 404},
        {"pipe.txt", 404},
        {"sub", 404},
        {std::string(5000, 'a') + ".txt", 404},
        {"a%0d%0aSet-Cookie:%20b.txt", 404},
    };
    for (const auto& [path, status] : cases) {
        for (const std::string route : {"/", "/download/"}) {
            // A download named as one of the console's own pages falls back on that page, which is no file outside.
            const bool ownPage = route == "/download/" && path.ends_with("/index.html");
            EXPECT_EQ(Get(route + path).status, ownPage ? 200 : status) << route << path;
        }
    }
    // The words link and secret are parts of the names laid above, so a search that followed them
    // would print a link.
    EXPECT_THAT(Type("getpfile link") + Type("gettfile secret"), Not(HasSubstr("http")));
}

TEST_F(ConsoleTest, HostileNamesWriteNothingOutsideTheRoot) {
    LayTraps();
    // Taken after the traps are laid, so that the last check compares only what the uploads
    // changed.
    const std::set<std::string> before = EveryPath();
    for (const std::string& name : {""s, "."s, ".."s, "../secret.txt"s, ".\n./x"s, "..\\x"s, profile / "secret.txt",
                                    "door/secret.txt"s, "a\0b"s, "sub"s, std::string(300, 'a')}) {
        EXPECT_EQ(Upload(name, "evil").status, 400) << name;
    }
    // This name is accepted, but the bytes must not go through the link: the file that it led to
    // keeps its text.
    EXPECT_EQ(Upload("link.txt", "evil").status, 200);
    EXPECT_EQ(Read("secret.txt"), "secret");
    // A name that a folder of the game's own holds is refused without telling where the profile lies.
    fs::create_directories(profile / "files/AssetBundle");
    for (const std::string& name : {"sub"s, "AssetBundle"s}) {
        const httplib::Response refused = Upload(name, "evil");
        EXPECT_EQ(refused.status, 400) << name;
        EXPECT_THAT(refused.body, HasSubstr(name));
        EXPECT_THAT(refused.body, Not(HasSubstr(profile.Path()))) << refused.body;
    }
    // Removed again, as the last line expects the same paths as at the start.
    fs::remove(profile / "files/AssetBundle");

    // The command getsfile copies a packaged file to files/DevTools. With a link in that place the
    // copy would land in the outside folder, so the command has to fail.
    fs::create_directory_symlink(profile / "outside", profile / "files/DevTools");
    EXPECT_EQ(Get("/console/run?command=getsfile+console.css").status, 500);
    fs::remove(profile / "files/DevTools");
    // Only paths are compared, not contents; a file written into outside would show up here as a
    // new path.
    EXPECT_EQ(EveryPath(), before);
}

TEST_F(ConsoleTest, MovesFilesBothWays) {
    // The bytes hold what a form parser may stumble over: a NUL, a line break, the dashes that
    // start a boundary, and a byte that is no UTF-8. The suffix s keeps the leading NUL, where a
    // plain C string would be empty.
    const std::string bytes = "\0\r\n--\xFF"s;
    // The line break at the end of the name is dropped before the file is stored.
    EXPECT_EQ(Upload("my 包子.bin\n", bytes).body, "Received successfully: " + profile / "files/my 包子.bin");
    const std::string origin = fmt::format("-> http://127.0.0.1:{}", server->Port());
    // The search takes a part of the name in any case. What follows the origin in the output is
    // the target for the download.
    EXPECT_EQ(Get(Strings::Split(Type("getpfile \"MY 包\""), origin).back()).body, bytes);
    // The 6 bytes are 0.0059 KB, shown as 0.01.
    EXPECT_THAT(Type("pdirs"), HasSubstr("------0.01KB - " + profile / "files/my 包子.bin"));
    // With an argument, the list leaves out the files that match it.
    EXPECT_THAT(Type("pdirs .bin"), Not(HasSubstr("包子")));
    // A control character other than NUL is part of the name; the download's header leaves it out.
    EXPECT_EQ(Upload("line\rfeed.bin", bytes).status, 200);
    const httplib::Response odd = Get("/download/line%0Dfeed.bin");
    EXPECT_EQ(odd.body, bytes);
    EXPECT_EQ(odd.get_header_value("Content-disposition"), R"(attachment; filename="linefeed.bin")");

    // The file comes from the package: the command finds it by a part of its name, copies it below
    // files and links to the copy.
    EXPECT_THAT(Type("getsfile SOLE.CSS"), HasSubstr(origin + "/download/DevTools/Console/console.css"));
    EXPECT_EQ(Read("files/DevTools/Console/console.css"), Get("/console.css").body);
}

TEST_F(ConsoleTest, ACustomRouteComesBeforeTheFilesOnTheThreadThatItAsksFor) {
    // The id of the main thread is captured here, while the test runs on it; the callback compares
    // it with the thread that it runs on.
    const auto tellThread = [main = std::this_thread::get_id()](RequestContext& context) {
        context.response = {.contentType = "text/plain",
                            .body = std::this_thread::get_id() == main ? "main" : "worker"};
    };
    ConsoleRoutes::customRoutes = {
        {.m_route = std::regex("/index.html"), .m_callback = tellThread, .m_runOnMainThread = true},
        {.m_route = std::regex("/any"), .m_callback = tellThread}};
    // The server starts again after the routes are set, so they are in place when it comes up.
    server->Stop();
    server->StartServer(0, true);
    // The path / is answered by the route for /index.html, and the callback runs while Finish
    // ticks.
    EXPECT_EQ(Get("/").body, "main");
    EXPECT_EQ(Get("/any").body, "worker");
}

TEST_F(ConsoleTest, AnArchiveGoesToTheHook) {
    // Without a hook the archive is still stored as it came. The ending counts in any case of
    // letters.
    EXPECT_EQ(Upload("a.ZIP", "zip").body, "unzip callback not registered");
    EXPECT_EQ(Read("files/a.ZIP"), "zip");
    std::string given;
    // The comma operator keeps the text first and then returns False, which the server turns into
    // status 400.
    ConsoleServer::AddCustomAction("unzip", [&](const std::string& text) { return given = text, "False"; });
    const httplib::Response answer = Upload("a.zip", "zip");
    EXPECT_EQ(std::pair(answer.status, answer.body), std::pair(400, "unzip failed"s));
    // The hook gets the archive and the folder to unpack into as one text, parted by a comma.
    EXPECT_EQ(given, profile / "files/a.zip," + profile / "files");
}

TEST_F(ConsoleTest, RunsRecallsAndCompletesCommands) {
    EXPECT_THAT(Type("as greeting \"100% hi+bye\""), HasSubstr("    added greeting = 100% hi+bye"));
    EXPECT_EQ(Prefs::GetString("greeting"), "100% hi+bye");
    EXPECT_THAT(Type("HELP"), HasSubstr("\ncp : clear all prefstore\n"));
    EXPECT_THAT(Type("nonsense"), HasSubstr("command not found"));
    // The index counts back from the latest line: 0 is nonsense, 1 is HELP, 2 is the as line.
    // There is no 3, and an index that is missing, negative or no number gives an empty body too.
    EXPECT_EQ(Get("/console/commandHistory?index=1").body, "HELP");
    for (const std::string none : {"", "?index=3", "?index=-1", "?index=x"})
        EXPECT_EQ(Get("/console/commandHistory" + none).body, "");

    for (const char* name : {"Spawn guest", "spawn vip"}) console.RegisterCommand({name, "", false, [](auto&) {}});
    // A single match is completed with a space after it. Several are completed as far as they
    // agree: spawn guest and spawn vip share the text up to the space, while log already is all
    // that its matches share. No match gives an empty body.
    const std::pair<std::string, std::string> completions[] = {
        {"cl", "clear "}, {"l", "l"}, {"log", "log"}, {"spawn", "spawn "}, {"spawn v", "spawn vip "}, {"x y", ""}};
    for (const auto& [typed, completed] : completions)
        EXPECT_EQ(Get("/console/complete?command=" + Http::Escape(typed)).body, completed);
    // The candidates were listed in the output, with names in lower case however they were
    // registered.
    EXPECT_THAT(console.Output(), testing::AllOf(HasSubstr(" : loge\n"), HasSubstr(" : spawn guest\n")));

    for (size_t i = 0; i <= Console::MAX_LINES; ++i) console.Log(fmt::format("line {}.", i));
    EXPECT_THAT(console.Output(), testing::AllOf(Not(HasSubstr("line 0.")), HasSubstr("line 1.")));
}

TEST_F(ConsoleTest, CapturesEachLineOnceAndEscapesIt) {
    // The server already runs from SetUp. A second start must not listen to the log twice, and a
    // single stop must end the listening, so unheard appears nowhere.
    server->StartServer(0, true);
    server->Stop();
    Log::Warning("unheard");
    server->StartServer(0, true);
    Log::Warning("<img onerror=x>");
    const std::string entry = "<span class='Warning'>&lt;img onerror=x&gt;\nat ";
    for (const std::string& text : {Type("logw"), Read("files/Vessa_2026_03_07_12_00_00_warning.log")}) {
        // Two pieces mean that the entry occurs once.
        EXPECT_EQ(Strings::Split(text, entry).size(), 2u) << text;
        EXPECT_THAT(text, Not(HasSubstr("unheard")));
    }
    EXPECT_THAT(Type("lp <b>"), Not(HasSubstr("<b>")));

    // Before log -f an info line stays out of the output unless it speaks of an exception; after
    // it, info lines are shown as well.
    Log::Info("quiet");
    Log::Info("an exception");
    Type("log -f");
    Log::Info("followed");
    EXPECT_THAT(console.Output(),
                testing::AllOf(Not(HasSubstr("quiet")), HasSubstr("an exception"), HasSubstr("followed")));
    EXPECT_THAT(Type("exit"), HasSubstr(">>>>>>> LOG EXIT <<<<<<<"));
}

// A console opened by chance, and left on for days, must not fill the disk.
TEST_F(ConsoleTest, TheLogFilesAreBoundedOnDisk) {
    // The names of the log files carry the time of the engine's clock at the start of the run.
    const std::string thisRun = "Vessa_2026_03_07_12_00_00";
    // The run of 03_06 is the last one before this. Vessa_notes.log begins like a log but has no
    // time in its name, so it must not be cleared away with the older ones.
    const char* earlier[] = {"Vessa_2026_03_06_09_00_00_all.log",     "Vessa_2026_03_06_09_00_00_error.old.log",
                             "Vessa_2026_03_05_09_00_00.log",         "Vessa_2026_03_05_09_00_00_all.old.log",
                             "Vessa_2025_12_31_23_59_59_warning.log", "Vessa_notes.log"};
    for (const char* name : earlier) Put("files/"s + name, "earlier");

    const std::string filler(10'000, 'w');
    // The 120 lines of some 10,000 characters come to about 1.2 MB for each file, enough to pass
    // the bound and bring out the older parts expected below.
    for (int line = 0; line < 120; ++line) Log::Warning("{} {}", line, filler);
    std::uintmax_t total = 0;
    std::set<std::string> names;
    for (const fs::path& path : fs::directory_iterator(profile / "files")) {
        if (!path.filename().string().starts_with(thisRun)) continue;
        names.insert(path.filename());
        EXPECT_LE(fs::file_size(path), Console::kMostLogFileBytes) << path;
        total += fs::file_size(path);
    }
    EXPECT_THAT(names, testing::ElementsAre(thisRun + "_all.log", thisRun + "_all.old.log", thisRun + "_warning.log",
                                            thisRun + "_warning.old.log"));
    EXPECT_GT(total, 3 * Console::kMostLogFileBytes / 2) << "each file and its older part keep a bound's worth";
    // The newest line must be in the current file, not in its older part.
    EXPECT_THAT(Read("files/" + thisRun + "_warning.log"), HasSubstr("119 www"));

    // The last run before this one stays, for a look at what went wrong; those before it go.
    for (const char* name : earlier)
        EXPECT_EQ(fs::exists(profile / ("files/"s + name)), std::string_view(name).find("03_05") == std::string::npos &&
                                                                !std::string_view(name).starts_with("Vessa_2025"))
            << name;
}

TEST_F(ConsoleTest, ScriptModeCanAlwaysBeLeft) {
    EXPECT_THAT(Type("lua"), HasSubstr("Lua callback not registered"));
    // Once lua has been typed, lines go to the script callback, so even help is not taken as a
    // command. Only exit is still understood, though no callback is there.
    EXPECT_THAT(Type("help"), HasSubstr("Lua callback not registered"));
    EXPECT_THAT(Type("Exit"), HasSubstr(">>>>> exit lua <<<<<"));

    std::vector<std::string> scripts;
    // The first callback serves luam and the second, which throws, serves lua. The empty last
    // argument adds nothing to the scripts checked below.
    ConsoleServer::AddLuaStartAction([&](const std::string& text) { return scripts.emplace_back(text); },
                                     [](const std::string&) -> std::string { throw std::runtime_error("broken"); }, "");
    for (const char* line : {"luam", "print(1 + 1)", "exit"}) Type(line);
    // The mode starts by running helper functions of its own, then passes on the typed line. The
    // word exit never reaches the script.
    EXPECT_THAT(scripts, testing::ElementsAre(HasSubstr("function findInList"), "print(1 + 1)"));
    EXPECT_THAT(Type("lua x"), HasSubstr("broken\nat "));  // a failed script tells where it failed
}

TEST_F(ConsoleTest, AFailureGoesIntoTheBodyAlone) {
    // The message holds a line break and the look of a header, to show that a failure's text is
    // not put among the headers.
    console.RegisterCommand({"fail", "", true, [](auto&) { throw std::runtime_error("no\r\nX-Evil: 1"); }});
    const httplib::Response answer = Get("/console/run?command=fail");
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.body, "Fatal error:\nno\r\nX-Evil: 1");
    EXPECT_FALSE(answer.has_header("X-Evil"));
}

TEST_F(ConsoleTest, AStalledUploadHoldsUpNeitherRequestsNorTheStop) {
    std::promise<void> begun;
    std::atomic<bool> isOver = false;
    // A byte now and then, so that no time-out comes to the rescue.
    auto upload = Begin([&, target = Keyed("/upload")](httplib::Client& client) {
        const auto trickle = [&](size_t offset, size_t, httplib::DataSink& sink) {
            // At offset 1 the first byte has been sent, so the upload is under way. Each call
            // writes one byte, so this happens once, as a promise can be set only once.
            if (offset == 1) begun.set_value();
            std::this_thread::sleep_for(20ms);
            return !isOver && sink.write("-", 1);
        };
        // The announced length is 1048576 bytes. At 20 ms for each the upload would take more than
        // five hours, so it cannot end by itself during the test.
        return client.Post(target, 1 << 20, trickle, "multipart/form-data; boundary=b");
    });
    begun.get_future().wait();
    EXPECT_THAT(Type("lp x"), HasSubstr("has not a key: x"));
    // Stop has to return while the upload still trickles; isOver is set only afterwards, to let
    // the client thread finish.
    server->Stop();
    isOver = true;
    EXPECT_NE(upload.get().status, 200);
}

TEST_F(ConsoleTest, StopEndsAWaitForTheMainThread) {
    // Nothing ticks from here on, so the command stays queued for the main thread. The loop below
    // waits until it is in the history, which shows that the request has arrived.
    auto answer = Begin(
        [target = Keyed("/console/run?command=as+late+1")](httplib::Client& client) { return client.Get(target); });
    while (!console.PreviousCommand(0)) std::this_thread::yield();
    server->Stop();
    EXPECT_NE(answer.get().status, 200);
    // This tick would run the command if it were still queued; after Stop it must be dropped, not
    // carried out late.
    Tick();
    EXPECT_FALSE(Prefs::HasKey("late"));
}

TEST_F(ConsoleTest, AnActionPostedFromAWorkerRunsOnTheMainThreadAtTheNextFrame) {
    std::thread::id ranOn;
    // The worker is joined before anything ticks, so InvokeAsync has to return without waiting for
    // the action; otherwise the join would never end.
    std::thread([&] { ConsoleServer::InvokeAsync([&] { ranOn = std::this_thread::get_id(); }); }).join();
    // A default id stands for no thread, so the action has not run yet.
    EXPECT_EQ(ranOn, std::thread::id()) << "it does not wait for the main thread";
    Tick();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace lk
