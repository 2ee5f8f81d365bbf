// The analytics events that are built while it lives.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "platform/analytics/ferrowick_helper.h"

namespace lk {

class EventLog : public Object {
public:
    EventLog() {
        FerrowickHelper::OnEventBuilt.Add(this,
                                          [this](const std::string& text) { mEvents.push_back(Json::parse(text)); });
    }

    // The values of each event of that name, joined by commas.
    std::vector<std::string> operator[](std::string_view name) const {
        std::vector<std::string> found;
        for (const Json& event : mEvents) {
            if (event.at("$action") != name) continue;
            std::string& values = found.emplace_back();
            for (int i = 1; event.contains(fmt::format("v{}", i)); ++i)
                values += (i > 1 ? "," : "") + event.at(fmt::format("v{}", i)).get<std::string>();
        }
        return found;
    }

private:
    std::vector<Json> mEvents;
};

}  // namespace lk
