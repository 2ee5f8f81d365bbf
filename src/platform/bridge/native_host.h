// The device's native layer as the bridge sees it: action codes and texts, and nothing else.
#pragma once

#include <string>

namespace lk {

// A host answers later by sending "Native_Callback", with a reply as a std::string, to the host object. This base
// class is the absence of a host: it does nothing and answers "".
class NativeHost {
public:
    virtual ~NativeHost();

    static NativeHost& Current();
    // It stays the current host until it is destroyed.
    static void Attach(NativeHost& host);

    // The three call forms, with the codes of QVNativeAction.
    virtual void Perform(int /*action*/, const std::string& /*text*/) {}
    virtual std::string Query(int /*action*/, const std::string& /*text*/) { return ""; }
    virtual void Request(int /*action*/, int /*tag*/, const std::string& /*text*/) {}

    // With the codes of KDChannelUtils and of KDAdUtils.
    virtual std::string QueryChannel(int /*action*/, const std::string& /*text*/) { return ""; }
    virtual void PerformAd(int /*action*/, const std::string& /*text*/) {}
};

}  // namespace lk
