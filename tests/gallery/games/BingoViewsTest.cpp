// The bingo's bindings and cells: every bingo layout binds whole and a child
// it lacks fails the binding by layout and path; a number lit for gems
// animates, and a box on it opens through its animation, holds the draw show
// and raises the window's refresh only once its reward pop-up is closed; the
// line effect ends through its animation's event; a trail flies at depth
// 128 and is gone 0.55 s later; the newest ball alone shows its start image.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/bingo/BingoModel.h"
#include "gallery/games/bingo/BingoViews.h"
#include "gallery/games/bingo/BingoWindows.h"
#include "ui/CommonGetRewardController.h"
#include "ui/CommonTipsController.h"
#include "ui/UIManager.h"
#include "ui/views/CommonUnlockTipsView.h"
#include "ui/views/FlyTrailView.h"

namespace BingoViewsTest_ns {
namespace {

using namespace gallerytest;
using Cell = GalleryGoldCoinGameUICellController;

// Swaps in control rows with a known line draw and records the events that the cells raise, so a
// test can check their order.
class BingoViewsTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    InstallGalleryGames();
    UIRoot::Instance();
    shipped = Configs()->BingoControlConfigs;
    // The first line comes with the third draw; no box lies on the way to it.
    std::vector<std::shared_ptr<Config::BingoControlConfig>> rows;
    // Only row 3 has a line probability, set to 1 in both the normal and the free column, so the
    // third draw brings the line whichever column is read. A CoinConsume of 0 keeps the draws
    // free.
    for (int id = 1; id <= 8; ++id) {
      auto row = std::make_shared<Config::BingoControlConfig>();
      row->FromJson(Config::Json{{"Id", id}, {"CoinConsume", 0}, {"TimesProbability", id == 3 ? 1 : 0},
                                 {"TimesProbabilityFree", id == 3 ? 1 : 0}, {"TreasureTimes", 0}});
      rows.push_back(row);
    }
    Configs()->BingoControlConfigs = rows;
    // The round has to start after the rows are swapped, or it would begin under the shipped ones.
    BingoModel::Instance()->ResetBingo(false);
    for (const char* name : {PauseShowLottosEvent::kType, "REFRESH_BINGO_SHOP"})
      EventDispatcher::Instance()->AddEventListener(name, [this](BaseEvent& e) {
        // A pause event is written down as "hold" or "release" by its flag, and the refresh under
        // its own type, so one list shows the order of both.
        if (auto* pause = dynamic_cast<PauseShowLottosEvent*>(&e)) seen.push_back(pause->IsPause ? "hold" : "release");
        else seen.push_back(e.type);
      });
  }
  void TearDown() override {
    Configs()->BingoControlConfigs = shipped;
    GalleryFixture::TearDown();
  }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // An unbound part counts as hidden instead of being read through null.
  static bool Active(const engine::Ref<engine::RectTransform>& part) {
    return part && part->gameObject()->ActiveSelf();
  }
  // The card position of a number that carries a waiting box.
  static int BoxedPosition() {
    // The result is an index into the card, the form that Cell::Init takes, not the number itself.
    // It is -1 when no box waits, so callers check it before use.
    const auto& cards = BingoModel::Instance()->BingoCards();
    for (int k = 0; k < static_cast<int>(cards.size()); ++k)
      if (BingoModel::Instance()->IsLottoHasRewardBox(cards[static_cast<std::size_t>(k)])) return k;
    return -1;
  }
  // The first number with no box, leaving out 12, which is the centre of the 5 x 5 card (2 * 5 +
  // 2) and holds the logo instead of a number to light.
  static int PlainPosition() {
    const auto& cards = BingoModel::Instance()->BingoCards();
    for (int k = 0; k < static_cast<int>(cards.size()); ++k)
      if (k != 12 && !BingoModel::Instance()->IsLottoHasRewardBox(cards[static_cast<std::size_t>(k)])) return k;
    return -1;
  }
  // Taps the cell and confirms the lighting in its unlock tip.
  static void TapAndConfirm(Cell* cell) {
    // Calls the tip's stored callback directly instead of pressing its button. A failed ASSERT
    // here leaves only this helper, so the test itself goes on.
    cell->OnButtonClick();
    auto* tip = UIManager::Instance()->GetUIWindow<CommonUnlockTipsController>(CommonUnlockTipsView::AssetPath4UIWindow);
    ASSERT_TRUE(tip && Open(CommonUnlockTipsView::AssetPath4UIWindow)) << "the tap offers the lighting for gems";
    // Copied before the tip is closed, because the tip is not read again after that.
    auto confirm = tip->_callback;
    tip->CloseWindowWithinUIMgr(true, false);
    ASSERT_TRUE(confirm);
    confirm();
  }
  std::vector<std::shared_ptr<Config::BingoControlConfig>> shipped;
  // The recorded events in the order they came; tests clear it between steps.
  std::vector<std::string> seen;
};

