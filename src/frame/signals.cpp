#include "frame/signals.h"

#include <csignal>

#include "frame/program_stop.h"

namespace korvex {
namespace {

volatile std::sig_atomic_t pending_signal = 0;

extern "C" void note_signal(int signal_number) { pending_signal = signal_number; }

}  // namespace

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
  // A closed output pipe or printer FIFO, and a printer file that reaches the
  // file-size limit, must not kill the program silently: the write reports
  // them (EPIPE, EFBIG), the printer as "Device fault" with its stop sequence.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

int peek_pending_signal() { return pending_signal; }

int take_pending_signal() {
  const int signal_number = pending_signal;
  pending_signal = 0;
  return signal_number;
}

void stop_on_pending_signal() {
  const int signal_number = take_pending_signal();
  if (signal_number == 0) return;
  if (signal_number == SIGINT) throw ProgramStop::user_break();
  throw ProgramStop::terminated(signal_number);
}

}  // namespace korvex
