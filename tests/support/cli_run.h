// Running tarkon-cli as a user does, for the command-line tests: arguments
// through the shell, stdout and stderr captured, the exit status.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarkon {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs tarkon-cli in `workDir` with shell-quoted arguments (the tests' own
// constants) and a settings store of its own under workDir/config, so the
// user's settings play no part; `env` sets further variables.
inline CliRun RunTarkonCli(const std::string& args, const std::filesystem::path& workDir, const std::string& env = "") {
  const std::string cmd = "cd '" + workDir.string() + "' && " + env + " XDG_CONFIG_HOME='" +
                          (workDir / "config").string() + "' '" + std::string(TARKON_CLI_PATH) + "' " + args + " >'" +
                          (workDir / "stdout").string() + "' 2>'" + (workDir / "stderr").string() + "' </dev/null";
  CliRun r;
  const int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = ReadFile(workDir / "stdout");
  r.err = ReadFile(workDir / "stderr");
  return r;
}

}  // namespace tarkon
