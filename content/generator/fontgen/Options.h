#pragma once
// The generator's command line: its options, declared on the shared parser, and the rules
// that hold between them.
#include <string>
#include <vector>

#include "common/GeneratorArgs.h"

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

// Declares the options on args, so that its parse() fills options.
void declareOptions(generator::GeneratorArgs& args, Options& options);
// What the options lack (a required one, any characters to draw), or "" when complete.
std::string checkOptions(const Options& options);
const char* usage();

}  // namespace fontgen
