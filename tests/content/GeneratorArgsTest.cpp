/*
 * Runs GeneratorArgs through whole command lines and checks the bound variables, the error text or
 * the exit status. The parsing tests take a fresh Parsed, let declared() bind its fields to
 * options, then call parse(), which writes through those bindings. The last test declares no
 * options, since it checks only what fail() and usageError() print and return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GeneratorArgs.h"

using generator::GeneratorArgs;

namespace {

// The options of a typical generator, as the parser fills them.
struct Parsed {
  std::string out;
  std::vector<std::string> fonts;
  int size = 0;
  bool ascii = false;
  std::string name;
};

// The returned parser still writes into p, so p must outlive it.
GeneratorArgs declared(Parsed& p) {
  GeneratorArgs args("tool", "usage: tool ...\n");
  args.value("--out", p.out)
      .values("--font", p.fonts)
      .number("--size", p.size, 1, 1000, " pixels")
      .flag("--ascii", p.ascii)
      .option("--name", [&p](const std::string& v) {
        // An empty string accepts the value, other text becomes the error. The check comes before
        // the assignment, so a refused name leaves p.name untouched.
        if (v.find('/') != std::string::npos) return std::string("--name must not hold a slash");
        p.name = v;
        return std::string();
      });
  return args;
}

}  // namespace

TEST(GeneratorArgs, ReadsValuesRepeatsNumbersAndSwitchesInAnyOrder) {
  Parsed p;
  GeneratorArgs args = declared(p);
  ASSERT_TRUE(args.parse({"--font", "a.ttf", "--ascii", "--out", "x", "--size", "48", "--font", "b.ttc:2",
                          "--out", "y", "--name", "latin"}))
      << args.error();
  EXPECT_EQ(p.out, "y");  // the last one wins
  // Unlike --out, a repeated --font appends, in command-line order.
  EXPECT_EQ(p.fonts, (std::vector<std::string>{"a.ttf", "b.ttc:2"}));
  EXPECT_EQ(p.size, 48);
  EXPECT_TRUE(p.ascii);
  EXPECT_EQ(p.name, "latin");
  EXPECT_TRUE(args.error().empty());
}

TEST(GeneratorArgs, RefusesTheFirstFaultWithItsReason) {
  // 99999999999 does not fit a 32-bit int, yet must give the plain range message. In the last row
  // --bold is wrong too, but only the earlier --size fault is reported.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--bold"}, "unknown argument '--bold'"},
      {{"out"}, "unknown argument 'out'"},
      {{"--out"}, "--out needs a value"},
      {{"--ascii", "--size"}, "--size needs a value"},
      {{"--size", "0"}, "--size must be 1 to 1000 pixels"},
      {{"--size", "1001"}, "--size must be 1 to 1000 pixels"},
      {{"--size", "12px"}, "--size must be 1 to 1000 pixels"},
      {{"--size", ""}, "--size must be 1 to 1000 pixels"},
      {{"--size", "99999999999"}, "--size must be 1 to 1000 pixels"},
      {{"--name", "../x"}, "--name must not hold a slash"},
      {{"--size", "0", "--bold"}, "--size must be 1 to 1000 pixels"},
  };
  for (const auto& c : cases) {
    Parsed p;
    GeneratorArgs args = declared(p);
    EXPECT_FALSE(args.parse(c.args)) << c.error;
    EXPECT_EQ(args.error(), c.error);
  }
}

TEST(GeneratorArgs, ReportsAFailureAndABadCommandLineWithTheirStatus) {
  GeneratorArgs args("tool", "usage: tool --out <dir>\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(args.fail("cannot write 'x'"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tool: cannot write 'x'\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(args.usageError("--out is required"), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tool: --out is required\nusage: tool --out <dir>\n");
}
