#include "modules/promote/client/promote_requests.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/os/diagnostics.h"
#include "foundation/download/web_picture.h"
#include "foundation/files/crypt_utils.h"
#include "modules/promote/client/promote_constants.h"
#include "modules/promote/client/wire_models.h"
#include "platform/bridge/qv_native.h"

namespace lk::QVPromote {

namespace {

constexpr float kTimeoutSeconds = 5;
constexpr int kMaxRedirects = 1;
constexpr size_t kLongestAnswer = 256 << 10;
constexpr int kTooNarrow = 64;

bool CheckNetwork() {
    if (!Network::IsReachable()) Log::Error("Internet not reachable!");
    return Network::IsReachable();
}

std::string Complaint(const WebRequest& request) {
    return fmt::format("{}  \n< {}  <- MOREGAME: {} {}", request.Url(), request.Status(), request.Error(),
                       request.Body());
}

}  // namespace

void PromoteLog::Log(std::string_view message) {
    if (isPromoteLogEnabled) lk::Log::Info("PROMOTE: {}", message);
}

void PromoteLog::LogWarning(std::string_view message) {
    if (isPromoteLogEnabled) lk::Log::Warning("PROMOTE: {}", message);
}

void PromoteLog::LogError(std::string_view message) {
    if (isPromoteLogEnabled) lk::Log::Error("PROMOTE: {}", message);
}

void PromoteLog::LogError(const std::exception& exception) {
    if (isPromoteLogEnabled) lk::Log::Error("{}", exception.what());
}

bool IsAcceptableUrl(std::string_view url) { return Http::IsWebUrl(url) && !Strings::Contains(url, "|"); }

void OpenLink(const std::string& url) {
    if (!IsAcceptableUrl(url)) return PromoteLog::LogError("refused to open " + url);
    QVNative::Instance().OpenURL(url, false);
}

Routine CommonRequests::PostJson(std::string url, std::string data, std::string signKey, std::string signKeyValue,
                                 OnAnswer callback) {
    if (!CheckNetwork()) co_return;
    HttpHeaders headers{{"Content-Type", "application/json;charset=utf-8"}};
    if (!signKeyValue.empty()) headers[signKey] = signKeyValue;
    const WebRequest request = WebRequest::Send(
        {.url = url, .body = data, .headers = headers, .timeout = kTimeoutSeconds, .maxRedirects = kMaxRedirects},
        kLongestAnswer);
    co_await request;
    if (!request.Succeeded()) co_return Log::Error("{}", Complaint(request));
    try {
        if (!request.Body().empty()) callback(request);
    } catch (const std::exception& error) {
        Log::Error("{}\n-> {}\n{}\n\n{}", url, error.what(), Diagnostics::StackTrace(), request.Body());
    }
}

Routine CommonRequests::RequestImage(std::string url, Callback<Asset<Texture>, const std::string&> callback) {
    if (!CheckNetwork()) co_return;
    if (url.empty()) co_return Log::Warning("You are request a null/empty url of image!");
    const auto accept = [url, callback](const WebRequest& request, Asset<Texture> texture) {
        if (!request.Succeeded()) return Log::Warning("{}", Complaint(request));
        if (!texture) return Log::Error("{} is no picture, or too large a one", url);
        if (texture->Width() > kTooNarrow) callback(texture, url);
    };
    co_await WebPicture::Download({.url = url, .timeout = kTimeoutSeconds, .maxRedirects = kMaxRedirects},
                                  {kNoOwner, accept});
}

std::pair<std::string, std::string> Requests::Signature(std::string_view appKey, std::string_view data) {
    if (appKey.empty()) return {};
    const std::string signature = GetSignValue(appKey, data);
    PromoteLog::Log(fmt::format("KEY: {}  <-  {}", signature, data));
    return {"sign", signature};
}

Routine Requests::RequestInfo(std::string url, std::string data, OnParsed<nlohmann::json> callback,
                              std::string_view appKey) {
    return RequestInfo<nlohmann::json>(std::move(url), std::move(data), std::move(callback), appKey);
}

std::string Requests::GetSignValue(std::string_view appKey, std::string_view body) {
    return Strings::ToLower(CryptUtils::Md5(std::string(body).append(appKey)));
}

Routine Report::Resend(std::string_view appKey, std::string data) {
    return Requests::RequestInfo<ReportResponseModel>(C::REPORT_URL_AD(), std::move(data), nullptr, appKey);
}

}  // namespace lk::QVPromote
