/*
 * Holds a pointer to the attached host, or answers with a host that does nothing, so callers of
 * Current need no null check.
 */
#include "platform/bridge/native_host.h"

namespace lk {

namespace {

// Not owned; whoever attaches a host also keeps it alive.
NativeHost* sAttached = nullptr;

}  // namespace

NativeHost::~NativeHost() {
    // A host that has since been replaced must not detach its successor.
    if (sAttached == this) sAttached = nullptr;
}

NativeHost& NativeHost::Current() {
    static NativeHost absent;
    return sAttached ? *sAttached : absent;
}

void NativeHost::Attach(NativeHost& host) { sAttached = &host; }

}  // namespace lk
