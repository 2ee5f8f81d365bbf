// The parental gate: three digits, spelled out as words, have to be entered on a keypad.
#pragma once

#include "engine/ui/label.h"
#include "modules/panels/base_panel.h"

namespace lk {

class ParentControlScript : public BasePanel {
public:
    // With true, when the panel has closed after the right entry. Closing it any other way reports nothing.
    Callback<bool> OnValidated;

    // Opens from `tran`. The language is the word table's.
    void Show(bool isChinese, Ref<Node> tran = {});

    // Draws the three digits and spells them out.
    void GenerateNums();
    // The digit entered at that place, or a blank.
    std::string GetDisplay(size_t inx) const { return inx < displayNums.size() ? displayNums.substr(inx, 1) : " "; }
    bool ValidateInput(std::string_view input) const { return input == targetNums; }

    void Describe(Fields& f) override;
    void OnStart() override;

private:
    static constexpr size_t kDigits = 3;

    void Press(Ref<Node> key);
    void Display(std::string digits);
    Routine Refuse();

    Ref<Label> title1, title2, targetTexts;
    std::vector<Ref<Label>> displayText;
    // Each is named by its digit.
    std::vector<Ref<Node>> numBtns;

    std::string targetNums, displayNums;
};

namespace ParentControlManager {

Ref<ParentControlScript> Show(bool isLandscape, Callback<bool> onValidated = {}, Ref<Canvas> renderCanvas = {},
                              Ref<Node> tran = {});

}
}  // namespace lk