// Binds a fresh copy of V's layout whole, then a copy without its last bound child.
template <class V>
void BindsWholeAndNamesAMissingChild() {
  // Names the layout in each failure, since the twelve calls below share this one body.
  SCOPED_TRACE(V::AssetPath4Component);
  {
    engine::GameObject* copy = engine::Resources::InstantiateLayout(V::AssetPath4Component, nullptr);
    ASSERT_TRUE(copy);
    // Moves the copy away from the origin, so that an x of 0 after the binding shows that
    // FindChildren moved the root.
    copy->rectTransform()->SetLocalPosition({40, 30, 0});
    V view;
    EXPECT_TRUE(view.FindChildren(copy->transform()));
    for (const auto& path : view.MissingPaths()) ADD_FAILURE() << "lacks " << path;
    EXPECT_EQ(copy->rectTransform()->LocalPosition().x, 0.f) << "the root moves to its local zero";
    engine::DestroyImmediate(copy);
  }
  // Never bound: it serves only to list the paths that V binds.
  V probe;
  std::string last;
  // Keeps the last path that is not empty. An empty path is the root itself, which cannot be taken
  // out of its own layout.
  for (const auto& path : probe.BoundPaths())
    if (!path.empty()) last = path;
  if (last.empty()) return;  // the root alone
  engine::GameObject* copy = engine::Resources::InstantiateLayout(V::AssetPath4Component, nullptr);
  ASSERT_TRUE(copy);
  engine::Transform* child = copy->transform()->Find(last);
  ASSERT_TRUE(child) << last;
  // Removed at once, not at the end of the frame, so that the binding just below no longer finds
  // it.
  engine::DestroyImmediate(child->gameObject());
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto previous = engine::Debug::Handler();
  // The log is captured for the one FindChildren call and the previous handler put back before the
  // checks. Nothing in between may return early, or the capturing handler would stay in place for
  // later tests.
  engine::Debug::SetHandler(log);
  V view;
  const bool bound = view.FindChildren(copy->transform());
  engine::Debug::SetHandler(previous);
  EXPECT_FALSE(bound);
  EXPECT_FALSE(view.MissingPaths().empty());
  EXPECT_TRUE(log->Contains("lacks \"" + last + "\"")) << last;
  // The log gives the layout without its folder, so the folder's 23 characters are cut from the
  // front of the path.
  const std::string layout = std::string(V::AssetPath4Component).substr(std::string("UI/GalleryGoldCoinGame/").size());
  EXPECT_TRUE(log->Contains("\"" + layout + "\"")) << "the log names the layout";
  engine::DestroyImmediate(copy);
}

