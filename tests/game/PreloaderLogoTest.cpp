// The voice server's base address from the start-up setting.
#include <gtest/gtest.h>

#include "game/PreloaderLogo.h"
#include "tests/support/TraceCapture.h"

using game::PreloaderLogo;

TEST(ServerAddress, AGoodSettingIsTakenWithItsClosingSlashAndABadOneFallsBackWithATrace) {
  struct Case {
    const char* setting;
    std::string address;
    bool traced;
  };
  const std::string fallback = PreloaderLogo::DEFAULT_SERVER;
  // An unset value (nullptr) falls back silently, while an empty text counts as a bad setting and
  // leaves a trace. The other refused settings lack a scheme or a host, have a scheme other than
  // http and https, or carry a space or a query.
  const Case cases[] = {
      {nullptr, fallback, false},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/", false},
      {"http://voices.example", "http://voices.example/", false},
      {"https://voices.example/base", "https://voices.example/base/", false},
      {"", fallback, true},
      {"voices.example", fallback, true},
      {"ftp://voices.example/", fallback, true},
      {"http://", fallback, true},
      {"http:///plw", fallback, true},
      {"http://:8080/", fallback, true},
      {"http://voices example/", fallback, true},
      {"http://voices.example/?x=1", fallback, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(not set)");
    // Made anew for each case, so that a trace from an earlier setting cannot count for this one.
    pellowin::testing::TraceCapture traces;
    EXPECT_EQ(PreloaderLogo::serverAddressFrom(c.setting), c.address);
    // Checks both ways: a good or unset setting must leave no trace that names the variable.
    EXPECT_EQ(traces.contains(PreloaderLogo::SERVER_VARIABLE), c.traced);
  }
}
