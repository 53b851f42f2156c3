// The seasonal hubs' layout roots: each binding's two paths name its own
// layout, and the root's components bind in one row before the binding's
// children, a missing one failing the bind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/christmas2020/Christmas2020LackOfResources.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/christmas2020/Christmas2020Stages.h"
#include "activity/christmas2020/Christmas2020Views.h"
#include "activity/easter2020/Easter2020EntryButton.h"
#include "activity/halloween2020/Halloween2020Stages.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/halloween2021/Halloween2021HubPopups.h"
#include "activity/halloween2021/Halloween2021LayoutSetViews.h"
#include "activity/halloween2021/Halloween2021LevelViews.h"
#include "activity/halloween2021/Halloween2021MainViews.h"
#include "activity/halloween2021/Halloween2021NoticeViews.h"
#include "activity/halloween2021/Halloween2021PassGuide.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "activity/halloween2021/Halloween2021Sale.h"
#include "activity/halloween2021/Halloween2021SceneViews.h"
#include "activity/halloween2021/Halloween2021SpinViews.h"
#include "activity/seasonal/SeasonalLevelRoot.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "support/engine/WorldTest.h"
#include "ui/BoundView.h"

namespace seasonal_level_root_test {
namespace {

using namespace Corvane;

class SeasonalLevelRootTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Layouts are loaded from the project's own resource directory, so the tests below bind
    // against the real ones and fail when a layout loses a part that a binding names.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  }
};

// One binding with its two paths, the layout it is expected to name, and a way to make it. The
// bindings are different types, so make hides the type behind CodeGenView and one loop can handle
// them all.
struct PathCase {
  const char* window;
  const char* component;
  const char* layout;  // the window's path the binding has always named
  std::function<std::unique_ptr<CodeGenView>()> make;
  bool loads;  // false: the layout set's name, not where the window's layout is
};

// The paths come from the binding's own constants and the expected layout from the table, so the
// two can disagree. Nothing is created here; the binding is made when the loop calls make.
template <class V>
PathCase Case(const char* layout, bool loads = true) {
  return {V::AssetPath4UIWindow, V::AssetPath, layout, [] { return std::make_unique<V>(); }, loads};
}

TEST_F(SeasonalLevelRootTest, EachBindingsPathsOpenTheLayoutItBinds) {
  // The folders are written out for each row because they cannot be worked out from the class
  // name. The two Christmas warning-time layouts are under Map97, and the Halloween 2021 ones are
  // split between Activities/Halloween2021 and Activities/BattlePass/Halloween2021. The two rows
  // marked false have no Activities prefix; only their names are checked.
  const PathCase cases[] = {
      Case<Christmas2020GameUIView>("Christmas2020/Christmas2020GameUI"),
      Case<Christmas2020FloatingObjectView>("Christmas2020/Christmas2020FloatingObject"),
      Case<Christmas2020WinStreaksBoxGetRewardView>("Christmas2020/Christmas2020WinStreaksBoxGetReward"),
      Case<Christmas2020WinStreaksHelpView>("Christmas2020/Christmas2020WinStreaksHelp"),
      Case<Christmas2020WinStreaksView>("Christmas2020/Christmas2020WinStreaks"),
      Case<Christmas2020LackOfResourcesView>("Christmas2020/Christmas2020LackOfResources"),
      Case<Christmas2020MainUITipRewardView>("Christmas2020/Christmas2020MainUITipReward"),
      Case<Christmas2020MoreguestView>("Christmas2020/Christmas2020Moreguest"),
      Case<Christmas2020WarningTimeTipsView>("Map97/Christmas2020WarningTimeTips"),
      Case<Christmas2020WarningTimeView>("Map97/Christmas2020WarningTime"),
      Case<Christmas2020StartUIView>("Christmas2020/Christmas2020StartUI"),
      Case<Christmas2020LevelCompletedUIView>("Christmas2020/Christmas2020LevelCompletedUI"),
      Case<Christmas2020LevelFailedUIView>("Christmas2020/Christmas2020LevelFailedUI"),
      Case<Christmas2020DiscontinueWarningView>("Christmas2020/Christmas2020DiscontinueWarning"),
      Case<Christmas2020MultipleRewardNoticeView>("Christmas2020/Christmas2020MultipleRewardNotice"),
      Case<Easter2020ButtonView>("Easter2020/Easter2020Button"),
      Case<Easter2020NoticeView>("Easter2020/Easter2020Notice"),
      Case<Easter2020DoubleRewardNoticeView>("Easter2020/Easter2020DoubleRewardNotice"),
      Case<Easter2020FloatingObjectView>("Easter2020/Easter2020FloatingObject"),
      Case<Easter2020FlyCurrencyView>("Easter2020/Easter2020FlyCurrency"),
      Case<easterbunnyView>("Easter2020/easterbunny"),
      Case<EasterLoadingView>("Easter2020/EasterLoading"),
      Case<Halloween2020MainUITipRewardView>("Halloween2020/Halloween2020MainUITipReward"),
      Case<Halloween2020StartUIView>("Halloween2020/Halloween2020StartUI"),
      Case<Halloween2020QuickPlayButtonView>("Halloween2020/Halloween2020QuickPlayButton"),
      Case<Halloween2021HelpView>("Activities/Halloween2021/Halloween2021Help"),
      Case<Halloween2021MainUIGiftCellView>("Activities/Halloween2021/Halloween2021MainUIGiftCell"),
      Case<Halloween2021MainCardButtonView>("Activities/Halloween2021/Halloween2021MainCardButton"),
      Case<Halloween2021StageBoxRewardView>("Activities/Halloween2021/Halloween2021StageBoxReward"),
      Case<Halloween2021StageBoxRewardCellView>("Activities/Halloween2021/Halloween2021StageBoxRewardCell"),
      Case<Halloween2021DoubleCatchUpTagView>("Activities/BattlePass/Halloween2021/Halloween2021DoubleCatchUpTag"),
      Case<Halloween2021CakesPackView>("Activities/Halloween2021/Halloween2021CakesPack"),
      Case<Halloween2021CakesPackButtonView>("Activities/Halloween2021/Halloween2021CakesPackButton"),
      Case<Halloween2021DoubleTokenBuyButtonView>("Activities/Halloween2021/Halloween2021DoubleTokenBuyButton"),
      Case<Halloween2021DoubleTokenBuyView>("Activities/Halloween2021/Halloween2021DoubleTokenBuy"),
      Case<Halloween2021DoubleTokenRewardView>("Activities/Halloween2021/Halloween2021DoubleTokenReward"),
      Case<Halloween2021FloatingObjectView>("Activities/Halloween2021/Halloween2021FloatingObject"),
      Case<Halloween2021StartUIView>("Halloween2021/Halloween2021StartUI", false),
      Case<Halloween2021DiscontinueWarningView>("Activities/Halloween2021/Halloween2021DiscontinueWarning"),
      Case<Halloween2021ControlFailedConfirmView>("Activities/Halloween2021/Halloween2021ControlFailedConfirm"),
      Case<Halloween2021LevelCompletedUIView>("Halloween2021/Halloween2021LevelCompletedUI", false),
      Case<Halloween2021MoreguestView>("Activities/Halloween2021/Halloween2021Moreguest"),
      Case<Halloween2021PauseUIView>("Activities/Halloween2021/Halloween2021PauseUI"),
      Case<Halloween2021CompletedUIView>("Activities/Halloween2021/Halloween2021CompletedUI"),
      Case<Halloween2021LevelFailedUIView>("Activities/Halloween2021/Halloween2021LevelFailedUI"),
      Case<Halloween2021StartButtonTipsView>("Activities/Halloween2021/Halloween2021StartButtonTips"),
      Case<Halloween2021TipsView>("Activities/Halloween2021/Halloween2021Tips"),
      Case<Halloween2021TipsCellView>("Activities/Halloween2021/Halloween2021TipsCell"),
      Case<Halloween2021SaleButtonView>("Activities/Halloween2021/Halloween2021SaleButton"),
      Case<Halloween2021NoticeView>("Activities/Halloween2021/Halloween2021Notice"),
      Case<Halloween2021DoubleCatchUpView>("Activities/Halloween2021/Halloween2021DoubleCatchUp"),
      Case<Halloween2021ActivityEndsView>("Activities/Halloween2021/Halloween2021ActivityEnds"),
      Case<Halloween2021ButtonView>("Activities/Halloween2021/Halloween2021Button"),
      Case<Halloween2021GuideUIView>("Activities/BattlePass/Halloween2021/Halloween2021GuideUI"),
      Case<Halloween2021BattlePassMainUIView>("Activities/BattlePass/Halloween2021/Halloween2021BattlePassMainUI"),
      Case<Halloween2021DiamondKeyView>("Activities/BattlePass/Halloween2021/Halloween2021DiamondKey"),
      Case<Halloween2021SaleView>("Activities/Halloween2021/Halloween2021Sale"),
      Case<Halloween2021SaleCellView>("Activities/Halloween2021/Halloween2021SaleCell"),
      Case<Halloween2021SceneView>("Activities/Halloween2021/Halloween2021Scene"),
      Case<Halloween2021SceneBuildingBubbleView>("Activities/Halloween2021/Halloween2021SceneBuildingBubble"),
      Case<Halloween2021SceneBuildingBubbleDirectView>(
          "Activities/Halloween2021/Halloween2021SceneBuildingBubbleDirect"),
      Case<Halloween2021SceneBuildingBubbleTipsView>("Activities/Halloween2021/Halloween2021SceneBuildingBubbleTips"),
      Case<Halloween2021SpinTipBoxView>("Activities/Halloween2021/Halloween2021SpinTipBox"),
      Case<Halloween2021SceneBuildingBubbleControllerView>(
          "Activities/Halloween2021/Halloween2021SceneBuildingBubbleController"),
      Case<Halloween2021SceneBuildingBubbleTargetPointView>(
          "Activities/Halloween2021/Halloween2021SceneBuildingBubbleTargetPoint"),
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(std::string(c.window), c.layout);
    // The component path is the window path under "UI/": "Easter2020/Easter2020Button" must give
    // "UI/Easter2020/Easter2020Button".
    EXPECT_EQ(std::string(c.component), std::string("UI/") + c.layout);
    // Comes after both name checks, so a row that does not load still has its paths compared.
    if (!c.loads) continue;
    engine::GameObject* root = engine::Resources::InstantiateLayout(c.component);
    // Ends the whole test, not just this case, so the rows after a layout that fails to load are
    // not checked in that run. The trace above names the layout.
    ASSERT_NE(root, nullptr);
    // A new binding for each case, so the missing paths listed below belong to this layout alone.
    auto view = c.make();
    // An EXPECT, so that a failed bind still goes on to list what is missing.
    EXPECT_TRUE(view->FindChildren(root->transform(), false));
    // Each missing path becomes a failure of its own. A component of the root is bound under an
    // empty path, so a message that ends right after "lacks" means the root itself is without a
    // component, not that a child is gone.
    for (const std::string& missing : view->MissingPaths()) ADD_FAILURE() << "lacks " << missing;
    // The layout is destroyed and a frame is run before the next one is made, so the table's
    // layouts do not pile up in the world.
    engine::Destroy(root);
    Step();
  }
  // These two constants repeat a path in different forms: the quick-play layout is the component
  // path, with "UI/" in front, and the start window's is the window path, without it. Each must
  // stay equal to the matching constant of its binding.
  EXPECT_EQ(std::string(Halloween2020QuickPlayTypes::kLayout), Halloween2020QuickPlayButtonView::AssetPath);
  EXPECT_EQ(std::string(Halloween2020StartUIController::kPath), Halloween2020StartUIView::AssetPath4UIWindow);
}

// A binding of a rect, picture and canvas root with one child of its own.
class RootAndChildView
    : public SeasonalLevelRoot<BoundView, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Canvas> {
 public:
  engine::Ref<engine::Transform> ROOT;
  // The base class is constructed before this body runs, so the three root components already have
  // their rows when the child is added. That is what puts "Root" last in the bound paths.
  RootAndChildView() { Bind("Root", ROOT); }
};

TEST_F(SeasonalLevelRootTest, TheRootsComponentsBindInOneRowBeforeTheChildren) {
  // This layout has all that the binding asks for: a rect, a picture and a canvas on its root, and
  // a child named Root.
  engine::GameObject* notice = engine::Resources::InstantiateLayout(Christmas2020MultipleRewardNoticeView::AssetPath);
  ASSERT_NE(notice, nullptr);
  RootAndChildView view;
  // Checked before anything is bound, since the rows exist from construction on. Each empty path
  // stands for the root itself, once per component in the order of the template arguments: rect,
  // picture, canvas.
  EXPECT_EQ(view.BoundPaths(), (std::vector<std::string>{"", "", "", "Root"}));
  // Asserted because the comparisons below cannot, on their own, tell a part that was found from
  // null on both sides.
  ASSERT_TRUE(view.FindChildren(notice->transform()));
  EXPECT_EQ(view.RectTransform.Get(), notice->GetComponent<engine::RectTransform>());
  EXPECT_EQ(view.Image.Get(), notice->GetComponent<engine::Image>());
  EXPECT_EQ(view.Canvas.Get(), notice->GetComponent<engine::Canvas>());
  EXPECT_EQ(view.ROOT.Get(), notice->transform()->Find("Root"));

  // The bunny's root holds a picture but no canvas, and no child.
  engine::GameObject* bunny = engine::Resources::InstantiateLayout(easterbunnyView::AssetPath);
  ASSERT_NE(bunny, nullptr);
  // A separate binding, so nothing bound to the notice above can make the bunny look complete.
  RootAndChildView onBunny;
  // A failed bind neither stops at the first gap nor clears what it found: the rect and picture
  // below are set although the call returns false.
  EXPECT_FALSE(onBunny.FindChildren(bunny->transform()));
  EXPECT_TRUE(onBunny.RectTransform);
  EXPECT_TRUE(onBunny.Image);
  EXPECT_FALSE(onBunny.Canvas);
  // Of the four rows the first two were found. What remains is the canvas, reported under the
  // root's empty path, and then the child, in the order they were bound.
  EXPECT_EQ(onBunny.MissingPaths(), (std::vector<std::string>{"", "Root"}));
}

}  // namespace
}  // namespace seasonal_level_root_test
