// The base of a data holder of which there is one for the whole run: `class MainData : public Data<MainData>`.
#pragma once

#include <any>
#include <vector>

#include "engine/core/callback.h"

namespace lk {

// What a data holder tells its listeners when it changes.
using DataDelegate = Callback<const std::vector<std::any>&>;

template <class T>
class Data {
public:
    static T& instance() {
        static T theInstance;
        return theInstance;
    }
};

}  // namespace lk
