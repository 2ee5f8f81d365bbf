#include "engine/os/quiet_terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace lk {

// Whoever has switched the log on wants to hear everything.
QuietTerminal::QuietTerminal() : mTerminal(Log::IsEnabled() ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (mTerminal < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietTerminal::~QuietTerminal() {
    if (mTerminal < 0) return;
    dup2(mTerminal, STDERR_FILENO);
    close(mTerminal);
}

}  // namespace lk
