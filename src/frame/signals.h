#pragma once
// Signals that end the program (SIGINT as a break; SIGTERM and SIGHUP as a
// termination) are only noted by their handlers; the backends turn a noted
// signal into a ProgramStop at the next wait for input, which every blocking
// wait of the program is.

namespace korvex {

/// Installs the handlers (without SA_RESTART, so a blocking read returns) and
/// ignores SIGPIPE and SIGXFSZ, so that such writes fail with an error instead.
void install_signal_handlers();

/// The signal noted and not yet taken, or 0; cheap enough to ask after every
/// row of a sweep.
int peek_pending_signal();

/// The signal noted since the last call, or 0; taking it clears it.
int take_pending_signal();

/// Throws the ProgramStop for a pending signal, if there is one.
void stop_on_pending_signal();

}  // namespace korvex
