// The base of a data holder of which there is one for the whole run: `class MainData : public Data<MainData>`.
#pragma once

namespace lk {

template <class T>
class Data {
public:
    static T& instance() {
        static T theInstance;
        return theInstance;
    }
};

}  // namespace lk
