// The text that opens a level.
#pragma once

#include "engine/scene/component.h"

namespace lk {

class Label;

class StartGame : public Component {
public:
    void Describe(Fields& f) override;

    // Fills in the level's number of guests for "{num}".
    void RefreshTxt(int level);

private:
    Ref<Label> star_num;
};

}  // namespace lk
