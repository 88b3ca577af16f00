// The one writer of whole files: every save of the program (charts, reports,
// drawings, the text window, the title picture, batch output) goes through
// it, so a failed or interrupted save never harms the file that was there.
//
// The bytes go to a new temporary file beside the target, which is synced
// and renamed over the target only when every byte is written. Through a
// symbolic link the file it names is replaced and the link kept; an existing
// device or pipe (/dev/null, a FIFO, a terminal) is written in place. A file
// saved over an existing one keeps that file's permission bits, and its owner
// and group where the process may set them. The temporary is locked while
// the save lasts; one that a killed program left behind is removed by the
// next save to the same target, and SIGINT or SIGTERM remove the temporaries
// of the saves in progress (save_interrupts.h).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "text/save_interrupts.h"

namespace tarkon {

// The step at which a save failed.
enum class SaveStep {
  kCreate,   // the temporary beside the target (or the device) could not be opened
  kWrite,    // writing the bytes
  kSync,     // flushing them to the disk
  kReplace,  // renaming the temporary over the target
  kExists,   // the target was there and the save was not to replace it
};

// Why a save failed, for the caller to word: the command line in its English
// line, the desktop program in Russian.
struct SaveFailure {
  SaveStep step = SaveStep::kWrite;
  int systemError = 0;  // errno of the failing call
};

// Writes all `size` bytes to `fd` or returns false with errno set. The
// writer's default; tests pass another to inject faults.
using BlockWriter = std::function<bool(int fd, const char* data, std::size_t size)>;
bool WriteAllToDescriptor(int fd, const char* data, std::size_t size);

enum class ExistingTarget {
  kReplace,  // a save replaces what is there
  kKeep,     // a file already under the name is left as it is (kExists)
};

// A save in progress. Bytes written through it reach the target only on a
// successful Commit; a writer destroyed before that removes its temporary.
class WholeFileWriter {
 public:
  explicit WholeFileWriter(const std::string& path, ExistingTarget existing = ExistingTarget::kReplace,
                           BlockWriter writer = WriteAllToDescriptor);
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  // Appends bytes; false once any step has failed (later writes do nothing).
  bool Write(std::string_view bytes);

  // Syncs and renames the temporary over the target (or closes the device).
  // Returns the first failure of the whole save, if any.
  std::optional<SaveFailure> Commit();

  // The first failure so far.
  const std::optional<SaveFailure>& failure() const { return failure_; }

 private:
  void Fail(SaveStep step, int error);
  void Discard();

  std::string target_;     // the file to replace (through links resolved)
  std::string temporary_;  // empty when writing a device in place
  ExistingTarget existing_;
  BlockWriter writer_;
  int fd_ = -1;
  std::optional<ActiveTemporary> active_;  // for the interrupt handlers
  bool done_ = false;
  std::optional<SaveFailure> failure_;
};

// The whole save of `bytes` in one call.
std::optional<SaveFailure> WriteWholeFile(const std::string& path, std::string_view bytes,
                                          ExistingTarget existing = ExistingTarget::kReplace,
                                          const BlockWriter& writer = WriteAllToDescriptor);

// The command line's wording of a failure, naming the path as the user gave
// it: "cannot write out.txt: No space left on device".
std::string DescribeSaveFailure(const std::string& path, const SaveFailure& failure);

}  // namespace tarkon
