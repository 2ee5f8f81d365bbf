// The core of the bridge, on which all its services are built: three call forms, and the replies that come back.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace lk {

// (tag, value)
using NativeCallback = Callback<int, const std::string&>;

class INative {
public:
    virtual ~INative() = default;

    virtual void Start(std::string_view packageName) = 0;

    virtual void CallAction_Void(int action, const std::string& param = "") = 0;
    virtual std::string CallAction_Retstr(int action, const std::string& param = "") = 0;
    // `callback` replaces the one pending callback, which gets every reply that the bridge does not handle itself.
    virtual void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                          NativeCallback callback) = 0;

    // A reply is a tag, a value and an action code, joined by "#$#".
    virtual void Native_Callback(std::string_view reply) = 0;
    // False for a code that the bridge leaves to the pending callback.
    virtual bool HandleActionCallback(int tag, const std::string& value, int action) = 0;
};

}  // namespace lk
