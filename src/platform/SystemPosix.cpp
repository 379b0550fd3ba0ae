/*
 * Answers the platform questions where the system needs little help: arguments pass through as
 * they came, two calls do nothing, and empty results leave callers to the system's own lookup.
 */
#include <cstdlib>

#include "platform/System.h"

namespace gq::platform {

void RestrictLibrarySearch() {}

std::vector<std::string> PluginFolders() { return {}; }

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

void PrepareStandardStreams() {}

const char* NewTextLineEnd() { return "\n"; }

std::string UserConfigFolder() {
  // As the XDG rules say: a relative XDG_CONFIG_HOME is ignored.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
    return config;
  // With HOME unset or empty the result is empty, not "/.config" at the root.
  if (const char* home = std::getenv("HOME"); home && home[0])
    return std::string(home) + "/.config";
  return {};
}

std::string SystemFontFolder() { return {}; }

}  // namespace gq::platform
