#include "devtools/console/console_routes.h"

#include <filesystem>

#include "devtools/console/console.h"
#include "devtools/console/console_server.h"
#include "devtools/console/served_files.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"

namespace lk {

namespace {

using Response = HttpServer::Response;

constexpr int kOk = 200, kBadRequest = 400, kNotFound = 404, kFailed = 500;
constexpr const char* kAnyBytes = "application/octet-stream";
constexpr std::string_view kPicture = "image/";

const std::map<std::string, std::string> fileTypes{
    {"js", "application/javascript"},
    {"json", "application/json"},
    {"meta", "application/json"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"png", "image/png"},
    {"css", "text/css"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"log", "text/html"},
    {"txt", "text/html"},
};

std::string AnyKnownFile() {
    std::vector<std::string> extensions;
    extensions.reserve(fileTypes.size());
    for (const auto& [extension, type] : fileTypes) extensions.push_back(extension);
    return fmt::format(R"(^/([^\n]*\.({}))$)", Strings::Join(extensions, "|"));
}

std::string BuiltInFile(const std::string& name) {
    const std::optional<AssetFile> file = Resources::FindInStore("devtools/console/" + name);
    if (!file) throw std::runtime_error("The package lacks the console's " + name);
    return file->Read();
}

void WriteString(Response& response, std::string text, int status = kOk) {
    response = {.status = status, .contentType = "text/plain", .body = std::move(text)};
}

// A header's value, in which no control character can start another header.
std::string Quoted(std::string name) {
    std::erase_if(name, [](char c) { return ServedFiles::HasControlCharacter(std::string_view(&c, 1)); });
    return '"' + Strings::Replace(Strings::Replace(name, "\\", "\\\\"), "\"", "\\\"") + '"';
}

void SendOutput(RequestContext& context) { WriteString(context.response, Console::Instance().Output()); }

// The page encodes the line twice.
void RunCommand(RequestContext& context) {
    const std::string line = HttpServer::Unescape(context.request.query.ValueOr("command"));
    if (!line.empty()) Console::Instance().Run(line);
}

void SendHistory(RequestContext& context) {
    const int index = Strings::ParseInt(context.request.query.ValueOr("index")).value_or(-1);
    WriteString(context.response, Console::Instance().PreviousCommand(index).value_or(""));
}

void SendCompletion(RequestContext& context) {
    WriteString(context.response, Console::Instance().Complete(context.request.query.ValueOr("command")));
}

}  // namespace

ConsoleRoutes::ConsoleRoutes()
    : fileRoot(Platform::PERSISTENT_DATA_PATH()),
      cacheRoot(Engine::Get().Options().cacheFolder),
      internalRes{{"index.html", BuiltInFile("index.html")},
                  {"upload.html", BuiltInFile("upload.html")},
                  {"console.css", BuiltInFile("console.css")},
                  {"favicon.ico", BuiltInFile("favicon.png")}} {
    using std::regex;
    registeredRoutes = {
        {regex("^/console/out$"), SendOutput},
        {regex("^/upload$"), [this](RequestContext& context) { Upload(context); }, regex("POST")},
        {regex("^/console/run$"), RunCommand},
        {regex("^/console/commandHistory$"), SendHistory},
        {regex("^/console/complete$"), SendCompletion},
    };
    std::ranges::copy(customRoutes, std::back_inserter(registeredRoutes));
    // A file's name may hold any character but NUL, so a download takes every character after its prefix.
    registeredRoutes.push_back(
        {regex(R"(^/download/([\s\S]*)$)"), [this](RequestContext& context) { SendFile(context, true); }});
    registeredRoutes.push_back({regex(AnyKnownFile()), [this](RequestContext& context) { SendFile(context, false); }});
}

void ConsoleRoutes::Answer(const HttpServer::Request& request, Response& response) const try {
    RequestContext context{request, response, request.path == "/" ? "/index.html" : request.path};
    if (context.path.find('\0') != std::string::npos) return WriteString(response, "", kNotFound);
    Dispatch(context);
} catch (const std::exception& error) {
    WriteString(response, fmt::format("Fatal error:\n{}", error.what()), kFailed);
    Log::Error("{}", response.body);
}

void ConsoleRoutes::Dispatch(RequestContext& context) const {
    for (const RouteAttribute& route : registeredRoutes) {
        if (!std::regex_match(context.request.method, route.m_methods)) continue;
        if (!std::regex_match(context.path, context.match, route.m_route)) continue;
        const auto handle = [&] { route.m_callback(context); };
        route.m_runOnMainThread ? ConsoleServer::Invoke(handle) : handle();
        if (!std::exchange(context.pass, false)) return;
    }
    WriteString(context.response, "", kNotFound);
}

// The console's own pages and their style come from the package, whatever the files hold: a file that took their
// place would run, or restyle the page, with the console's rights. A download takes the file of that name, and else the
// built-in one, bare.
void ConsoleRoutes::SendFile(RequestContext& context, bool download) const {
    const std::string relative = context.match[1];
    const std::string name = relative.substr(relative.rfind('/') + 1);
    Response response{.contentType = download ? kAnyBytes : fileTypes.at(context.match[2])};
    if (!download && internalRes.contains(relative)) {
        response.body = internalRes.at(relative);
    } else if (const auto kept = ServedFiles::Find(fileRoot, relative)) {
        response.file = *kept;
    } else if (const auto cached = ServedFiles::Find(cacheRoot, relative)) {
        response.file = *cached;
    } else if (download && internalRes.contains(name)) {
        context.response = {.body = internalRes.at(name)};
        return;
    } else {
        context.pass = true;
        return;
    }
    // Any of the files may have been uploaded by anybody, or logged. Only a picture shows in the browser; a page, a
    // script or a style sheet among them comes as a download.
    if (!response.file.empty() && !response.contentType.starts_with(kPicture)) {
        response.contentType = kAnyBytes;
        download = true;
    }
    if (download) response.headers["Content-disposition"] = "attachment; filename=" + Quoted(name);
    context.response = std::move(response);
}

void ConsoleRoutes::Upload(RequestContext& context) const {
    const HttpServer::Values &form = context.request.form, &files = context.request.files;
    const std::string name = Strings::Replace(form.ValueOr("filename"), "\n", "");
    if (!ServedFiles::IsPlainName(name) || !(files.Contains("file") || form.Contains("file")))
        return WriteString(context.response, "BadRequest", kBadRequest);
    try {
        if (files.Contains("file"))
            ServedFiles::Adopt(fileRoot, name, files.ValueOr("file"));
        else
            ServedFiles::Write(fileRoot, name, form.ValueOr("file"));
    } catch (const std::filesystem::filesystem_error& error) {
        // Its own text names the paths, and so where the profile lies on this machine.
        return WriteString(context.response, fmt::format("Cannot write {}: {}", name, error.code().message()),
                           kBadRequest);
    } catch (const std::exception& error) {
        return WriteString(context.response, error.what(), kBadRequest);
    }
    const std::string target = fileRoot + "/" + name;
    WriteString(context.response, "Received successfully: " + target);
    if (Strings::ToLower(name).ends_with(".zip")) ConsoleServer::Invoke([&] { Unzip(target, context.response); });
}

void ConsoleRoutes::Unzip(const std::string& archive, Response& response) const {
    const ConsoleServer::Hook unzip = ConsoleServer::FindCustomAction(ConsoleServer::kUnzipKey);
    if (!unzip) return WriteString(response, "unzip callback not registered");
    const std::string outcome = unzip(archive + "," + fileRoot);
    Log::Error("--->{}", outcome);
    if (Strings::ToLower(outcome) == "false") WriteString(response, "unzip failed", kBadRequest);
}

}  // namespace lk
