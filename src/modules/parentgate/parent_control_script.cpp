/*
 * The manager creates the panel, hands it the callback and opens it. On start the panel draws its
 * digits and wires the keys; each press adds a digit, and the third one decides. A right entry
 * closes the panel, and the closing handler reports it; a wrong one shakes the panel and clears
 * the entry for another try at the same digits.
 */
#include "modules/parentgate/parent_control_script.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/helpers/extensions.h"
#include "foundation/i18n.h"
#include "modules/panels/panel_tools.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {

LK_COMPONENT(ParentControlScript);

Ref<ParentControlScript> ParentControlManager::Show(bool isLandscape, Callback<bool> onValidated,
                                                    Ref<Canvas> renderCanvas, Ref<Node> tran) {
    const char* blueprint = isLandscape ? "ParentControlL" : "ParentControlP";
    const auto panel = PanelTools::CreateOnCanvas(blueprint, renderCanvas)->Get<ParentControlScript>();
    panel->OnValidated = std::move(onValidated);
    panel->Show(I18N::isChinese(), tran);
    return panel;
}

void ParentControlScript::Describe(Fields& f) {
    BasePanel::Describe(f);
    f("title1", title1);
    f("title2", title2);
    f("targetTexts", targetTexts);
    f("displayText", displayText);
    f("numBtns", numBtns);
}

void ParentControlScript::Show(bool, Ref<Node> tran) {
    // Kept for Press, which hands the same node to Close after a right entry.
    mOrigin = tran;
    Start(Open(tran));
}

void ParentControlScript::OnStart() {
    title1->SetText(I18N::Get("PARENT_VERIFY"));
    title2->SetText(I18N::Get("NUM_CONTINUE"));
    GenerateNums();
    Display("");
    for (const Ref<Node> key : numBtns) {
        ContainerCoreMain::Extensions::OnUpClick(key, {this, [this, key] { Press(key); }});
    }
    // The panel's own sound ends with the panel, so the fanfare is played by the sound player.
    OnClosed.Add(this, [this] {
        // The panel may also close without a right entry, so the digits are compared once more:
        // with "47" entered against "472", nothing is reported.
        if (!ValidateInput(displayNums) || !OnValidated) return;
        KDSound2D::PlayEffect(Resources::Load<AudioClip>("award"));
        OnValidated(true);
    });
    BasePanel::OnStart();
}

void ParentControlScript::GenerateNums() {
    targetNums.clear();
    std::vector<std::string> words;
    // The digits are kept as text, so "007" keeps its zeros and repeats are allowed. Each draw has
    // to be one character, or three presses could not match.
    while (words.size() < kDigits) {
        const std::string digit = std::to_string(Random::Range(0, 10));
        targetNums += digit;
        words.push_back(I18N::Get("NUM_" + digit));
    }
    targetTexts->SetText(Strings::Join(words, std::string(I18N::isChinese() ? 9 : 5, ' ')));
}

void ParentControlScript::Press(Ref<Node> key) {
    // A full entry locks the keypad. After a wrong one the three digits stay until Refuse clears
    // them, so presses during the shake are ignored.
    if (displayNums.size() == kDigits || IsClosing()) return;
    PlaySound("button");
    // The node's name is added as it is, so it has to be a single character for the count to reach
    // kDigits.
    Display(displayNums + key->name);
    if (displayNums.size() < kDigits) return;
    Start(ValidateInput(displayNums) ? Close(mOrigin) : Refuse());
}

Routine ParentControlScript::Refuse() {
    co_await Tweens::ShakePosition(container, {30, 0, 0}, 0.2f, 50);
    PlaySound("wrong");
    Display("");
}

void ParentControlScript::Display(std::string digits) {
    displayNums = std::move(digits);
    // Every place is rewritten, so a shorter entry blanks the rest. The list needs at least three
    // labels, as at() throws beyond its end.
    for (size_t place = 0; place < kDigits; ++place) displayText.at(place)->SetText(GetDisplay(place));
}

}  // namespace lk
