// The flip-card windows reach their children through their view bindings:
// each binds its whole shipped layout with the root moved to its local zero,
// and a child the layout lacks fails the bind naming the layout and the path
// while the window carries on with what it found.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FlipCardFixture.h"
#include "activity/flipcard/FlipCardDialogs.h"
#include "activity/flipcard/FlipCardLobby.h"
#include "activity/flipcard/FlipCardWindows.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "support/engine/WindowBind.h"

namespace flipcardtest {
namespace {

using testsupport::WindowOn;

// Leaves installAll off, so the event's window hooks are only recorded; the tests attach
// controllers to layouts themselves and need no open window.
class FlipCardWindowBindingsTest : public FlipCardFixture {
 protected:
  void SetUp() override {
    // The binds below load shipped layouts, so the resource root has to be known first.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    FlipCardFixture::SetUp();
  }
};

// Takes the layout path from the window's own View type, so a row cannot pair a window with
// another window's layout. The board's rows name their view directly instead.
template <class W>
auto BindOn() {
  return WindowOn<W>(W::View::AssetPath);
}

TEST_F(FlipCardWindowBindingsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  // Used both as the child to remove and as the only path expected to be reported, so the two
  // cannot drift apart.
  const std::string kBoardCell3 = "__ROOT/BackgroundImage/CardsGroup/ThanksgivingMainUICell_FlipCard3";
  // Each row gives the layout's name, the window to attach, the child to remove and the paths the
  // view must then report. Removing a node takes its subtree along, so bound children are listed
  // too: without __ExitButton its __ExitText is lost as well. Nodes in between that the view does
  // not bind are not reported: the CardsGroup row lists Viewport/__Content but not Viewport. When
  // a layout or view gains a bound child under one of these nodes, its row has to grow with it.
  const std::vector<testsupport::WindowCase> cases = {
      // The shared panel goes with everything under it.
      {"FlipCardConfirmExit", BindOn<FlipCardConfirmExitController>(), "__ROOT/BottomGroup/__ExitButton",
       {"__ROOT/BottomGroup/__ExitButton", "__ROOT/BottomGroup/__ExitButton/__ExitText"}},
      {"ThanksgivingCompleteShow", BindOn<ThanksgivingCompleteShowController>(),
       "__ROOT/BottomGroup/__SwitchToGalleryButton", {"__ROOT/BottomGroup/__SwitchToGalleryButton"}},
      {"ThanksgivingLackOfResources", BindOn<ThanksgivingLackOfResourcesController>(), "__ROOT/MiddleGroup/__ToLevel",
       {"__ROOT/MiddleGroup/__ToLevel", "__ROOT/MiddleGroup/__ToLevel/__ButtonLevel"}},
      {"FlipCardConfirmExit", BindOn<FlipCardConfirmExitController>(), "__ROOT/ShowGroup/TextGroup/__DescriptionText",
       {"__ROOT/ShowGroup/TextGroup/__DescriptionText"}},
      {"FlipCardConfirmExit", BindOn<FlipCardConfirmExitController>(), "__ROOT/BottomGroup/__WarningButton",
       {"__ROOT/BottomGroup/__WarningButton", "__ROOT/BottomGroup/__WarningButton/__WarningText"}},
      {"ThanksgivingLackOfResources", BindOn<ThanksgivingLackOfResourcesController>(),
       "__ROOT/MiddleGroup/ToShop/Image/__card", {"__ROOT/MiddleGroup/ToShop/Image/__card"}},
      // A reward cell goes alone; its picture and text are its own view's.
      {"ThanksgivingReward", BindOn<ThanksgivingRewardController>(), "__ROOT/MiddleGroup/__RewardGroup/__Reward3",
       {"__ROOT/MiddleGroup/__RewardGroup/__Reward3"}},
      {"ThanksgivingReward", BindOn<ThanksgivingRewardController>(), "__ROOT/MiddleGroup/__GiftGroup",
       {"__ROOT/MiddleGroup/__GiftGroup", "__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell1",
        "__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell2", "__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell3",
        "__ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell4"}},
      {"ThanksgivingMainUI", BindOn<ThanksgivingMainUIController>(), "__ROOT/BackgroundImage/TopGroup/__CloseButton",
       {"__ROOT/BackgroundImage/TopGroup/__CloseButton"}},
      {"ThanksgivingMainUI", BindOn<ThanksgivingMainUIController>(), "__ROOT/BackgroundImage/CardsGroup",
       {"__ROOT/BackgroundImage/CardsGroup", "__ROOT/BackgroundImage/CardsGroup/Viewport/__Content"}},
      {"ThanksgivingPuzzleBuy", BindOn<ThanksgivingPuzzleBuyController>(), "__Mapleleaves/AddButton",
       {"__Mapleleaves/AddButton"}},
      {"ThanksgivingPuzzleBuy", BindOn<ThanksgivingPuzzleBuyController>(),
       "__ROOT/__ContentGroup/ThanksgivingGalleryCell18",
       {"__ROOT/__ContentGroup/ThanksgivingGalleryCell18", "__ROOT/__ContentGroup/ThanksgivingGalleryCell18/__NormalState",
        "__ROOT/__ContentGroup/ThanksgivingGalleryCell18/__SelectedState"}},
      {"FlipCardEndRewardUI", BindOn<FlipCardEndRewardUIController>(), "Button", {"Button"}},
      {"ThanksgivingNotice", BindOn<ThanksgivingNoticeController>(), "__ROOT/UI_BOTTOM/__ContinueButton",
       {"__ROOT/UI_BOTTOM/__ContinueButton"}},
      {"FlipCardRewardTipsGroup", BindOn<FlipCardRewardTipsGroupController>(), "Root/TipBackgroud2/PropGroup/Tip24",
       {"Root/TipBackgroud2/PropGroup/Tip24", "Root/TipBackgroud2/PropGroup/Tip24/Image",
        "Root/TipBackgroud2/PropGroup/Tip24/Text"}},
      // The board: its counter goes with the count and the add button; a card goes alone.
      {"ThanksgivingMainUI_FlipCard",
       WindowOn<ThanksgivingMainUI_FlipCardController>(ThanksgivingMainUI_FlipCardView::AssetPath), "Mapleleaves",
       {"Mapleleaves", "Mapleleaves/__QuantityText", "Mapleleaves/AddButton"}},
      {"ThanksgivingMainUI_FlipCard",
       WindowOn<ThanksgivingMainUI_FlipCardController>(ThanksgivingMainUI_FlipCardView::AssetPath), kBoardCell3,
       {kBoardCell3}},
      {"ThanksgivingHelp", BindOn<ThanksgivingHelpController>(), "__ROOT", {"__ROOT"}},
      {"FlipCardCommonGetReward", BindOn<FlipCardCommonGetRewardController>(),
       "Content/FlipCardCommonGetRewardItem02", {"Content/FlipCardCommonGetRewardItem02"}},
  };
  // The helper covers both sides of a row, the whole layout binding and the layout without the
  // child failing.
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

// Sub-views bind under their own node: a child missing there fails that
// sub-view (logged with the node's place in the layout) and the whole bind.
TEST_F(FlipCardWindowBindingsTest, NestedViewsBindTheirNodesAndAMissingChildFailsThem) {
  // The tip is a view nested in a gift cell that is itself nested in the window's view, so this
  // case checks a bind two levels down.
  const std::string gift2 = "__ROOT/BackgroundImage/ScheduleGroup/GiftGroup/GiftCell2";
  // The removed path counts from the layout's root, while the missing one counts from the
  // sub-view's own node. Taking out "Mapleleaves/__QuantityText" must therefore be reported by the
  // counter's view as "__QuantityText". The function in between picks the sub-view to ask.
  struct Case {
    std::string removed;
    std::function<const CodeGenView&(const ThanksgivingMainUIController&)> sub;
    std::string missing;
  };
  const std::vector<Case> cases = {
      {"Mapleleaves/__QuantityText", [](const auto& w) -> const CodeGenView& { return w.view().MapleleavesCounter; },
       "__QuantityText"},
      {gift2 + "/ThanksgivingMainUITipReward/__Root/__rewards",
       [](const auto& w) -> const CodeGenView& { return w.view().GiftCell2.ThanksgivingMainUITipReward; },
       "__Root/__rewards"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed);
    // The whole layout runs first as a control: the same sub-view must report nothing there, so a
    // failure in the second round comes from the removed child.
    for (bool broken : {false, true}) {
      // An empty path removes nothing, which gives the whole layout.
      auto bind = testsupport::BindLayout(
          ThanksgivingMainUIView::AssetPath, broken ? c.removed : "", true,
          [&](engine::GameObject* go, testsupport::WindowBind& out) {
            auto* w = go->AddComponent<ThanksgivingMainUIController>();
            // The window is set up before its view is asked, since this test reads the result of
            // the bind.
            w->SetUpWindow();
            const auto& missing = c.sub(*w).MissingPaths();
            EXPECT_EQ(missing.empty(), !broken);
            if (broken) {
              // Looks for the path among those reported and does not demand that it is the only
              // one.
              EXPECT_NE(std::find(missing.begin(), missing.end(), c.missing), missing.end());
            }
            // Marks that the callback got to its end. The check after the bind relies on it,
            // because the expectations inside the callback say nothing if it never runs.
            out.made = true;
          });
      EXPECT_TRUE(bind.made);
      // Compares with the flag instead of expecting true, so the line must be in the log for the
      // broken layout and absent for the whole one.
      EXPECT_EQ(bind.log->Contains("lacks \"" + c.missing + "\""), broken);
    }
  }
  // The tip's eight slots bind as their own views.
  testsupport::BindLayout(ThanksgivingMainUIView::AssetPath, "", true,
                          [](engine::GameObject* go, testsupport::WindowBind&) {
                            auto* w = go->AddComponent<ThanksgivingMainUIController>();
                            w->SetUpWindow();
                            // Goes through all slots of one gift cell's tip and checks that each
                            // has found its node.
                            for (const auto& tip : w->view().GiftCell4.ThanksgivingMainUITipReward.__Tip)
                              EXPECT_NE(tip.Node.Get(), nullptr);
                            EXPECT_NE(w->view().MapleleavesCounter.Animation.Get(), nullptr);
                          });
}

// The main window's card cell, the event button and the floating badge bind
// their own layouts; a missing child fails the bind and is logged.
TEST_F(FlipCardWindowBindingsTest, CellAndButtonViewsBindTheirLayouts) {
  // The attach function returns a copy of the reported paths, so the list can still be compared
  // after the bind call has returned.
  struct Case {
    std::string layout, removed;
    std::function<std::vector<std::string>(engine::GameObject*)> attach;
  };
  const std::vector<Case> cases = {
      {ThanksgivingMainUICellView::AssetPath, "__StateGroup/__FinishState",
       [](engine::GameObject* go) {
         // These two controllers are asked right after being added, with no SetUpWindow call as
         // for the windows above.
         return go->AddComponent<ThanksgivingMainUICellController>()->view().MissingPaths();
       }},
      {ThanksgivingButtonView::AssetPath, "__ThanksgivingButton/__Reminder",
       [](engine::GameObject* go) { return go->AddComponent<ThanksgivingButtonController>()->view().MissingPaths(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    for (bool broken : {false, true}) {
      // Declared outside the callback, which fills it, so that it can be compared once the bind is
      // done. It is fresh for each round and carries nothing over from the whole layout to the
      // broken one.
      std::vector<std::string> missing;
      auto bind = testsupport::BindLayout(c.layout, broken ? c.removed : "", true,
                                          [&](engine::GameObject* go, testsupport::WindowBind&) { missing = c.attach(go); });
      // An exact comparison, stricter than the search in the nested test: the broken layout must
      // report the removed child and nothing else, and the whole one an empty list.
      EXPECT_EQ(missing, broken ? std::vector<std::string>{c.removed} : std::vector<std::string>{});
      EXPECT_TRUE(bind.atZero) << "bound with the position reset";
      EXPECT_EQ(bind.log->Contains("lacks \"" + c.removed + "\""), broken);
    }
  }
}

// Without its second slot the reward dialog fills the one it has, and the
// board without its counter still hooks its buttons and its cards.
TEST_F(FlipCardWindowBindingsTest, WindowsCarryOnWithWhatTheirLayoutHas) {
  // Here the second slot's node is gone, so Cell(1) is null. That differs from a dialog opened
  // with a single reward, where the slot exists and merely holds no reward; code using Cell must
  // allow for both.
  testsupport::BindLayout(FlipCardCommonGetRewardController::View::AssetPath, "Content/FlipCardCommonGetRewardItem02",
                          true, [](engine::GameObject* go, testsupport::WindowBind&) {
                            auto* w = go->AddComponent<FlipCardCommonGetRewardController>();
                            w->SetUpWindow();
                            EXPECT_NE(w->Cell(0), nullptr);
                            EXPECT_EQ(w->Cell(1), nullptr);
                          });
  // Removing the counter also takes its count and add button. The play button and the cards lie
  // elsewhere in the layout, so setup has to get past the missing counter to reach them.
  testsupport::BindLayout(ThanksgivingMainUI_FlipCardView::AssetPath, "Mapleleaves", true,
                          [](engine::GameObject* go, testsupport::WindowBind&) {
                            auto* w = go->AddComponent<ThanksgivingMainUI_FlipCardController>();
                            w->SetUpWindow();
                            EXPECT_EQ(w->CounterNode(), nullptr);
                            EXPECT_NE(w->PlayButtonNode(), nullptr);
                            // The path must keep the spelling "BackCrardImage", since Find matches
                            // node names exactly; a corrected spelling here alone would find
                            // nothing.
                            EXPECT_NE(w->view().CellNodes[3]->Find("CardGroup/BackCrardImage"), nullptr);
                          });
}

}  // namespace
}  // namespace flipcardtest
