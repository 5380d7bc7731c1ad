// A start whose menu was left builds no game window: the components do not exist. Every name
// a script may ask for, set or print must then still answer or be refused, never crash.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/sim_script.h"
#include "app/sim_variables.h"
#include "game/brixa_form.h"

namespace {

// The controls of a game window, from a game really started.
std::vector<std::string> ControlNames() {
  std::ostringstream out, err;
  sim::Runner runner(out, err);
  EXPECT_EQ(runner.RunLine(1, "menu Kim 1"), 0);
  EXPECT_EQ(runner.RunLine(2, "start"), 0);
  std::vector<std::string> names;
  for (const auto& c : runner.Game()->Controls()) names.push_back(c->Name);
  return names;
}

// The line before the start: none (the menu closes with Cancel) or its "Ende".
class CancelledStart : public testing::TestWithParam<const char*> {};

TEST_P(CancelledStart, EveryGetSetAndPrintAnswersOrIsRefused) {
  std::ostringstream out, err;
  sim::Runner runner(out, err);
  int line = 0;
  if (*GetParam()) {
    ASSERT_EQ(runner.RunLine(++line, GetParam()), 0);
  }
  ASSERT_EQ(runner.RunLine(++line, "start"), 0);
  ASSERT_FALSE(runner.Game()->GameStarted);

  for (const std::string& name : sim::VariableNames()) {
    out.str({});
    EXPECT_EQ(runner.RunLine(++line, "get " + name), 0) << name << ": " << err.str();
    // Its own value back; names that cannot be set are refused.
    std::string value = out.str();
    value = value.substr(name.size() + 1, value.size() - name.size() - 2);
    const int set = runner.RunLine(++line, "set " + name + ' ' + value);
    EXPECT_TRUE(set == 0 || set == 2) << name;
  }
  for (const std::string& name : ControlNames()) {
    const int print = runner.RunLine(++line, "print " + name);
    EXPECT_TRUE(print == 0 || print == 2) << name;
    const int set = runner.RunLine(++line, "set " + name + ".Left 10");
    EXPECT_TRUE(set == 0 || set == 2) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(MenuLeft, CancelledStart, testing::Values("", "menu-end"));

}  // namespace
