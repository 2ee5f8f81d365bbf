// The ad reports that wait to be sent, oldest first. They outlive a restart in the preference store.
#pragma once

#include <deque>

#include "engine/time/routine.h"
#include "modules/promote/client/wire_models.h"

namespace lk::QVPromote {

class ReportQueue : public Object {
public:
    static constexpr size_t SaveMaxNum = 2000;
    static constexpr size_t SendNumPer = 5;
    static constexpr std::string_view MORE_GAME_REPORT_EVENT = "MORE_GAME_REPORT_EVENT";

    // Adds what is known of the app, the device and the time. A full queue drops its oldest.
    void ReportAd(ReportRequestModel report);
    // The next few, one after the other. A report that fails is lost.
    Routine SendSome();

    // Appends the saved reports.
    void InitReportLog();
    void SaveReportLog();

private:
    std::deque<std::string> mReportLog;
    bool mNeedToSave = false;
};

// Whole hours: "+08:00", and "-+05:00" west of Greenwich.
std::string TimeZoneText(int utcOffsetSeconds);

}  // namespace lk::QVPromote
