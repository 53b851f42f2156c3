// The Halloween 2021 windows reach their children through their view
// bindings: each binds its whole layout with the root moved to its local
// zero, and a child the layout lacks fails the bind naming the layout and the
// path while the window carries on. The two running-event notices share one
// binding on their own layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Halloween2021Fixture.h"
#include "activity/halloween2021/Halloween2021EntryButton.h"
#include "activity/halloween2021/Halloween2021Spin.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WindowBind.h"

namespace halloween2021bindingstest {
namespace {

using namespace halloween2021test;
using testsupport::WindowOn;

class Halloween2021WindowBindingsTest : public Halloween2021Fixture {};

TEST_F(Halloween2021WindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::string cell8 = "Root/__MainGroup/CellGroup/**Cell8";
  const std::string buy = "Root/MainGroup/InteractiveGroup/BuyButton";
  const std::string timer = "Root/BGGroup/TimerGroup/__TimerText";
  const std::vector<testsupport::WindowCase> cases = {
      // Each child binds its node and its component (a text also its rectangle).
      {"Halloween2021Notice", WindowOn<Halloween2021NoticeController>(Halloween2021NoticeView::AssetPath), timer,
       {timer, timer, timer}},
      {"Halloween2021Notice", WindowOn<Halloween2021NoticeController>(Halloween2021NoticeView::AssetPath),
       "Root/BottomGroup/PlayButton", {"Root/BottomGroup/PlayButton", "Root/BottomGroup/PlayButton"}},
      // The price text goes with its button.
      {"Halloween2021DoubleCatchUp",
       WindowOn<Halloween2021DoubleCatchUpController>(Halloween2021DoubleCatchUpView::AssetPath), buy,
       {buy, buy, buy + "/__PriceText", buy + "/__PriceText", buy + "/__PriceText"}},
      {"Halloween2021ActivityEnds",
       WindowOn<Halloween2021ActivityEndsController>(Halloween2021ActivityEndsView::AssetPath), "Root/CloseButton",
       {"Root/CloseButton", "Root/CloseButton"}},
      {"Halloween2021Spin", WindowOn<Halloween2021SpinController>(Halloween2021SpinView::AssetPath),
       "Root/ButtonGroup/SpinButton", {"Root/ButtonGroup/SpinButton", "Root/ButtonGroup/SpinButton"}},
      // A prize cell binds its icon and amount through its own view.
      {"Halloween2021Spin", WindowOn<Halloween2021SpinController>(Halloween2021SpinView::AssetPath), cell8, {cell8}},
      {"Halloween2021Spin", WindowOn<Halloween2021SpinController>(Halloween2021SpinView::AssetPath),
       "Root/TopGroup/__FlyDiamondPoint",
       {"Root/TopGroup/__FlyDiamondPoint", "Root/TopGroup/__FlyDiamondPoint"}},
      // The text goes with its box.
      {"Halloween2021SpinTipBox", WindowOn<Halloween2021SpinTipBoxController>(Halloween2021SpinTipBoxView::AssetPath),
       "Input/Image", {"Input/Image", "Input/Image/Text"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

TEST_F(Halloween2021WindowBindingsTest, TheSpinWindowBindsEveryPrizeCellItsTitleAndItsFlyTargets) {
  const Halloween2021SpinController* spin = nullptr;
  testsupport::BindLayout(Halloween2021SpinView::AssetPath, "", true,
                          [&spin](engine::GameObject* go, testsupport::WindowBind& out) {
                            auto* w = go->AddComponent<Halloween2021SpinController>();
                            w->SetUpWindow();
                            testsupport::Record(w->view(), out);
                            spin = w;
                          });
  ASSERT_NE(spin, nullptr);
  const auto& v = spin->view();
  for (size_t i = 0; i < v.xxCellView.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(v.xxCellView[i].MissingPaths(), std::vector<std::string>{});
    EXPECT_NE(v.xxCellView[i].__IconImageImage.Get(), nullptr);
    EXPECT_NE(v.xxCellView[i].__QuantityTextTextMesh.Get(), nullptr);
    EXPECT_EQ(v.xxCellView[i].transform.Get(), v.xxCellTransform[i].Get());
  }
  EXPECT_NE(v.Animator.Get(), nullptr);
  EXPECT_NE(v.__DoubleImageAnimator.Get(), nullptr);
  EXPECT_NE(v.__LevelMaxAnimation.Get(), nullptr);
  EXPECT_NE(v.__LevelDisableImage.Get(), nullptr);
  EXPECT_NE(v.__FlyEnergyPointRectTransform.Get(), nullptr);
  EXPECT_NE(v.__FlyItemPointRectTransform.Get(), nullptr);
  ASSERT_NE(spin->Desc(), nullptr) << "the title text";
  EXPECT_EQ(spin->Desc()->gameObject()->Name(), "TitleText");
}

// The lobby button is a list cell: its binding is made with the component.
TEST_F(Halloween2021WindowBindingsTest, TheLobbyButtonBindsItsLayoutAndGoesOnWithoutItsRedDot) {
  auto bind = [](const std::string& removed) {
    return testsupport::BindLayout(Halloween2021ButtonView::AssetPath, removed, true,
                                   [](engine::GameObject* go, testsupport::WindowBind& out) {
                                     auto* button = go->AddComponent<Halloween2021ButtonController>();
                                     testsupport::Record(button->view(), out);
                                   });
  };
  testsupport::ExpectBindsWholeAndFailsWithout(
      {"Halloween2021Button", bind, "Root/__Reminder", {"Root/__Reminder", "Root/__Reminder"}});
}

}  // namespace
}  // namespace halloween2021bindingstest
