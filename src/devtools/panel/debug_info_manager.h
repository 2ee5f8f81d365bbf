// What the debug panel's second tab shows: counts of ads, and logs of ads and of analytics. A developer who wants them
// adds the calls that record; the game itself has none.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace lk {

class DebugInfoManager {
public:
    static DebugInfoManager& Instance();

    int RequestCount = 0, SuccessCount = 0, ShowCount = 0, ClickCount = 0, CloseCount = 0;
    std::string CurrentAds;

    void RecordAdsLog(std::string_view msg) { _adsLog.Record(msg); }
    void RecordFkLog(std::string_view msg) { _fkLog.Record(msg); }
    const std::string& AdsLogContent() { return _adsLog.Content(); }
    const std::string& FkLogContent() { return _fkLog.Content(); }

    static std::string LogWithFormat(std::string_view msg);
    static std::string GetTimeNowString();

private:
    struct CappedLog {
        // Of the older lines; the newest comes on top of it.
        size_t limit;
        std::deque<std::string> lines;
        // None while it is stale.
        std::optional<std::string> content;

        void Record(std::string_view msg);
        const std::string& Content();
    };

    CappedLog _adsLog{100}, _fkLog{1000};
};

}  // namespace lk
