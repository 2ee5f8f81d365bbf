// The one way in which the game loads assets, whether they lie in a bundle or in the resource store. Paths are those of
// content/, in any case, with or without the extension.
#pragma once

#include <vector>

#include "assets/bundles/asset_kind.h"

namespace lk::ResourcesManager {

// What asset keys start with; ends with a slash.
std::string BASE_PATH();

Asset<void> Load(const AssetKind& kind, std::string_view asset, bool logError);
Asset<void> TryLoad(const AssetKind& kind, std::string_view asset);
Promise<Asset<void>> LoadPromise(const AssetKind& kind, std::string_view asset, RetryQuestion onClickRetry);

// The bundles first. A missing asset is null, quietly: it is the caller's to report. `logError` says only whether the
// bundles log a dependency that cannot be loaded.
template <class T>
Asset<T> Load(std::string_view asset, bool logError = true) {
    return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), asset, logError));
}

// Where there is an editor, its own assets; there is none here, so always null.
template <class T>
Asset<T> LoadInEditor(std::string_view /*asset*/) {
    return nullptr;
}

// The store first. Null, quietly, for a missing asset and for one whose bundle has to be fetched first.
template <class T>
Asset<T> TryLoad(std::string_view asset) {
    return std::static_pointer_cast<T>(TryLoad(AssetKind::Of<T>(), asset));
}

// Settled at once, unless a bundle has to be fetched.
template <class T>
Promise<Asset<T>> LoadPromise(std::string_view asset, RetryQuestion onClickRetry = {}) {
    return AssetKind::Cast<T>(LoadPromise(AssetKind::Of<T>(), asset, onClickRetry));
}

// In the order of the paths; rejected with the first failure.
template <class T>
Promise<std::vector<Asset<T>>> LoadAllPromise(const std::vector<std::string>& paths) {
    Promise<std::vector<Asset<T>>> all;
    const auto assets = std::make_shared<std::vector<Asset<T>>>(paths.size());
    const auto missing = std::make_shared<size_t>(paths.size());
    if (paths.empty()) all.Resolve({});
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto keep = [=](const Asset<T>& asset) {
            (*assets)[i] = asset;
            if (--*missing == 0) all.Resolve(*assets);
        };
        LoadPromise<T>(paths[i]).Then({kNoOwner, keep}).Catch({kNoOwner, [all](const std::string& error) {
                                                                   all.Reject(error);
                                                               }});
    }
    return all;
}

}  // namespace lk::ResourcesManager
