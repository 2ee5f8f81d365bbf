// The promotion's web requests. Each is a routine that logs its failures, and then ends without calling back.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"
#include "modules/promote/client/promote_log.h"

namespace lk::QVPromote {

// An address from the service is used only when it is http or https and cannot break a line of the cache's index.
bool IsAcceptableUrl(std::string_view url);
// Outside the app, if it is acceptable.
void OpenLink(const std::string& url);

// Receives the finished request, whose body is never empty. What it throws counts as a malformed answer.
using OnAnswer = Callback<const WebRequest&>;
// Receives the finished request and its answer, read from the body.
template <class T>
using OnParsed = Callback<const WebRequest&, const T&>;

namespace CommonRequests {

// Posts JSON, with a further header when `signKeyValue` is not empty.
Routine PostJson(std::string url, std::string data, std::string signKey, std::string signKeyValue, OnAnswer callback);

// The same, with the answer read by field name (`T::Parse`), or as a JSON object.
template <class T>
Routine RequestInfo(std::string url, std::string data, std::string signKey, std::string signKeyValue,
                    OnParsed<T> callback) {
    const auto read = [callback](const WebRequest& request) {
        if constexpr (std::is_same_v<T, nlohmann::json>) {
            callback(request, nlohmann::json::parse(request.Body()));
        } else {
            callback(request, T::Parse(request.Body()));
        }
    };
    return PostJson(std::move(url), std::move(data), std::move(signKey), std::move(signKeyValue),
                    {callback.GetOwner(), read});
}
// Drops pictures that are 64 pixels wide or less.
Routine RequestImage(std::string url, Callback<Asset<Texture>, const std::string&> callback);

}  // namespace CommonRequests

namespace Requests {

std::string GetSignValue(std::string_view appKey, std::string_view body);
// The header's name and value: none without a key.
std::pair<std::string, std::string> Signature(std::string_view appKey, std::string_view data);

// Signed when there is a key.
template <class T>
Routine RequestInfo(std::string url, std::string data, OnParsed<T> callback, std::string_view appKey = "") {
    auto [signKey, signKeyValue] = Signature(appKey, data);
    return CommonRequests::RequestInfo<T>(std::move(url), std::move(data), std::move(signKey), std::move(signKeyValue),
                                          std::move(callback));
}
// The answer as a JSON object.
Routine RequestInfo(std::string url, std::string data, OnParsed<nlohmann::json> callback, std::string_view appKey = "");

}  // namespace Requests

namespace Report {

// Once, whatever comes of it.
Routine Resend(std::string_view appKey, std::string data);

}  // namespace Report
}  // namespace lk::QVPromote
