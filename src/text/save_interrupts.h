// Saves cut short by SIGINT or SIGTERM: the temporaries of every save in
// progress are removed and named on standard error before the program ends
// as the signal would have ended it, so an interrupted save leaves neither a
// damaged target nor a stray temporary. The temporaries a SIGKILL leaves are
// removed by the next save to the same target (see whole_file_writer.h).
#pragma once

#include <string>

namespace tarkon {

// Installs the handlers; `program` names the program in the message
// ("tarkon-cli: interrupted; removed the unfinished out.csv.tmp-1a2b3c4d").
// Call once at start-up, before any save.
void InstallSaveInterruptHandlers(const char* program);

// The temporaries of saves in progress, as the handlers see them. A save
// that cannot be registered (more than a few dozen at once) still works; it
// is only not cleaned up by a signal.
class ActiveTemporary {
 public:
  explicit ActiveTemporary(const std::string& path);
  ~ActiveTemporary();
  ActiveTemporary(const ActiveTemporary&) = delete;
  ActiveTemporary& operator=(const ActiveTemporary&) = delete;

 private:
  int slot_ = -1;
};

}  // namespace tarkon
