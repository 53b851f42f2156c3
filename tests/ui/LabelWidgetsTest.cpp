// The loading-bar reset and the label font fit.
#include <gtest/gtest.h>

#include <string>

#include "../engine/UiTestSupport.h"
#include "config/LocalizedText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include <nlohmann/json.hpp>
#include "ui/widgets/LabelWidgets.h"

namespace label_widgets_test {
using namespace engine;
using namespace uitest;

namespace {

// Checks two label helpers on a canvas: SliderZero, which puts a loading bar back to zero when its
// object is hidden, and BMFontScale, which fits a label's font size to its box. The bar is wired
// once by hand and once from a layout, and both must reset alike. The font tests move time with
// Step, because the fit works on fixed steps and for a limited time after its start.
class LabelWidgetsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  Text* MakeLabel(Vector2 size, const std::string& text, float fontSize) {
    Text* t = MakeRect("Label", canvas->gameObject(), Centered({0, 0}, size))->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    // With wrapping on, a narrow box makes the text taller, which is what the fit has to balance
    // against the box height.
    t->wrap = true;
    return t;
  }
  Canvas* canvas = nullptr;
};

TEST_F(LabelWidgetsTest, HidingTheLoadingBarResetsItsValueAndText) {
  GameObject* bar = MakeRect("Bar", canvas->gameObject(), Centered({0, 0}, {200, 20}));
  Slider* slider = bar->AddComponent<Slider>();
  Text* label = MakeLabel({200, 20}, "57.3%", 14);
  auto* local = label->gameObject()->AddComponent<Corvane::LocalizeText>();
  auto* zero = bar->AddComponent<SliderZero>();
  zero->m_Slider = slider;
  zero->m_Text = local;
  Step();
  slider->SetValue(0.7f);
  // Hiding the bar is itself the trigger: value and text are read right after it, with no Step
  // between.
  bar->SetActive(false);
  EXPECT_EQ(slider->Value(), 0);
  // The loading-screen table holds the bar's text, so it shows from the first frame.
  EXPECT_EQ(label->text(), "Loading 0.0%");
}

TEST_F(LabelWidgetsTest, ALoadingBarFromItsLayoutFindsItsSliderAndText) {
  // The references are paths from the component's own object: "." is the bar itself, where the
  // Slider sits, and "Label" is its child.
  GameObject* bar = Layout::Build(nlohmann::json::parse(R"({"name": "Bar", "rect": {"sizeDelta": [200, 20]},
    "components": [{"type": "Slider"}, {"type": "SliderZero", "m_Slider": ".", "m_Text": "Label"}],
    "children": [{"name": "Label", "rect": {"sizeDelta": [200, 20]},
                  "components": [{"type": "Text", "text": "57.3%"}, {"type": "LocalizeText"}]}]})"),
                                  canvas->gameObject());
  ASSERT_NE(bar, nullptr);
  Step();
  auto* zero = bar->GetComponent<SliderZero>();
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->m_Slider.Get(), bar->GetComponent<Slider>());
  ASSERT_NE(zero->m_Text.Get(), nullptr);
  bar->GetComponent<Slider>()->SetValue(0.7f);
  bar->SetActive(false);
  EXPECT_EQ(bar->GetComponent<Slider>()->Value(), 0);
  EXPECT_EQ(bar->Find("Label")->GetComponent<Text>()->text(), "Loading 0.0%");
}

TEST_F(LabelWidgetsTest, TheFontFitsBetweenItsLimitsWhateverTheText) {
  struct Case {
    std::string text;
    Vector2 size;
  } cases[] = {
      {"OK", {300, 200}},  // room to spare: grows to the largest size
      {"A somewhat longer label that has to wrap over several lines", {120, 60}},
      {std::string(400, 'W') + " " + std::string(400, 'W'), {40, 10}},  // never fits
  };
  for (const Case& c : cases) {
    // A start size of 60 lies above the limit of 40, so the fit has to bring even the short text
    // down.
    Text* label = MakeLabel(c.size, c.text, 60);
    auto* fit = label->gameObject()->AddComponent<BMFontScale>();
    Step(4);
    EXPECT_LE(label->fontSize, 40) << c.text;
    EXPECT_GE(label->fontSize, 10) << c.text;
    // At the lower limit of 10 the text may still overflow, so the height is checked for larger
    // sizes alone.
    if (label->fontSize > 10) {
      EXPECT_LE(label->PreferredHeight(), c.size.y) << c.text;
    }
    EXPECT_TRUE(fit->needUpdate);
  }
  Text* roomy = MakeLabel({300, 200}, "OK", 60);
  roomy->gameObject()->AddComponent<BMFontScale>();
  Step(4);
  // The upper bound is the smaller of 40 and the label's first size: 60 ends at 40 here, while 30
  // stays 30 in the next test.
  EXPECT_EQ(roomy->fontSize, 40);
}

TEST_F(LabelWidgetsTest, TheFitRunsOnAFixedStepNotOnEveryFrame) {
  // Frames of half a fixed step: the first fit waits for the second frame.
  Text* label = MakeLabel({300, 200}, "OK", 30);
  label->gameObject()->AddComponent<BMFontScale>();
  const double half = BMFontScale::kFixedStep / 2;
  Step(1, half);
  EXPECT_EQ(label->fontSize, 30);
  // 0.5 and 0.505 make 1.005 fixed steps. The small excess keeps rounding from holding the step
  // back.
  Step(1, half * 1.01);
  EXPECT_EQ(label->fontSize, 30) << "the origin size caps the fit";
  // A size set by hand makes the next fit visible: it stays 12 until a fixed step runs, then
  // returns to 30.
  label->fontSize = 12;
  Step(1, half);
  EXPECT_EQ(label->fontSize, 12) << "no step in this frame";
  Step(1, half * 1.01);
  EXPECT_EQ(label->fontSize, 30);
}

TEST_F(LabelWidgetsTest, FittingStopsThreeSecondsAfterTheStart) {
  Text* label = MakeLabel({300, 200}, "OK", 30);
  auto* fit = label->gameObject()->AddComponent<BMFontScale>();
  Step(2, 1.0);
  EXPECT_TRUE(fit->needUpdate);
  // Two seconds have passed before this and five after it, so the three second limit falls in
  // between.
  Step(3, 1.0);
  EXPECT_FALSE(fit->needUpdate);
  label->fontSize = 12;
  Step(2);
  EXPECT_EQ(label->fontSize, 12);  // later changes stay as they are
}

}  // namespace

}  // namespace label_widgets_test
