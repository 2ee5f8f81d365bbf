// A font by the name that code and content know it under. The engine has one family, so a font only picks its weight.
#pragma once

namespace lk {

class Fields;
class Label;

struct FontAsset {
    bool bold = false;

    void Describe(Fields& f);
    void ApplyTo(Label& label) const;
};

}  // namespace lk
