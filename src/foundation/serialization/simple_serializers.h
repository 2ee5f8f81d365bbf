// Records to and from MS-NRBF and JSON, in memory or in files. Nothing here throws: a failure is logged and answered
// with false or with none. A missing or empty input is none without a log line.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "foundation/files/file_helper.h"
#include "foundation/serialization/nrbf.h"

namespace lk {

namespace detail {

template <class Work>
auto LoggingFailure(Work work, bool logError = true) -> decltype(work()) {
    try {
        return work();
    } catch (const std::exception& error) {
        if (logError) Log::Error("{}", error.what());
        return {};
    }
}

inline std::string ReadIfThere(const std::string& file) {
    return LoggingFailure([&] { return FileHelper::ReadBytes(file).value_or(""); });
}

inline bool WriteIfMade(const std::optional<std::string>& bytes, const std::string& file) {
    return bytes && LoggingFailure([&] {
               FileHelper::WriteBytesToFile(file, *bytes);
               return true;
           });
}

}  // namespace detail

namespace SimpleBinarySerializer {

template <class T>
std::optional<std::string> SerializeToBytes(const T& content) {
    return detail::LoggingFailure([&] { return std::optional(Nrbf::Write(content)); });
}

template <class T>
bool WriteToFileByte(const T& content, const std::string& fileName) {
    return detail::WriteIfMade(SerializeToBytes(content), fileName);
}

// None also when the root is of another class.
template <class T>
std::optional<T> FromBytes(std::string_view bytes, bool logError = true) {
    return bytes.empty() ? std::nullopt : detail::LoggingFailure([&] { return Nrbf::Read<T>(bytes); }, logError);
}

template <class T>
std::optional<T> ReadFromFileByte(const std::string& fileName, bool logError = true) {
    return FromBytes<T>(detail::ReadIfThere(fileName), logError);
}

}  // namespace SimpleBinarySerializer

namespace SimpleJsonReader {

template <class T>
std::optional<T> ReadFromString(std::string_view str) {
    if (str.empty()) return std::nullopt;
    std::optional<T> record = FromJson<T>(str);
    if (!record) Log::Error("The text is not the JSON of a {}", TypeName<T>());
    return record;
}

template <class T>
std::optional<T> ReadFromFile(const std::string& fileName) {
    return ReadFromString<T>(detail::ReadIfThere(fileName));
}

}  // namespace SimpleJsonReader

namespace SimpleJsonWriter {

template <class T>
std::optional<std::string> WriteToString(const T& record) {
    return detail::LoggingFailure([&] { return std::optional(ToJson(record)); });
}

template <class T>
bool WriteToFile(const T& record, const std::string& fileName) {
    return detail::WriteIfMade(WriteToString(record), fileName);
}

}  // namespace SimpleJsonWriter
}  // namespace lk
