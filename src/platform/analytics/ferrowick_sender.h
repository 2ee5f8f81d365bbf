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
    // In a request of their own. A batch needs the server's answer, which ends it.
    void DoSend(const std::string& events, bool needServerCallBack = false);
    void Resend(const std::string& events);
    // The request that tells of a new installation. It is tried once.
    void TrackDomesticActiveUser();

    // Once a tick: posts the batch when it has waited long enough.
    void Tick();
    // Posts the batch now, unless one is in flight.
    void TimeSend();

    // `json` is the request's body, built from `events`; `sendNum` counts the attempts before this one.
    Routine Post(std::string url, std::string json, std::string events, bool needServerCallBack, int sendNum);
    // After a time-out or a server's error: once more, up to the setting's number of attempts.
    void CheckResend(std::string url, std::string json, std::string events, bool needServerCallBack, int sendNum);
    // Ends the batch in flight: what came meanwhile is the next one.
    void ResetSend();
    // Asks once, at `url` trimmed of white space.
    Routine Get(std::string url, std::string sign);

private:
    std::string MakeBody(const std::string& events);

    std::string mBatch, mWaiting;
    bool mIsSending = false;
    int mTicksWaited = 0;
    // Asked once, so that all requests of a run agree.
    std::optional<std::string> mUid;
};

}  // namespace lk
