#pragma once
// The command line of a build-time generator, and how the generator reports a failure.
// Options are declared first: "--name <value>" options and bare "--name" switches. parse()
// reads the arguments in order and stops at the first fault (an unknown argument, an option
// without its value, a value its option refuses). usageError() writes "<tool>: <reason>" and
// the usage to stderr and gives exit status 2; fail() writes "<tool>: <message>" and gives 1.
// Whether a required option was given is the generator's own check, after parse().
#include <functional>
#include <string>
#include <vector>

namespace generator {

class GeneratorArgs {
 public:
  // Reads a value into the generator's options; returns the reason it is refused, or "".
  using Apply = std::function<std::string(const std::string& value)>;

  GeneratorArgs(std::string tool, std::string usage);

  // "--name <value>", checked and stored by apply.
  GeneratorArgs& option(std::string name, Apply apply);
  // "--name <value>": the last one given wins.
  GeneratorArgs& value(std::string name, std::string& out);
  // "--name <value>", as often as given, in order.
  GeneratorArgs& values(std::string name, std::vector<std::string>& out);
  // "--name <whole number>" from low to high; unit ends the reason a value is refused.
  GeneratorArgs& number(std::string name, int& out, int low, int high, std::string unit = "");
  // "--name" alone.
  GeneratorArgs& flag(std::string name, bool& out);

  // The arguments after the program's name. False at the first fault, with error().
  bool parse(const std::vector<std::string>& args);
  bool parse(int argc, char** argv);
  const std::string& error() const { return m_error; }

  // A whole number from low to high written as text and nothing else.
  static bool wholeNumber(const std::string& text, int low, int high, int& out);

  int usageError(const std::string& reason) const;
  int fail(const std::string& message) const;

 private:
  struct Option {
    std::string name;
    Apply apply;  // empty for a switch
    bool* flag = nullptr;
  };

  const Option* find(const std::string& name) const;

  std::string m_tool;
  std::string m_usage;
  std::vector<Option> m_options;
  std::string m_error;
};

}  // namespace generator
