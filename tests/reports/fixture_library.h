// A small interpretation library written into a temporary directory for the
// report tests: every entry names its file and number, so a test sees which
// entries a report asked for and in which order.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "text/interpretation_reader.h"

namespace tarkon {

class FixtureLibrary {
 public:
  explicit FixtureLibrary(const std::string& tag)
      : dir_(std::filesystem::temp_directory_path() / ("tarkon-" + tag + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~FixtureLibrary() { std::filesystem::remove_all(dir_); }
  FixtureLibrary(const FixtureLibrary&) = delete;
  FixtureLibrary& operator=(const FixtureLibrary&) = delete;

  InterpretationLibrary library() const { return {dir_.string()}; }
  const std::filesystem::path& dir() const { return dir_; }

  // A template file: entries with an empty heading whose body is "[name n]".
  void AddTemplate(const std::string& name, std::initializer_list<int> entries) const {
    std::string text = "Templates\n\n";
    for (int n : entries) {
      text += '#';
      text += Two(n);
      text += "\n[" + name + " " + std::to_string(n) + "]\n\n";
    }
    Write(name, text);
  }

  // An interpretation file with entries 0..last, each headed "name n" with
  // the body "name text n".
  void AddEntries(const std::string& name, int last) const {
    std::string text = "Entries\n\n";
    for (int n = 0; n <= last; ++n) {
      const std::string number = std::to_string(n);
      text += '#';
      text += n < 100 ? Two(n) : number;
      text += " " + name + " " + number + "\n" + name + " text " + number + "\n\n";
    }
    Write(name, text);
  }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

 private:
  static std::string Two(int n) {
    std::string s = std::to_string(n);
    if (n < 10) s.insert(s.begin(), '0');
    return s;
  }

  std::filesystem::path dir_;
};

}  // namespace tarkon