TEST_F(BingoViewsTest, EveryBingoLayoutBindsWholeAndAChildItLacksFailsTheBindByName) {
  BindsWholeAndNamesAMissingChild<GalleryGoldCoinGameUIView>();
  BindsWholeAndNamesAMissingChild<GalleryGoldCoinGameUICellView>();
  BindsWholeAndNamesAMissingChild<GalleryGoldCoinGameTeeingCellView>();
  BindsWholeAndNamesAMissingChild<BINGO_completionView>();
  BindsWholeAndNamesAMissingChild<Effect_thwartwiseView>();
  BindsWholeAndNamesAMissingChild<Effect_verticalView>();
  BindsWholeAndNamesAMissingChild<Effect_sideling_LView>();
  BindsWholeAndNamesAMissingChild<Effect_sideling_RView>();
  BindsWholeAndNamesAMissingChild<FlyTrailView>();
  BindsWholeAndNamesAMissingChild<GalleryGoldCoinGameBuyBingoCardUIView>();
  BindsWholeAndNamesAMissingChild<GalleryGoldCoinGameTipBoxUIView>();
  BindsWholeAndNamesAMissingChild<GalleryGoldCoinGameHelpUIView>();

  // The tip's icons bind in place and name their own missing child.
  engine::GameObject* tip = engine::Resources::InstantiateLayout(GalleryGoldCoinGameTipBoxUIView::AssetPath4Component, nullptr);
  ASSERT_TRUE(tip);
  // The nodes count from 1 and the view's array from 0, so this icon is IconImage[2] below.
  engine::Transform* icon = tip->transform()->Find("Root/BackgroundImage/ShowGroup/PropGroup/**IconImage3");
  ASSERT_TRUE(icon);
  const float iconX = icon->LocalPosition().x;
  // Only the text goes; the icon stays, so the fault lies one level below the tip's own children.
  engine::DestroyImmediate(icon->Find("__QuantityText")->gameObject());
  GalleryGoldCoinGameTipBoxUIView view;
  EXPECT_FALSE(view.FindChildren(tip->transform()));
  // The tip's own paths are all found. The bind fails through the nested icon view, which keeps
  // its own list of missing paths.
  EXPECT_TRUE(view.MissingPaths().empty());
  // Each of the text's three bound parts is named.
  EXPECT_EQ(view.IconImage[2].MissingPaths(), std::vector<std::string>(3, "__QuantityText"));
  // The next icon is whole, which shows that the icons do not share one list.
  EXPECT_TRUE(view.IconImage[3].MissingPaths().empty());
  // Unlike a layout's root, which a binding moves to zero, a nested icon must stay where the
  // layout puts it.
  EXPECT_EQ(icon->LocalPosition().x, iconX) << "an icon keeps its place";
}

