// Fuzz target for the interpretation reader. The input is written as one file
// of a library directory made once per process, then read for a few entry
// numbers in every output style. Properties checked: the reader returns
// (no crash, no hang), finds the file it was given, writes line breaks only
// as CR LF, and treats "INT\" and "INT/" names alike.
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "text/interpretation_reader.h"
#include "text/output_style.h"

namespace {

constexpr const char* kFileName = "fuzz.txt";

// clang-format off
constexpr tarkon::OutputStyle kStyles[] = {
    tarkon::OutputStyle::Plain,     tarkon::OutputStyle::PlainCaps,          tarkon::OutputStyle::LatexSubsection,
    tarkon::OutputStyle::LatexSubsubsection, tarkon::OutputStyle::LatexBold, tarkon::OutputStyle::HtmlH3,
    tarkon::OutputStyle::HtmlBold,  tarkon::OutputStyle::LatexDashaSummary,
};
// clang-format on

[[noreturn]] void Violated(const char* property, const std::string& detail) {
  std::fprintf(stderr, "interpretation_reader_fuzzer: %s: %s\n", property, detail.c_str());
  std::abort();
}

// The library directory of this process under $TMPDIR (else /tmp), removed
// with its file when the process exits normally; scripts/fuzz.sh points
// TMPDIR at a directory it removes itself, for runs that abort.
class ScratchLibrary {
 public:
  ScratchLibrary() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tarkon-int-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) Violated("cannot create the library directory", std::strerror(errno));
    directory_ = pattern;
  }
  ~ScratchLibrary() {
    ::unlink(FilePath().c_str());
    ::rmdir(directory_.c_str());
  }
  ScratchLibrary(const ScratchLibrary&) = delete;
  ScratchLibrary& operator=(const ScratchLibrary&) = delete;

  const std::string& directory() const { return directory_; }
  std::string FilePath() const { return directory_ + "/" + kFileName; }

 private:
  std::string directory_;
};

const ScratchLibrary& Library() {
  static const ScratchLibrary library;
  return library;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) Violated("cannot write the library file", std::strerror(errno));
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    Violated("cannot write the library file", std::strerror(errno));
  }
  if (std::fclose(f) != 0) Violated("cannot write the library file", std::strerror(errno));
}

// Entry numbers from the first bytes: entry 1 (a real file's first entry),
// a small one such as the library uses, a signed byte, and a whole int
// (INT_MIN and INT_MAX included).
std::array<int, 4> EntriesOf(std::string_view bytes) {
  auto byte = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
  const uint32_t word = byte(2) | (byte(3) << 8) | (byte(4) << 16) | (uint32_t{byte(5)} << 24);
  return {1, static_cast<int>(byte(0) % 64), static_cast<int>(static_cast<int8_t>(byte(1))), static_cast<int>(word)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ScratchLibrary& scratch = Library();
  WriteFile(scratch.FilePath(), bytes);
  const tarkon::InterpretationLibrary library{scratch.directory()};

  const std::string backslashName = std::string("INT\\") + kFileName;
  const std::string slashName = std::string("INT/") + kFileName;
  // The styles differ only in the heading markup, the capitals and the
  // paragraph break, so one entry is read in every style and the others in
  // the two plain ones: a run stays around a dozen reads.
  const std::array<int, 4> entries = EntriesOf(bytes);
  for (std::size_t e = 0; e < entries.size(); ++e) {
    for (tarkon::OutputStyle style : kStyles) {
      if (e != 1 && style != tarkon::OutputStyle::Plain && style != tarkon::OutputStyle::PlainCaps) continue;
      const std::string text = tarkon::ReadInterpretation(library, backslashName, entries[e], style);
      if (text.rfind("Can't open file INT/", 0) == 0 && text.find("error = ") != std::string::npos &&
          text.size() >= 5 && text.compare(text.size() - 5, 5, "!!!\r\n") == 0 &&
          bytes.find("Can't open") == std::string_view::npos) {
        Violated("the file written was not found", text);
      }
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) Violated("a line break without CR", text);
      }
      if (style == tarkon::OutputStyle::Plain &&
          tarkon::ReadInterpretation(library, slashName, entries[e], style) != text) {
        Violated("\"INT/\" and \"INT\\\" read differently", std::to_string(entries[e]));
      }
    }
  }
  return 0;
}
