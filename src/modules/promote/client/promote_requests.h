// The promotion's web requests. Each is a routine that logs its failures, and then ends without calling back.
#pragma once

#include "engine/render/texture.h"
#include "engine/time/routine.h"
#include "modules/promote/client/promote_log.h"

namespace lk::QVPromote {

// An address from the service is used only when it is http or https and cannot break a line of the cache's index.
bool IsAcceptableUrl(std::string_view url);
// Outside the app, if it is acceptable.
void OpenLink(const std::string& url);

// Receives the answer's body, which is never empty. What it throws counts as a malformed answer.
using OnAnswer = Callback<const std::string&>;

namespace CommonRequests {

// Posts JSON, with a further header when `signKeyValue` is not empty.
Routine RequestInfo(std::string url, std::string data, std::string signKey, std::string signKeyValue,
                    OnAnswer callback);
// Drops pictures that are 64 pixels wide or less.
Routine RequestImage(std::string url, Callback<Asset<Texture>, const std::string&> callback);

}  // namespace CommonRequests

namespace Requests {

// Signed when there is a key.
Routine RequestInfo(std::string url, std::string data, OnAnswer callback, std::string_view appKey = "");
std::string GetSignValue(std::string_view appKey, std::string_view body);

}  // namespace Requests

namespace Report {

// Once, whatever comes of it.
Routine Resend(std::string_view appKey, std::string data);

}  // namespace Report
}  // namespace lk::QVPromote