TEST_F(BingoViewsTest, ABoxLitForGemsOpensThroughItsAnimationHoldsTheShowAndRefreshesAfterItsPopUp) {
  // Gems to pay for the two lightings confirmed below.
  DiamondModel::Instance()->SetDiamondNumber(1000, GetWay::Free,
                                             RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  engine::GameObject* parent = engine::GameObject::Create("Card");
  const int boxed = BoxedPosition();
  const int plain = PlainPosition();
  ASSERT_GE(boxed, 0);
  ASSERT_GE(plain, 0);

  // The centre: the logo, never a box, no tap.
  Cell* centre = Cell::Create(parent->transform());
  ASSERT_TRUE(centre);
  centre->Init(12);
  // Lit from Init on, without any draw or payment.
  EXPECT_TRUE(centre->Actived);
  EXPECT_TRUE(Active(centre->View().__LogoHatRectTransform));
  EXPECT_FALSE(Active(centre->View().__Box.RectTransform));
  centre->OnButtonClick();
  EXPECT_FALSE(Open(CommonUnlockTipsView::AssetPath4UIWindow));

  // A number without a box: lit at once, the refresh raised at once.
  Cell* cell = Cell::Create(parent->transform());
  cell->Init(plain);
  EXPECT_EQ(cell->View().__Unlit.__NumberText.LocalizeText->GetText(), std::to_string(cell->Lotto));
  EXPECT_FALSE(cell->Actived);
  TapAndConfirm(cell);
  EXPECT_TRUE(cell->Actived);
  EXPECT_TRUE(Active(cell->View().__Lit.RectTransform));
  EXPECT_TRUE(cell->View().Animator->IsInState("GalleryGoldCoinGameUICell_Lit_appear"));
  Step();
  // No "hold" before the refresh: without a box there is no opening for the show to wait for.
  EXPECT_EQ(seen, std::vector<std::string>{"REFRESH_BINGO_SHOP"});
  cell->OnButtonClick();
  EXPECT_FALSE(Open(CommonUnlockTipsView::AssetPath4UIWindow)) << "a lit number offers nothing";

  // A boxed number: the opening animation holds the show and pays at its end.
  seen.clear();
  // A new cell for the boxed number, with the list cleared first so that only its events are
  // counted.
  Cell* box = Cell::Create(parent->transform());
  box->Init(boxed);
  EXPECT_TRUE(Active(box->View().__Box.RectTransform));
  TapAndConfirm(box);
  EXPECT_TRUE(box->View().Animator->IsInState("GalleryGoldCoinGameUICell_Box_open"));
  Step();
  // The refresh is missing on purpose at this point; it comes last, after the reward has been
  // seen.
  EXPECT_EQ(seen, std::vector<std::string>{"hold"});
  EXPECT_TRUE(BingoModel::Instance()->IsLottoHasRewardBox(box->Lotto)) << "paid when the opening ends";
  // Sixty frames carry the opening to its end, where the box is taken from the model and the
  // reward pop-up opens.
  Step(60);
  EXPECT_FALSE(BingoModel::Instance()->IsLottoHasRewardBox(box->Lotto));
  ASSERT_TRUE(Open(CommonGetRewardController::kPath));
  EXPECT_EQ(seen, std::vector<std::string>{"hold"}) << "held until the pop-up closes";
  // Closing the pop-up is what lets the show go on; the release comes first and the refresh after
  // it.
  UIManager::Instance()->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath)->OnCloseClick();
  Step(60);
  EXPECT_EQ(seen, (std::vector<std::string>{"hold", "release", "REFRESH_BINGO_SHOP"}));

  // A lit box never paid (the game stopped during its opening) pays at once on the next showing.
  seen.clear();
  Cell* later = Cell::Create(parent->transform());
  const auto& cards = BingoModel::Instance()->BingoCards();
  int another = -1;
  // Looks for a second box. `boxed` has just been paid, and if several are left the last one is
  // taken.
  for (int k = 0; k < 25; ++k)
    if (k != boxed && BingoModel::Instance()->IsLottoHasRewardBox(cards[static_cast<std::size_t>(k)])) another = k;
  ASSERT_GE(another, 0);
  // Lights the number in the model alone, with no cell and so no animation. This leaves the state
  // of a game stopped during the opening: lit, with its box still waiting.
  ASSERT_TRUE(BingoModel::Instance()->ActivedLotto(cards[static_cast<std::size_t>(another)]));
  // Showing the cell is enough to pay the box; the checks below follow without a frame in between.
  later->Init(another);
  EXPECT_FALSE(later->View().Animator->IsInState("GalleryGoldCoinGameUICell_Box_open")) << "no animation on a showing";
  EXPECT_FALSE(BingoModel::Instance()->IsLottoHasRewardBox(later->Lotto));
  EXPECT_TRUE(Open(CommonGetRewardController::kPath));
  Step();
  EXPECT_TRUE(seen.empty()) << "the show is not held";
}

