// The bindings of the card cell, the card information windows, the pack
// panel, the album window, the achievement card reward window and the help
// page: each binds its layout whole with the root moved to its local zero, a
// child the layout lacks fails the binding by layout and path, and the
// windows draw through the bound fields.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryAchievementReward.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/ui/GalleryAchievementRewardController.h"
#include "gallery/ui/GalleryActivityCellView.h"
#include "gallery/ui/GalleryAlbumWindow.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryCardInformationController.h"
#include "gallery/ui/GalleryHelpWindows.h"
#include "gallery/ui/GalleryShopPanelViews.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace gallery_card_views_test {

using Mode = GalleryCardCellController::DisplayType;

// One binding over a fresh copy of its layout: whether it bound, and what it missed.
struct Binding {
  const char* layout;
  // Returns whether the bind succeeded and writes the missing paths to the second argument. The
  // std::function hides the view's type, so bindings of different views fit in one list.
  std::function<bool(engine::Transform*, std::vector<std::string>&)> bind;
};

// Wraps a view whose FindChildren takes the root alone. The view lives only for the call, so its
// missing paths are copied out first. The check on BoundPaths keeps a view that binds nothing from
// passing as whole merely because nothing is missing.
template <class V>
Binding Plain(const char* layout) {
  return {layout, [](engine::Transform* root, std::vector<std::string>& missing) {
            V view;
            const bool ok = view.FindChildren(root);
            missing = view.MissingPaths();
            EXPECT_FALSE(view.BoundPaths().empty());
            return ok;
          }};
}

// Wraps a view that names its own layout, which serves as the default argument, and whose
// FindChildren is called with true as its second argument. Unlike Plain it does not check that any
// path was bound.
template <class V>
Binding Generated(const char* layout = V::AssetPath4Component) {
  return {layout, [](engine::Transform* root, std::vector<std::string>& missing) {
            V view;
            const bool ok = view.FindChildren(root, true);
            missing = view.MissingPaths();
            return ok;
          }};
}

// Fixture for tests that need real layouts: the gallery is installed and the UI root requested
// before the test body runs, since the window test hangs its cell on that root.
class GalleryCardViewsTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
  }
  // Instantiates a layout without a parent and moves it off zero. The offset of 40 and 30 is what
  // makes the later position check meaningful: a root that already stood at zero would pass even
  // if the bind never moved it.
  static engine::GameObject* Copy(const char* layout) {
    engine::GameObject* go = engine::Resources::InstantiateLayout(layout, nullptr);
    EXPECT_TRUE(go) << layout;
    // EXPECT_TRUE records a failure but lets the code run on, so the pointer is tested again
    // before use.
    if (go) go->transform()->SetLocalPosition({40, 30, 0});
    return go;
  }
  static std::shared_ptr<Config::CardConfig> Card(int id) { return Configs()->GetCardConfig(id); }
};

TEST_F(GalleryCardViewsTest, EachBindingBindsItsLayoutWholeAndMovesTheRootToZero) {
  // GalleryCardInformationView appears twice because the same view binds two layouts; a path added
  // to it has to exist in both.
  const std::vector<Binding> bindings = {
      Plain<GalleryCardCellView>(GalleryCardCellController::kCellPath),
      Plain<GalleryCardInformationView>("UI/Gallery/GalleryCardInformation"),
      Plain<GalleryCardInformationView>("UI/Gallery/GalleryAchievementCardInformation"),
      Generated<GalleryCardInformationPanelView>(),
      Generated<GalleryRestaurantsUIView>(),
      Plain<GalleryAchievementRewardView>("UI/Gallery/GalleryAchievementReward"),
      Generated<GalleryHelpView>(),
      Generated<GalleryActivityCellView>(),
      Generated<GalleryFunctionsListPanelView>(),
      Generated<GalleryFunctionsListPanelCellView>(),
      Plain<GalleryFunctionInformationView>("UI/Gallery/GalleryFunctionInformation"),
  };
  for (const Binding& b : bindings) {
    SCOPED_TRACE(b.layout);
    engine::GameObject* go = Copy(b.layout);
    ASSERT_TRUE(go);
    std::vector<std::string> missing;
    EXPECT_TRUE(b.bind(go->transform(), missing));
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_EQ(go->transform()->LocalPosition().x, 0.f);
    EXPECT_EQ(go->transform()->LocalPosition().y, 0.f);
  }
}

