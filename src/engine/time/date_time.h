// A calendar date and time of day, in no particular zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lk {

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    // Milliseconds since 1970-01-01 in the same zone.
    static DateTime FromMillis(std::int64_t millis);
    std::int64_t ToMillis() const;

    DateTime Date() const { return {year, month, day}; }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(days * 86400.0); }
    // Whole days since 1970-01-01.
    int DayNumber() const;
    // Sunday is 0.
    int DayOfWeek() const;

    // A pattern is made of runs of y, M, d, H, m, s and f, each as long as its least number of digits, and of anything
    // else, which stands for itself: "yyyy-MM-dd HH:mm:ss.fff".
    std::string Format(std::string_view pattern) const;
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace lk
