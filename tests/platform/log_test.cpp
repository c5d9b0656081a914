#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>

#include "support/probe.h"

namespace {

using platform::Log;

// What a file holds reaches the log as it is: each line must stay one line,
// drive no terminal, and stay short enough to read.
TEST(LogLine, ControlCharactersAreWrittenOutAndQuotedValuesCut) {
  const std::string longName(200 * 1024, 'n');
  const std::string cut = std::string(200, 'n') + "...";
  struct Case {
    std::string text, logged;
  };
  const Case cases[] = {
      {"plain words stay", "plain words stay"},
      {"unknown key 'a\nb'", "unknown key 'a\\nb'"},
      {"unknown key '\x1b[2J\x1b]0;title\x07'", "unknown key '\\x1b[2J\\x1b]0;title\\x07'"},
      {"tab\there, return\r, delete\x7f", "tab\\there, return\\r, delete\\x7f"},
      {"bytes past ASCII stay: 'caf\xc3\xa9'", "bytes past ASCII stay: 'caf\xc3\xa9'"},
      {"'" + std::string(200, 'n') + "'", "'" + std::string(200, 'n') + "'"},
      {"unknown key '" + longName + "' in 'home.json'", "unknown key '" + cut + "' in 'home.json'"},
      {"'" + longName + "' and '" + longName + "'", "'" + cut + "' and '" + cut + "'"},
      {"never closed: '" + longName, "never closed: '" + cut},
      {"cut and escaped: '" + longName + "\n'", "cut and escaped: '" + cut + "'"},
  };
  for (const Case& c : cases) {
    Log log;
    log.error(c.text);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, c.logged) << c.text.substr(0, 80);
  }
}

// Through a scene's refusal, the way such a name reaches the log.
TEST(LogLine, ASceneRefusedForAHugeNameWithEscapesGivesOneShortLine) {
  testing_support::TestGame g;
  // Written in the scene's JSON as escapes: the key holds a newline and an ESC.
  const std::string name = "\\n\\u001b[31m" + std::string(200 * 1024, 'x');
  EXPECT_FALSE(g.load(R"({"objects": [{"name": "A", ")" + name + R"(": 1}]})"));
  const std::string line = g.lastError();
  EXPECT_NE(line.find("unknown key '\\n\\x1b[31m"), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(line.find('\x1b'), std::string::npos);
  EXPECT_LT(line.size(), 500u) << line;
}

}  // namespace