// Removes one child from a fresh layout and expects the bind to fail, to list the path, and to log
// the layout's name with it.
TEST_F(GalleryCardViewsTest, AMissingChildFailsTheBindNamingTheLayoutAndThePath) {
  struct Case {
    const char* layout;
    const char* removed;
    Binding binding;
    // Order and repeats count, since the whole list is compared. The removed __GiftCell3 is
    // expected five times, while the help page's button is expected once.
    std::vector<std::string> missing;
  };
  const std::vector<Case> cases = {
      {GalleryCardCellController::kCellPath, "GalleryCardCell/__Flag/__NewState2",
       Plain<GalleryCardCellView>(GalleryCardCellController::kCellPath),
       {"GalleryCardCell/__Flag/__NewState2", "GalleryCardCell/__Flag/__NewState2"}},
      {"UI/Gallery/GalleryCardInformation", "__CardScheduleText",
       Plain<GalleryCardInformationView>("UI/Gallery/GalleryCardInformation"),
       {"__CardScheduleText", "__CardScheduleText"}},
      {GalleryRestaurantsUIView::AssetPath4Component, "RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell3",
       Generated<GalleryRestaurantsUIView>(),
       std::vector<std::string>(5, "RewardScheduleGroup/Reward/__SliderFoodGiftGroup/__GiftCell3")},
      {GalleryHelpView::AssetPath4Component, "GalleryHelp/BottomGroup/__GoToState/GoToButton",
       Generated<GalleryHelpView>(), {"GalleryHelp/BottomGroup/__GoToState/GoToButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    engine::GameObject* go = Copy(c.layout);
    ASSERT_TRUE(go);
    // Finding the child first proves that the path existed, so a mistyped path stops the test and
    // cannot pass as a missing child.
    engine::Transform* gone = go->transform()->Find(c.removed);
    ASSERT_TRUE(gone);
    // The child must be gone before the bind on the lines below; a destruction put off to a later
    // frame would leave it there to be found.
    engine::DestroyImmediate(gone->gameObject());
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    // The old handler is put back straight after the bind, so the captured log covers the bind and
    // nothing from the checks.
    auto previous = engine::Debug::Handler();
    engine::Debug::SetHandler(log);
    std::vector<std::string> missing;
    const bool bound = c.binding.bind(go->transform(), missing);
    engine::Debug::SetHandler(previous);
    EXPECT_FALSE(bound);
    EXPECT_EQ(missing, c.missing);
    // Keeps the text after the last slash: UI/Gallery/GalleryCardInformation becomes
    // GalleryCardInformation. Without a slash, rfind gives npos, adding one wraps to zero and the
    // whole string is kept.
    const std::string layout = std::string(c.layout).substr(std::string(c.layout).rfind('/') + 1);
    // The closing quote is left out of the search text on purpose of matching: the log may add
    // something to the layout's name before it.
    EXPECT_TRUE(log->Contains("layout \"" + layout)) << layout;
    EXPECT_TRUE(log->Contains("lacks \"" + std::string(c.removed) + "\""));
  }
}

// Opens the windows and reads the results through the view's fields, so a field bound to the wrong
// child shows up as a wrong text or parent.
TEST_F(GalleryCardViewsTest, TheWindowsDrawThroughTheirBoundFields) {
  const auto ids = Cards(GT::RESTAURANT, 101, CT::FOOD);
  ASSERT_GE(ids.size(), 2u);
  // The card window: its title, position and redeem price in the bound texts.
  auto* cell = GalleryCardCellController::Create(UIRoot::Instance()->mRoot.Get());
  ASSERT_TRUE(cell);
  cell->Init(Card(ids[1]), Mode::Gallery, {engine::Ref<GalleryCardCellController>(cell)}, 0, true, false);
  Step();
  EXPECT_TRUE(cell->View().tf_Stars && cell->View().tf_NewState2);
  // Compared with the model and not with a fixed value, so the check holds whether or not the
  // fixture owns the card.
  EXPECT_EQ(cell->View().tf_DisStars->gameObject()->ActiveSelf(), !Model()->IsMyCard(ids[1]));
  // The window gets a list of one cell and the index 0, which is why the position text further
  // down reads 1/1.
  auto* info = GalleryCardInformationController::Open(Card(ids[1]), {engine::Ref<GalleryCardCellController>(cell)}, 0);
  ASSERT_TRUE(info);
  Step();
  const GalleryCardInformationView& v = info->View();
  EXPECT_TRUE(v.MissingPaths().empty());
  EXPECT_EQ(v._txt_CardScheduleText->text(), "1/1");
  EXPECT_EQ(v._txt_NumberText->text(), std::to_string(Card(ids[1])->CardChip()));
  EXPECT_TRUE(v.tf_State2->gameObject()->ActiveSelf());
  ASSERT_TRUE(info->Cell());
  // The window shows a cell of its own, hung under the placeholder; the cell passed in stays where
  // it was created.
  EXPECT_EQ(info->Cell()->transform()->Parent(), v.tf_placeholderGalleryCardCell.Get());

  // The achievement card reward window: the shown card's description in the bound text.
  auto* reward = UIManager::Instance()->OpenWindow<GalleryAchievementRewardController>(
      GalleryAchievementRewardController::kPath, UIWindowType::PopupTip);
  ASSERT_TRUE(reward);
  // The pair is a card id and the number put into its description, so 5 here has to match the
  // string "5" in the expected text below.
  reward->Init({{1024, 5}});
  ASSERT_TRUE(reward->Cell());
  EXPECT_EQ(reward->Cell()->transform()->Parent(), reward->View().tf_placeholder.Get());
  EXPECT_EQ(reward->View()._txt_DescriptionText->text(),
            LocalizationManager::Instance().GetLocalizedStringWithFormat(Card(1024)->CardDes(), "5"));
}

}  // namespace gallery_card_views_test
}  // namespace gallerytest
