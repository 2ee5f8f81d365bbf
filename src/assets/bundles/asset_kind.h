// An asset type as a value, so that the ways of loading are written once and not once for each type.
#pragma once

#include "engine/core/promise.h"
#include "engine/resource/bundle.h"

namespace lk {

struct AssetKind {
    std::string_view name;
    std::string_view extension;
    Asset<void> (*fromStore)(std::string_view path);
    Asset<void> (*fromBundle)(const Bundle& bundle, std::string_view path);

    template <class T>
    static AssetKind Of() {
        return {
            TypeName<T>(),
            AssetCodec<T>::kExtension,
            [](std::string_view path) -> Asset<void> { return Resources::Load<T>(path); },
            [](const Bundle& bundle, std::string_view path) -> Asset<void> { return bundle.Load<T>(path); },
        };
    }

    template <class T>
    static Promise<Asset<T>> Cast(const Promise<Asset<void>>& untyped) {
        Promise<Asset<T>> typed;
        untyped
            .Then({kNoOwner, [typed](const Asset<void>& asset) { typed.Resolve(std::static_pointer_cast<T>(asset)); }})
            .Catch({kNoOwner, [typed](const std::string& error) { typed.Reject(error); }});
        return typed;
    }
};

// Asks the player whether to try a failed fetch again, and calls its argument once with the answer.
using RetryQuestion = Callback<Callback<bool>>;

}  // namespace lk
