// The signals that end the program as its Exit does: SIGTERM, SIGINT and SIGHUP. The handler only
// notes the signal and makes a pipe readable; the message loop ends the program at its next turn or
// pause, so a write under way always finishes first.
#pragma once

namespace platform {

// Installs the handlers of the three signals (once; later calls change nothing).
void CatchEndSignals();
// The signal that came, or 0 while none has.
int EndSignal();
// A descriptor that becomes readable when a signal has come, for a back end whose wait must wake; -1
// before CatchEndSignals.
int EndSignalWakeFd();
// Forgets a signal that came (tests raise one per case).
void ForgetEndSignal();

}  // namespace platform
