#pragma once
// The generator's command line.
#include <string>
#include <vector>

namespace fontgen {

struct FontSpec {
  std::string path;
  long faceIndex = 0;  // face in a collection (.ttc), given as "path:index"
};

struct Options {
  std::string name;
  int size = 0;
  std::vector<FontSpec> fonts;  // fallback chain, first match wins
  std::vector<std::string> charsFiles;
  std::vector<std::string> chars;
  bool ascii = false;
  bool arabicForms = false;
  std::string outDir;
  int pageSize = 2048;
  int padding = 2;
};

struct ParsedOptions {
  bool ok = false;
  Options options;
  std::string error;  // set when !ok
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace fontgen
