// Discards standard error for as long as it lives. The display and sound libraries complain there about each back end
// that they try in vain, which means nothing to a player and buries our own one line.
#pragma once

namespace lk {

class QuietTerminal {
public:
    QuietTerminal();
    ~QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;

private:
    int mTerminal;
};

}  // namespace lk
