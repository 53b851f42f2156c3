// The debug menu: its catalogue made once from the registered tabs, the tab
// and command lists, the inputs each command receives, the close toggle and
// a failing command.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DebugFixture.h"
#include "debug/DebugModel.h"
#include "debug/DebugUiController.h"
#include "engine/ui/Selectable.h"

namespace debugtest {
namespace {

using Corvane::DebugCfg;
using Corvane::DebugModel;
using Corvane::DebugTabs;
using Corvane::DebugUiController;


class DebugMenuTest : public DebugFixture {
 protected:
  void SetUp() override {
    // The base SetUp clears the registered tabs, so it has to run before the two tabs are
    // registered here.
    DebugFixture::SetUp();
    DebugTabs::Register("Sample", [this](DebugModel&) {
      // Counts how often the commands are built and not how often the tab is shown, which lets a
      // test see whether the catalogue is made again.
      ++sampleBuilt;
      return std::vector<DebugCfg>{
          {"Record", [this](const std::string& a, const std::string& b) { calls.emplace_back(a, b); }},
          {"Parse", [this](const std::string& a, const std::string&) {
             // StrictInt throws before emplace_back is reached, so a bad text leaves the list of
             // calls empty.
             calls.emplace_back(std::to_string(Corvane::DebugInput::StrictInt(a)), "");
           }},
          {"Close itself",
           [](const std::string&, const std::string&) {
             // Closes the menu from inside its own command, so the menu is already gone when
             // control returns to the code that pressed the button.
             if (DebugUiController* menu = DebugUiController::GetUiWindow()) menu->CloseWindowWithinUIMgr(true);
           }},
      };
    });
    DebugTabs::Register("Second", [](DebugModel&) {
      return std::vector<DebugCfg>{{"Only", [](const std::string&, const std::string&) {}}};
    });
  }

  DebugUiController* OpenMenu() {
    DebugUiController* menu = DebugUiController::Open();
    Step();
    return menu;
  }
  void SetToggle(DebugUiController* menu, bool on) {
    // A failed assertion in a void helper leaves only the helper. The test itself goes on, with
    // the failure recorded.
    ASSERT_TRUE(menu->IsCloseUI);
    menu->IsCloseUI->SetIsOn(on);
  }
  // A caption that is not in the list gives a null cell, which Press reports as a failed assertion
  // instead of following the pointer.
  void Choose(DebugUiController* menu, const std::string& tab) { Press(Cell(Find(menu, kTabList), tab)); }
  void Run(DebugUiController* menu, const std::string& command) { Press(Cell(Find(menu, kCommandList), command)); }

  int sampleBuilt = 0;
  std::vector<std::pair<std::string, std::string>> calls;
};

TEST_F(DebugMenuTest, TheCatalogueIsMadeOnceAndListedInRegistrationOrderAtEveryOpen) {
  DebugUiController* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Captions(Find(menu, kTabList)), (std::vector<std::string>{"Sample", "Second"}));
  EXPECT_TRUE(Captions(Find(menu, kCommandList)).empty()) << "no tab is chosen at first";
  Tap(menu, "DebugUi/Title/close");
  EXPECT_FALSE(IsOpen(DebugUiController::kPath));
  EXPECT_EQ(DebugUiController::GetUiWindow(), nullptr) << "closed with destroy";

  // Closing destroyed the first window, so the old pointer must not be used again and the menu is
  // fetched anew.
  menu = OpenMenu();
  EXPECT_EQ(Captions(Find(menu, kTabList)), (std::vector<std::string>{"Sample", "Second"}));
  EXPECT_EQ(DebugModel::Instance()->Tabs().size(), 2u);
  // Two opens but one build: the second window is filled from the tabs the model kept.
  EXPECT_EQ(sampleBuilt, 1) << "the catalogue is not rebuilt";
}

TEST_F(DebugMenuTest, ChoosingATabReplacesTheCommandList) {
  DebugUiController* menu = OpenMenu();
  Choose(menu, "Sample");
  EXPECT_EQ(Captions(Find(menu, kCommandList)), (std::vector<std::string>{"Record", "Parse", "Close itself"}));
  Choose(menu, "Second");
  EXPECT_EQ(Captions(Find(menu, kCommandList)), (std::vector<std::string>{"Only"}));
  Choose(menu, "Sample");
  // Choosing the tab that is already chosen must replace its three commands with the same three,
  // not append them to make six.
  Choose(menu, "Sample");
  EXPECT_EQ(Captions(Find(menu, kCommandList)).size(), 3u) << "the list never grows";
}

TEST_F(DebugMenuTest, ACommandReceivesBothInputTextsUnparsed) {
  struct Case {
    const char* a;
    const char* b;
  };
  const Case cases[] = {{"", ""}, {"12", "x y"}, {"", "only B"}, {" 7 ", ""}};
  DebugUiController* menu = OpenMenu();
  // With the toggle off the menu survives each command, so one window can serve all rows.
  SetToggle(menu, false);
  Choose(menu, "Sample");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("A=\"") + c.a + "\" B=\"" + c.b + "\"");
    // Cleared for each row, so that a size of 1 proves the button ran its command exactly once.
    calls.clear();
    Type(menu, kInputA, c.a);
    Type(menu, kInputB, c.b);
    Run(menu, "Record");
    ASSERT_EQ(calls.size(), 1u);
    // The texts arrive as typed, so " 7 " keeps its blanks; trimming or parsing is up to the
    // command.
    EXPECT_EQ(calls[0].first, c.a);
    EXPECT_EQ(calls[0].second, c.b);
  }
}

