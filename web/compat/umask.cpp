// umask() for the WebAssembly build, whose C library has only a stub: it
// keeps no mask and answers 0777 to every call, so a program that reads its
// mask to give a new file the mode an ordinary open() would (the drawings'
// mkstemp and fchmod) made files nobody may read. Here the mask is kept, and
// starts at 022 as a login shell's does. The file system itself applies no
// mask, as before.

#include <sys/stat.h>

namespace {

mode_t current_mask = 022;

}  // namespace

extern "C" mode_t umask(mode_t mask) {
  const mode_t previous = current_mask;
  current_mask = mask & 0777;
  return previous;
}
