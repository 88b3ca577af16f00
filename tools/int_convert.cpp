// Converts one source file of the interpretation library (UTF-8 with LF line
// ends, as people edit it) into the installed form the reader expects:
// Windows-1251 with CR LF. A character the code page lacks stops the build
// with the file and line named, so a typo never ships as "?".
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "text/cp1251.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tarkon-int-convert SOURCE.txt OUTPUT.txt\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  std::string out;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::optional<std::string> converted = tarkon::Utf8ToCp1251(line);
    if (!converted) {
      std::cerr << argv[1] << ":" << number << ": not valid UTF-8 or a character outside Windows-1251\n";
      return 1;
    }
    out += *converted;
    out += "\r\n";
  }
  const std::string temporary = std::string(argv[2]) + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << out;
    if (!file.flush()) {
      std::cerr << argv[2] << ": cannot write\n";
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), argv[2]) != 0) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
