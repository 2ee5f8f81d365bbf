// Gets finished analytics events to the service: in batches or at once, signed, retried, or queued while offline.
#pragma once

#include <optional>
#include <string>

#include "engine/time/routine.h"

namespace lk {

// Wherever it takes `events`, that is event texts joined by ",".
class FerrowickSender : public Object {
public:
    // Adds an event to the batch, or to the next while one is in flight.
    void SaveJson(const std::string& event);
    // In a request of their own.
    void DoSend(const std::string& events);
    void Resend(const std::string& events);
    // The request that tells of a new installation. It is tried once.
    void TrackDomesticActiveUser();

    // Once a tick: posts the batch when it has waited long enough.
    void Tick();
    // Posts the batch now, unless one is in flight.
    void TimeSend();

private:
    Routine PostBatch(std::string events);
    Routine Post(std::string events);
    Routine Get(std::string url, std::string sign);
    std::string MakeBody(const std::string& events);

    std::string mBatch;
    bool mIsSending = false;
    int mTicksWaited = 0;
    // Asked once, so that all requests of a run agree.
    std::optional<std::string> mUid;
};

}  // namespace lk