TEST_F(DebugMenuTest, TheToggleClosesTheMenuAfterACommandThatReturns) {
  DebugUiController* menu = OpenMenu();
  SetToggle(menu, false);
  Choose(menu, "Sample");
  Run(menu, "Record");
  EXPECT_TRUE(IsOpen(DebugUiController::kPath)) << "toggle off: the menu stays";

  SetToggle(menu, true);
  Run(menu, "Record");
  // One call came with the toggle off and one with it on, so the command also ran in the case
  // where the menu closed afterwards.
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(DebugUiController::GetUiWindow(), nullptr) << "toggle on: closed and destroyed";

  menu = OpenMenu();
  // The reopened menu is a new window, so the toggle and the tab have to be chosen again.
  SetToggle(menu, true);
  Choose(menu, "Sample");
  Run(menu, "Close itself");
  EXPECT_EQ(DebugUiController::GetUiWindow(), nullptr) << "a command that closes the menu leaves nothing to close";
}

TEST_F(DebugMenuTest, AFailingCommandIsLoggedAndLeavesTheMenuOpen) {
  DebugUiController* menu = OpenMenu();
  // The toggle is on, so a menu that is still open after the command can only be explained by the
  // failure.
  SetToggle(menu, true);
  Choose(menu, "Sample");
  Type(menu, kInputA, "twelve");
  Run(menu, "Parse");
  EXPECT_TRUE(calls.empty()) << "the command stopped before its next step";
  EXPECT_TRUE(IsOpen(DebugUiController::kPath)) << "the toggle is not applied";
  EXPECT_TRUE(log->Contains("not a whole number: \"twelve\"")) << "the failure goes to the log";

  // The menu and the other commands go on working.
  Type(menu, kInputA, "12");
  // The tab is not chosen again: the command list is still filled after the failure, and this run
  // closes the menu because it returns normally.
  Run(menu, "Parse");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, "12");
  EXPECT_EQ(DebugUiController::GetUiWindow(), nullptr);
}

TEST_F(DebugMenuTest, ACaptionRegisteredTwiceKeepsTheFirstTab) {
  // The second registration would give an empty tab. The three commands found below show that the
  // first one was kept.
  DebugTabs::Register("Sample", [](DebugModel&) { return std::vector<DebugCfg>{}; });
  DebugUiController* menu = OpenMenu();
  EXPECT_EQ(Captions(Find(menu, kTabList)), (std::vector<std::string>{"Sample", "Second"}));
  Choose(menu, "Sample");
  EXPECT_EQ(Captions(Find(menu, kCommandList)).size(), 3u);
  EXPECT_TRUE(log->Contains("registered already"));
}

TEST_F(DebugMenuTest, ATabWhoseCommandsCannotBeMadeStaysEmptyAndTheOthersWork) {
  // The exception is thrown while the catalogue is built, not when the tab is registered, so it
  // must not stop the menu from opening.
  DebugTabs::Register("Broken", [](DebugModel&) -> std::vector<DebugCfg> { throw std::runtime_error("no table"); });
  DebugUiController* menu = OpenMenu();
  // The caption is listed even though building its commands failed, and it keeps its place in the
  // order of registration.
  EXPECT_EQ(Captions(Find(menu, kTabList)), (std::vector<std::string>{"Sample", "Second", "Broken"}));
  EXPECT_TRUE(log->Contains("no table"));
  Choose(menu, "Broken");
  EXPECT_TRUE(Captions(Find(menu, kCommandList)).empty());
  Choose(menu, "Second");
  EXPECT_EQ(Captions(Find(menu, kCommandList)), (std::vector<std::string>{"Only"}));
}

// Strict reading of the input texts as numbers.
TEST(DebugInputTest, StrictNumbersTakeOnlyWholeDecimalTexts) {
  using Corvane::DebugInput::StrictFloat;
  using Corvane::DebugInput::StrictInt;
  using Corvane::DebugInputError;
  EXPECT_EQ(StrictInt("12"), 12);
  EXPECT_EQ(StrictInt("-3"), -3);
  EXPECT_EQ(StrictInt("+4"), 4);
  EXPECT_EQ(StrictInt("2147483647"), 2147483647);
  // 2147483648 is one above the largest 32-bit value. A sign needs digits after it, and a blank on
  // either side is refused, so a text such as " 1" has to be trimmed before it comes here.
  for (const char* bad : {"", "abc", "2.5", " 1", "1 ", "2147483648", "0x10", "+", "-"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StrictInt(bad), DebugInputError);
  }
  EXPECT_FLOAT_EQ(StrictFloat("2.5"), 2.5f);
  EXPECT_FLOAT_EQ(StrictFloat("-1"), -1.0f);
  EXPECT_FLOAT_EQ(StrictFloat("1e1"), 10.0f);
  // 1e99 is well formed but beyond the range of a float, so it is refused and not turned into
  // infinity. "nan" and "inf" are refused too, and a comma does not count as a decimal point.
  for (const char* bad : {"", "fast", "nan", "inf", "1e99", "2,5", "2.5x"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StrictFloat(bad), DebugInputError);
  }
}

}  // namespace
}  // namespace debugtest
