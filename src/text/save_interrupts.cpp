#include "text/save_interrupts.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

namespace tarkon {
namespace {

// A signal handler may only touch what is safe to touch at any moment, so
// the registry is a fixed table of path buffers, each guarded by an atomic
// state, in static storage: the one process-wide table of the program, as
// signals themselves are process-wide.
enum SlotState : int { kFree = 0, kFilling = 1, kActive = 2 };

struct Slot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};

constexpr int kSlots = 32;

struct Registry {
  std::array<Slot, kSlots> slots;
  const char* program = "tarkon";
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void WriteAll(const char* text) {
  std::size_t size = std::strlen(text);
  while (size > 0) {
    const ssize_t n = ::write(STDERR_FILENO, text, size);
    if (n <= 0) return;
    text += n;
    size -= static_cast<std::size_t>(n);
  }
}

extern "C" void OnInterrupt(int signal) {
  Registry& registry = TheRegistry();
  for (Slot& slot : registry.slots) {
    if (slot.state.load() != kActive) continue;
    if (::unlink(slot.path) == 0) {
      WriteAll(registry.program);
      WriteAll(": interrupted; removed the unfinished ");
      WriteAll(slot.path);
      WriteAll("\n");
    }
  }
  // End as the signal would have ended the program.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

void InstallSaveInterruptHandlers(const char* program) {
  TheRegistry().program = program;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM}) {
    struct sigaction old {};
    // A signal the program was started to ignore (nohup) stays ignored.
    if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

ActiveTemporary::ActiveTemporary(const std::string& path) {
  if (path.size() >= PATH_MAX) return;
  Registry& registry = TheRegistry();
  for (int k = 0; k < kSlots; ++k) {
    Slot& slot = registry.slots[static_cast<std::size_t>(k)];
    int expected = kFree;
    if (!slot.state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.state.store(kActive);
    slot_ = k;
    return;
  }
}

ActiveTemporary::~ActiveTemporary() {
  if (slot_ >= 0) TheRegistry().slots[static_cast<std::size_t>(slot_)].state.store(kFree);
}

}  // namespace tarkon
