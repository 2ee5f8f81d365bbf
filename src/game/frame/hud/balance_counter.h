// The HUD's counter of one currency: it stores each change at once, and then catches up with it as icons fly.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lk {

class Canvas;
class Label;

enum class Currency { Coin, Pearl };

class BalanceCounter : public Component {
public:
    // The most icons that fly for one change.
    static constexpr int maxHeartAnimCount = 15;

    // Points are in the world. The callback runs when the flight is over, or when the next one starts.
    void Add(int amount, bool needAnim, Vec3 fromPos, Action callback);
    void Sub(int amount, bool needAnim, Vec3 toPos, Action callback);
    // Changes the display alone.
    void SetNum(int number);
    // A counter that the page does not show still appears for a flight.
    void SetShown(bool shown);
    void SetSortingLayer(SortingLayer layer);
    // Lets `count` copies of `iconObj` fly, 0.1 s apart; the callback hears how many have arrived. Answers when the
    // caller may go on, in seconds.
    float HeartMoveAnimation(Vec3 startPos, Vec3 endPos, int count, Ref<Node> iconObj, Callback<int> everyMoveCallback,
                             std::string_view name);

    Ref<Node> Icon() const { return icon; }
    Ref<Label> Text() const { return text; }

    void Describe(Fields& f) override;
    void OnCreate() override;

    // Takings of more than the balance since the start: the balance stops at 0, which would hide a purchase that was
    // made without the means, so play tests watch this.
    static int Overdrafts() { return sOverdrafts; }

private:
    static inline int sOverdrafts = 0;

    // How the display gets from one balance to the next.
    struct Change {
        int from, to, step, iconCount;
        int serial;
    };

    int Balance() const;
    Change Store(int amount, int step, bool needAnim);
    void Fly(Change change, Vec3 startPos, Vec3 endPos, Action completion);
    void FlyIcon(int index, Vec3 startPos, Vec3 endPos, Ref<Node> iconObj, const Callback<int>& everyMoveCallback,
                 std::string_view name);
    void CompletePending();
    void Withdraw();

    Currency currency = Currency::Coin;
    Ref<Node> icon;
    Ref<Label> text;

    bool mShown = true;
    // The layer to go back to; none while no flight has the counter above everything.
    std::optional<SortingLayer> mRestingLayer;
    Action mCompletion;
    Tween mCompletionTimer;
    // Counts the changes, so that the late icons of an earlier one leave the display alone.
    int mSerial = 0;
};

}  // namespace lk
