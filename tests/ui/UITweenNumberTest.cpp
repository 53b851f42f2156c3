// The number count: where it starts, what each step shows, formats, and the
// kill, complete and re-target paths.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../engine/UiTestSupport.h"
#include "config/LocalizedText.h"
#include "engine/ui/Graphic.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "ui/widgets/UITweenNumber.h"

namespace ui_tween_number_test {
using namespace engine;
using namespace uitest;

namespace {

// The tests run a number counter on a text label and read the label back after stepped frames.
// Create takes the end value and reads the start from the shown text unless one is passed. A
// counter created with true starts by itself during a step; those created with false are started
// with Play, which writes the start value at once. The formatter wraps the shown number, and the
// callback reports a finished count with the label's rect.
class UITweenNumberTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
    label = MakeRect("Label", canvas->gameObject(), Centered({0, 0}, {100, 30}))->AddComponent<Text>();
  }
  Canvas* canvas = nullptr;
  Text* label = nullptr;
};

TEST_F(UITweenNumberTest, CountsFromTheShownNumberAndKeepsTheFormatOnEveryStep) {
  label->SetText("12/50");
  int done = 0;
  RectTransform* doneWith = nullptr;
  UITweenNumber* n = UITweenNumber::Create(label, 50, 0.5f, true, [&](RectTransform* rc) {
    ++done;
    doneWith = rc;
  });
  ASSERT_NE(n, nullptr);
  // Set before the first step, so the start already shows as "12/50" and no bare number appears.
  n->SetFormatter("{0}/50");
  std::set<std::string> seen;
  // Twenty steps of 0.05 s make 1 s, twice the length of the count, so the frame in which it
  // starts does not matter.
  for (int i = 0; i < 20; ++i) {
    Step(1, 0.05);
    seen.insert(label->text());
  }
  EXPECT_EQ(label->text(), "50/50");
  EXPECT_EQ(done, 1);
  EXPECT_EQ(doneWith, label->rectTransform());
  for (const std::string& s : seen) EXPECT_EQ(s.substr(s.size() - 3), "/50") << s;
  EXPECT_TRUE(seen.count("12/50")) << ::testing::PrintToString(seen);
  // More than three different texts mean that numbers between 12 and 50 were shown too.
  EXPECT_GT(seen.size(), 3u);
}

TEST_F(UITweenNumberTest, StartValues) {
  // The part before a slash is read as a whole number, with blanks ignored: "12/50" gives 12 and "
  // 7 " gives 7. "3x" is not a number as a whole, so it gives 0 and not 3.
  struct Case {
    std::string shown;
    int expectedStart;
  } cases[] = {{"12/50", 12}, {"abc", 0}, {"", 0}, {" 7 ", 7}, {"3x", 0}};
  for (const Case& c : cases) {
    label->SetText(c.shown);
    UITweenNumber* n = UITweenNumber::Create(label, 100, 1.0f, false);
    ASSERT_NE(n, nullptr);
    n->Play();
    EXPECT_EQ(label->text(), std::to_string(c.expectedStart)) << "'" << c.shown << "'";
    // The next case uses the same label and so the same counter; this ends its count before a new
    // text is set.
    n->Kill();
  }
  // From an explicit start the shown text does not matter.
  label->SetText("99");
  UITweenNumber* n = UITweenNumber::Create(label, 5, 10, 1.0f, false);
  n->Play();
  EXPECT_EQ(label->text(), "5");
}

TEST_F(UITweenNumberTest, KillStopsWithoutCallbackAndCompleteShowsTheEndOnce) {
  int done = 0;
  UITweenNumber* n = UITweenNumber::Create(label, 0, 100, 1.0f, true, [&](RectTransform*) { ++done; });
  Step(1);  // starts
  Step(10, 0.05);
  // Ten steps of 0.05 s are half of the 1 s count, so the text is between the two ends.
  std::string mid = label->text();
  n->Kill();
  Step(30, 0.05);
  EXPECT_EQ(label->text(), mid);
  EXPECT_NE(mid, "100");
  EXPECT_EQ(done, 0);

  // A killed counter can be played again and keeps its callback, which Complete then runs.
  n->Play();
  Step(3, 0.05);
  n->Complete();
  EXPECT_EQ(label->text(), "100");
  EXPECT_EQ(done, 1);
  Step(30, 0.05);
  EXPECT_EQ(done, 1);
  n->Complete();  // nothing runs any more
  EXPECT_EQ(done, 1);
}

TEST_F(UITweenNumberTest, CreatingAgainRetargetsTheSameCounter) {
  UITweenNumber* a = UITweenNumber::Create(label, 0, 10, 0.2f);
  UITweenNumber* b = UITweenNumber::Create(label, 0, 20, 0.2f);
  // Two counters on one label would both write its text; the second call returns the first one
  // with a new end.
  EXPECT_EQ(a, b);
  Step(30, 0.05);
  EXPECT_EQ(label->text(), "20");
}

TEST_F(UITweenNumberTest, BadFormatsShowThePlainNumberAndMissingLabelsGiveNone) {
  struct Case {
    std::string format, expected;
  } cases[] = {{"{0}/50", "7/50"}, {"{1}", "7"}, {"{0", "7"}, {"x}", "7"}, {"{{{0}}}", "{7}"}, {"", "7"}};
  // With 7 as both start and end the number stays the same, so only the format changes the text.
  // SetFormatter rewrites the label at once, without a step.
  UITweenNumber* n = UITweenNumber::Create(label, 7, 7, 0.1f, false);
  n->Play();
  for (const Case& c : cases) {
    n->SetFormatter(c.format);
    EXPECT_EQ(label->text(), c.expected) << c.format;
  }
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(log);
  GameObject* bare = MakeRect("Bare", canvas->gameObject(), Centered({0, 0}, {10, 10}));
  EXPECT_EQ(UITweenNumber::Create(bare->rectTransform(), 5), nullptr);
  EXPECT_TRUE(log->Contains("no text component"));
  EXPECT_EQ(UITweenNumber::Create(static_cast<RectTransform*>(nullptr), 5), nullptr);
  // The handler is global. The checks above are EXPECTs, so this line is reached even when one
  // fails.
  Debug::SetHandler(Debug::DefaultHandler());
}

TEST_F(UITweenNumberTest, DestroyingTheLabelStopsTheCountQuietly) {
  int done = 0;
  UITweenNumber::Create(label, 0, 100, 1.0f, true, [&](RectTransform*) { ++done; });
  Step(3, 0.05);
  Destroy(label->gameObject());
  // These 2 s go well past the end of the 1 s count, where the callback would have run.
  Step(40, 0.05);
  EXPECT_EQ(done, 0);
}

TEST_F(UITweenNumberTest, ALocalizedTextShowsTheNumberAsGivenAndCountsFromWhatItLastReceived) {
  auto* local = label->gameObject()->AddComponent<Corvane::LocalizeText>();
  Step();
  local->SetText("4/9");
  UITweenNumber* n = UITweenNumber::Create(local, 9, 0.2f);
  ASSERT_NE(n, nullptr);
  n->SetFormatter("{0}/9");
  Step(1);
  EXPECT_EQ(label->text(), "4/9");
  Step(10, 0.05);
  EXPECT_EQ(label->text(), "9/9");
  // The count is written through the localized text, so its cached text follows the label.
  EXPECT_EQ(local->cachedText(), "9/9");
}

}  // namespace

}  // namespace ui_tween_number_test