TEST_F(BingoViewsTest, TheLineEffectEndsThroughItsAnimationAndTheTrailFliesAtDepth128) {
  struct Case {
    int pos;
    const char* layout;
  };
  // Positions 0 to 4 are the horizontal lines, 5 to 9 the vertical ones, 10 and 11 the diagonals.
  // The cases take both ends of each range, and -1, no line at all, falls to the last layout.
  for (const Case& c : {Case{0, "Effect_thwartwise"}, Case{4, "Effect_thwartwise"}, Case{5, "Effect_vertical"},
                        Case{9, "Effect_vertical"}, Case{10, "Effect_sideling_L"}, Case{11, "Effect_sideling_R"},
                        Case{-1, "Effect_sideling_R"}}) {
    SCOPED_TRACE(c.pos);
    int ended = 0;
    auto* effect = BingoEffectController::Create(c.pos, nullptr, [&ended] { ++ended; });
    ASSERT_TRUE(effect);
    // Only the start of the name is compared, so anything added after the layout's name does not
    // matter.
    EXPECT_EQ(effect->gameObject()->Name().rfind(c.layout, 0), 0u) << effect->gameObject()->Name();
    // Still playing after 30 frames and over by 70, so the end falls between the two checks.
    Step(30);
    EXPECT_TRUE(effect->gameObject()->GetComponent<engine::Animator>()->IsInState(BingoEffectController::kState));
    EXPECT_EQ(ended, 0);
    Step(40);
    EXPECT_EQ(ended, 1) << "the animation's end runs the callback";
    // A second end, called by hand, must not run the callback again.
    effect->OnEnd();
    EXPECT_EQ(ended, 1) << "once";
    engine::DestroyImmediate(effect->gameObject());
  }

  engine::GameObject* target = engine::GameObject::Create("Target");
  // The target lies at depth 7 and the flight starts from 55, so a depth of 128 can come from
  // neither of them.
  target->transform()->SetPosition({300, 400, 7});
  auto* cellTrail = FlyTrailController::Create(target->transform());
  ASSERT_TRUE(cellTrail);
  // The trail destroys itself, so it is held by a Ref, which turns null then; the plain pointer
  // must not be used after that.
  engine::Ref<FlyTrailController> trail(cellTrail);
  trail->FlyTo({10, 20, 55}, target->transform()->Position(), 0.5f);
  EXPECT_EQ(trail->transform()->Position().z, 128.f);
  EXPECT_EQ(trail->transform()->Position().x, 10.f);
  // 27 frames of 0.02 s make 0.54 s: past the 0.5 s flight, so the trail is at the target, yet
  // just short of its removal at 0.55 s. Five more frames bring it to 0.64 s.
  Step(27, 1.0 / 50);
  ASSERT_TRUE(trail.Get());
  EXPECT_NEAR(trail->transform()->Position().x, 300.f, 0.5f);
  EXPECT_EQ(trail->transform()->Position().z, 128.f);
  Step(5, 1.0 / 50);
  EXPECT_FALSE(trail.Get()) << "gone 0.55 s after it started";
}

TEST_F(BingoViewsTest, OnlyTheNewestBallShowsItsStartImageAndBothTextsShowTheNumber) {
  auto* ball = GalleryGoldCoinGameTeeingCellController::Create(nullptr);
  ASSERT_TRUE(ball);
  ball->Init(42);
  // A reference, so the checks after each ShowNewest see the view's current state.
  const auto& v = ball->View();
  EXPECT_EQ(v.__BallStartImage.__NumberText.LocalizeText->GetText(), "42");
  EXPECT_EQ(v.__BallAfterImage.__NumberText.LocalizeText->GetText(), "42");
  // An empty term means the number is set as plain text and not looked up as a translation key.
  EXPECT_TRUE(v.__BallStartImage.__NumberText.LocalizeText->GetTerm().empty());
  // Init alone does not make a ball the newest; its start image stays hidden until
  // ShowNewest(true).
  EXPECT_FALSE(Active(v.__BallStartImage.RectTransform));
  ball->ShowNewest(true);
  EXPECT_TRUE(Active(v.__BallStartImage.RectTransform));
  EXPECT_FALSE(Active(v.__BallAfterImage.RectTransform));
  // The two images take turns, and going back must restore the first state in full.
  ball->ShowNewest(false);
  EXPECT_FALSE(Active(v.__BallStartImage.RectTransform));
  EXPECT_TRUE(Active(v.__BallAfterImage.RectTransform));
  for (const char* state : {"GalleryGoldCoinGameTeeingCell_glow", "GalleryGoldCoinGameTeeingCell_down"}) {
    // The state is entered within the call, as it is checked without stepping a frame.
    ball->PlayAnimation(state);
    EXPECT_TRUE(v.Animator->IsInState(state)) << state;
  }
}

}  // namespace
}  // namespace BingoViewsTest_ns
