/*
 * Calendar fields and a count of milliseconds are turned into each other, and date arithmetic goes
 * through that count and back. Format and Parse walk a pattern with the same two helpers, so they
 * agree on which letters stand for a field.
 */
#include "engine/time/date_time.h"

#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace lk {

namespace {

namespace chrono = std::chrono;

int DateTime::* PartFor(char letter) {
    switch (letter) {
        case 'y': return &DateTime::year;
        case 'M': return &DateTime::month;
        case 'd': return &DateTime::day;
        case 'H': return &DateTime::hour;
        case 'm': return &DateTime::minute;
        case 's': return &DateTime::second;
        case 'f': return &DateTime::millisecond;
        default: return nullptr;
    }
}

// Takes the next run of one letter, or the next other character, off the pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. For a run that reaches its end the search gives npos, and
    // substr takes the rest.
    const std::string_view run = pattern.substr(0, PartFor(pattern[0]) ? pattern.find_first_not_of(pattern[0]) : 1);
    pattern.remove_prefix(run.size());
    return run;
}

}  // namespace

DateTime DateTime::FromMillis(std::int64_t millis) {
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(millis)};
    // Floor rounds towards the past, so the time in the day is never negative: -1 becomes
    // 1969-12-31 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const auto inDay = static_cast<int>((moment - midnight).count());
    return {int(date.year()),  int(unsigned(date.month())), int(unsigned(date.day())),
            inDay / 3'600'000, inDay / 60'000 % 60,         inDay / 1000 % 60,
            inDay % 1000};
}

std::int64_t DateTime::ToMillis() const {
    // The day number is widened first, as an int holds less than 25 days of milliseconds.
    return (((std::int64_t{DayNumber()} * 24 + hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

DateTime DateTime::AddSeconds(double seconds) const { return FromMillis(ToMillis() + std::llround(seconds * 1000)); }

int DateTime::DayNumber() const {
    // A day past the month's end counts on into the next month, which Parse relies on.
    return static_cast<int>(chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count());
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(chrono::sys_days(chrono::days(DayNumber()))).c_encoding());
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const auto part = PartFor(run[0]);
        text += part ? fmt::format("{:0{}}", this->*part, run.size()) : std::string(run);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    DateTime parsed;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        size_t length = run.size();
        if (const auto part = PartFor(run[0])) {
            // A single letter takes up to two digits, so "d" reads both 7 and 17, while "yyyy"
            // takes exactly four.
            const std::string_view digits = text.substr(0, std::max<size_t>(run.size(), 2));
            length = std::min(digits.find_first_not_of("0123456789"), digits.size());
            if (length < run.size()) return std::nullopt;
            parsed.*part = std::stoi(std::string(digits.substr(0, length)));
        } else if (!text.starts_with(run)) {
            return std::nullopt;
        }
        text.remove_prefix(length);
    }
    // A date that does not exist comes back changed: 2023-02-30 returns as 2 March and is refused.
    const bool exists = FromMillis(parsed.ToMillis()) == parsed;
    return text.empty() && exists ? std::optional(parsed) : std::nullopt;
}

}  // namespace lk
