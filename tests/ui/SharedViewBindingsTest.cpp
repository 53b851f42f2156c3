// Bindings of the shared part layouts: nested cells, computed paths, and
// a look at the tip layouts drawn.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "engine/BuildPaths.h"
#include "support/engine/WorldTest.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "config/LocalizedText.h"
#include "engine/Layout.h"
#include "engine/ui/Selectable.h"
#include "ui/views/DownloadStateView.h"
#include "ui/views/PropTipView.h"
#include "ui/views/PublicGetAwardView.h"
#include "ui/views/Protective_cover_TXView.h"
#include "ui/views/TipBoxArrowUpperView.h"

namespace shared_view_bindings_test {

using Corvane::PropTipIconImageGroupView;
using Corvane::PropTipView;

// Loads real layouts from the resources folder at a fixed 1080 x 1920 screen, so each test works
// on the hierarchy that the binding classes name by path.
class SharedViewBindingsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
  }
  void TearDown() override {
    // The folder source is static and would outlive the test, so it is cleared before the world is
    // torn down.
    Corvane::Protective_cover_TXView::SetUiFolderSource(nullptr);
    WorldTest::TearDown();
  }
};

TEST_F(SharedViewBindingsTest, PropTipBindsFourCellsEachWithItsOwnChildrenWithoutMovingThem) {
  engine::GameObject* tip = engine::Resources::InstantiateLayout(PropTipView::AssetPath4Component);
  ASSERT_NE(tip, nullptr);
  // The root starts away from zero so that its reset by FindChildren can be seen.
  tip->transform()->SetLocalPosition({40, 50, 0});
  engine::Transform* cell3 = tip->Find("Image/RewardIconGroup/**IconImageGroup3")->transform();
  const float cellX = cell3->LocalPosition().x;
  // If the cell sat at x = 0 anyway, the check that binding leaves it in place would prove
  // nothing.
  ASSERT_NE(cellX, 0);

  PropTipView view;
  ASSERT_TRUE(view.FindChildren(tip->transform()));
  EXPECT_EQ(tip->transform()->LocalPosition().x, 0);
  EXPECT_EQ(cell3->LocalPosition().x, cellX);
  // The nested view must hold the very transform found by path before the binding, not another
  // cell with the same child names.
  EXPECT_EQ(view.xxIconImageGroup3View.transform.Get(), cell3);
  EXPECT_TRUE(view.MissingCellPaths().empty());

  // Listed in the order of their number, so index i stands for the cell named with i + 1.
  const PropTipIconImageGroupView* cells[] = {&view.xxIconImageGroup1View, &view.xxIconImageGroup2View,
                                              &view.xxIconImageGroup3View, &view.xxIconImageGroup4View};
  for (int i = 0; i < 4; ++i) {
    const PropTipIconImageGroupView& cell = *cells[i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(cell.gameObject->Name(), "**IconImageGroup" + std::to_string(i + 1));
    // Each cell's children are its own, not the first cell's.
    EXPECT_EQ(cell.IconImageImage->transform()->Parent(), cell.transform.Get());
    // The title and lock level texts sit one level deeper than the icon, inside the cell's lock
    // group, so their parent is that group and not the cell.
    EXPECT_EQ(cell.TitleTextTransform->Parent(), cell.LockTextGroupTransform.Get());
    EXPECT_EQ(cell.LockLevelTextTransform->Parent(), cell.LockTextGroupTransform.Get());
    EXPECT_TRUE(cell.TtileTextTextMesh && cell.QuantityTextTextMesh && cell.TitleTextTextMesh &&
                cell.LockLevelTextTextMesh && cell.LockTextGroupRectTransform);
  }
  EXPECT_NE(cells[0]->QuantityTextTextMesh.Get(), cells[1]->QuantityTextTextMesh.Get());
}

// Covers two kinds of gap at once: cell 2 loses a single child, cell 4 is gone altogether.
// FindChildren returns false for either, yet binds what is there.
TEST_F(SharedViewBindingsTest, ACellMissingAChildIsNamedUnderItsCellAndTheOthersStillBind) {
  engine::GameObject* tip = engine::Resources::InstantiateLayout(PropTipView::AssetPath4Component);
  ASSERT_NE(tip, nullptr);
  engine::DestroyImmediate(tip->Find("Image/RewardIconGroup/**IconImageGroup2/__QuantityText"));
  engine::DestroyImmediate(tip->Find("Image/RewardIconGroup/**IconImageGroup4"));

  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  PropTipView view;
  const bool bound = view.FindChildren(tip->transform());
  // Capturing ends before the checks, so what they cause to be logged is not collected.
  engine::Debug::SetHandler(nullptr);
  EXPECT_FALSE(bound);
  // MissingPaths names the absent cell itself. Gaps inside a cell that exists go to
  // MissingCellPaths, and the children of the absent cell 4 are listed in neither.
  EXPECT_EQ(view.MissingPaths(), std::vector<std::string>{"Image/RewardIconGroup/**IconImageGroup4"});
  // Each missing child is an error naming its layout (a cell by its place in
  // the layout) and the path the layout lacks.
  EXPECT_TRUE(log->Contains(R"(layout "PropTip" lacks "Image/RewardIconGroup/**IconImageGroup4")"));
  EXPECT_TRUE(log->Contains(R"(layout "PropTip/Image/RewardIconGroup/**IconImageGroup2" lacks "__QuantityText")"));
  // Other messages may be logged at any level; those about a lacking path have to be errors.
  for (const auto& [type, message] : log->entries)
    if (message.find("lacks") != std::string::npos) {
      EXPECT_EQ(type, engine::LogType::Error) << message;
    }
  // One entry per declaration on the missing child (transform, rectangle, text).
  EXPECT_EQ(view.MissingCellPaths(),
            std::vector<std::string>(3, "Image/RewardIconGroup/**IconImageGroup2/__QuantityText"));
  // In cell 2 just the fields of the destroyed text stay null, cell 3 is complete, and every field
  // checked on the absent cell 4 is null.
  EXPECT_TRUE(view.xxIconImageGroup2View.IconImageImage);
  EXPECT_FALSE(view.xxIconImageGroup2View.QuantityTextTextMesh);
  EXPECT_TRUE(view.xxIconImageGroup3View.QuantityTextTextMesh);
  EXPECT_FALSE(view.xxIconImageGroup4View.RectTransform);
}

TEST_F(SharedViewBindingsTest, ProtectiveCoverPathsFollowTheEventsFolder) {
  // The paths are functions, not constants: the source is asked again on each call, so replacing
  // it changes the next path with no reload. The window path goes without the "UI/" prefix that
  // the component path has.
  Corvane::Protective_cover_TXView::SetUiFolderSource([] { return std::string("RogueLike"); });
  EXPECT_EQ(Corvane::Protective_cover_TXView::AssetPath4UIWindow(), "RogueLike/Protective_cover_TX");
  EXPECT_EQ(Corvane::Protective_cover_TXView::AssetPath4Component(), "UI/RogueLike/Protective_cover_TX");
  Corvane::Protective_cover_TXView::SetUiFolderSource([] { return std::string("RogueLike2"); });
  EXPECT_EQ(Corvane::Protective_cover_TXView::AssetPath4Component(), "UI/RogueLike2/Protective_cover_TX");

  // Switched back to the first folder, because the layout loaded next is the one stored there.
  Corvane::Protective_cover_TXView::SetUiFolderSource([] { return std::string("RogueLike"); });
  engine::GameObject* cover =
      engine::Resources::InstantiateLayout(Corvane::Protective_cover_TXView::AssetPath4Component());
  ASSERT_NE(cover, nullptr);
  Corvane::Protective_cover_TXView view;
  EXPECT_TRUE(view.FindChildren(cover->transform()));
  EXPECT_TRUE(view.Image && view.Animator);
}

// Binds two tip layouts under one canvas, fills in some of their texts and has the screen drawn to
// a picture. What it proves is that this path works from layout to image file, not that the
// picture looks right.
TEST_F(SharedViewBindingsTest, TipLayoutsRenderTheirPanelsAndCells) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* tip = engine::Resources::InstantiateLayout(PropTipView::AssetPath4Component, canvas);
  ASSERT_NE(tip, nullptr);
  PropTipView view;
  ASSERT_TRUE(view.FindChildren(tip->transform()));
  view.TtileTextTextMesh->SetText("Boosters");
  // The lock group is switched on first, so that the title and level texts inside it can appear in
  // the picture.
  view.xxIconImageGroup2View.LockTextGroupTransform->gameObject()->SetActive(true);
  view.xxIconImageGroup2View.TitleTextTextMesh->SetText("Locked");
  view.xxIconImageGroup2View.LockLevelTextTextMesh->SetText("Level 12");

  engine::GameObject* arrow =
      engine::Resources::InstantiateLayout(Corvane::TipBoxArrowUpperView::AssetPath4Component, canvas);
  ASSERT_NE(arrow, nullptr);
  Corvane::TipBoxArrowUpperView arrowView;
  ASSERT_TRUE(arrowView.FindChildren(arrow->transform(), false));
  // Placed after the binding, since FindChildren can move a root to local zero, as it does with
  // the tip. At y = -500 the arrow box lies below the tip.
  arrow->transform()->SetLocalPosition({0, -500, 0});
  // This text has no field used here, so it is reached by its path under a bound transform.
  engine::Transform* arrowText = arrowView.InputTransform->Find("Image/Text2");
  ASSERT_NE(arrowText, nullptr);
  arrowText->gameObject()->GetComponent<engine::Text>()->SetText("Tap to use");
  // Texts and positions were just changed; two frames pass before the capture.
  Step(2);
  const auto file = engine::Application::PersistentDataPath() / "prop_tip.png";
  ASSERT_TRUE(engine::Screen::CaptureToFile(file));
  // A rough lower bound that catches an empty or barely written file; no pixels are compared.
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// The album award panel's binding is of the older form: no root fields, and
// the root always moves to local position zero.
TEST_F(SharedViewBindingsTest, TheAwardPanelBindsEveryChildOfItsLayoutAndNamesAMissingOne) {
  engine::GameObject* panel = engine::Resources::InstantiateLayout("UI/Common/PublicGetAward");
  ASSERT_NE(panel, nullptr);
  // Nonzero, so that the move to zero checked below is visible.
  panel->transform()->SetLocalPosition({25, 35, 0});
  Corvane::PublicGetAwardView view;
  ASSERT_TRUE(view.FindChildren(panel->transform()));
  EXPECT_EQ(panel->transform()->LocalPosition().x, 0);
  EXPECT_TRUE(view._img && view._txt_TitleText && view.tf_AchievementCircleGroup && view._img_GalleryAwardTypeImage &&
              view._txt_DescriptionText && view._img_Content && view._btn_AcceptButton && view._img_AcceptButton);
  // The circle group is nested in the award type group, so this fails if the path were resolved
  // from the panel's root to some other node.
  EXPECT_EQ(view.tf_AchievementCircleGroup->Parent(), view.tf_AwardTypeGroup.Get());
  EXPECT_EQ(view.tf_Content->gameObject()->Name(), "__Content");

  engine::DestroyImmediate(panel->Find("__AwardTypeGroup/__GalleryAwardTypeImage"));
  // A new view, because the first one was bound while the image still existed and its fields say
  // nothing about this attempt.
  Corvane::PublicGetAwardView partial;
  EXPECT_FALSE(partial.FindChildren(panel->transform()));
  // The path appears twice since two fields are declared on that one child.
  EXPECT_EQ(partial.MissingPaths(), std::vector<std::string>(2, "__AwardTypeGroup/__GalleryAwardTypeImage"));
  EXPECT_TRUE(partial._btn_AcceptButton) << "the other children still bind";
}

// The layout is written out here as JSON and built directly, so this test depends on no layout
// file for it. The button component sits on the root, while the child named "__Button" has a
// rectangle and no components, which is why it is bound as a RectTransform.
TEST_F(SharedViewBindingsTest, TheDownloadStateButtonBindsItsProgressPartsAndNamesWhatIsMissing) {
  const char* layout = R"({"name": "DownloadState", "rect": {"sizeDelta": [200, 80]},
    "components": [{"type": "Image"}, {"type": "Button"}],
    "children": [
      {"name": "__ImageProgress", "rect": {"sizeDelta": [160, 20]}, "components": [{"type": "Image"}]},
      {"name": "__TextProgress", "rect": {"sizeDelta": [160, 40]}, "components": [{"type": "Text"}, {"type": "LocalizeText"}]},
      {"name": "__Button", "rect": {"sizeDelta": [40, 40]}}]})";
  engine::GameObject* button = engine::Layout::Build(nlohmann::json::parse(layout));
  ASSERT_NE(button, nullptr);
  button->transform()->SetLocalPosition({30, 0, 0});
  Corvane::DownloadStateView view;
  ASSERT_TRUE(view.FindChildren(button->transform()));
  EXPECT_EQ(button->transform()->LocalPosition().x, 0);
  EXPECT_NE(view.DownloadStateButton.Get(), nullptr);
  EXPECT_NE(view.ImageProgressImage.Get(), nullptr);
  EXPECT_NE(view.TextProgressTextMesh.Get(), nullptr);
  EXPECT_EQ(view.ButtonRectTransform->gameObject()->Name(), "__Button");

  engine::DestroyImmediate(button->Find("__Button"));
  Corvane::DownloadStateView partial;
  // The second argument is false this time; missing children are reported all the same. "__Button"
  // is listed once, as one field is declared on it.
  EXPECT_FALSE(partial.FindChildren(button->transform(), false));
  EXPECT_EQ(partial.MissingPaths(), std::vector<std::string>{"__Button"});
}

}  // namespace shared_view_bindings_test
