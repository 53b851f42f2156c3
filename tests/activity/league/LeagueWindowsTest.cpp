// The league's layouts and windows: every view binds its sample layout, the
// result widget's rank and bar, the lobby button's choice and the main
// window's opening sequence, run headless.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "LeagueFixture.h"
#include "support/engine/WindowBind.h"
#include "activity/league/LeaderBoardModel.h"
#include "activity/league/LeaderboardViews.h"
#include "activity/league/LeagueCells.h"
#include "activity/league/LeagueInstall.h"
#include "activity/league/LeagueLevelWidgets.h"
#include "activity/league/LeagueWindows.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "ui/CommonGetRewardController.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"
#include "ui/UIRoot.h"
#include "economy/LevelUiSeams.h"
#include "engine/render/Sprite.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/LevelCompletedSeams.h"
#include "support/game/LevelWindowPendantRun.h"
#include "ui/effects/EffectFly.h"
#include <set>

namespace leaguetest {
namespace {

using namespace Corvane;

// Runs the league's real windows without a screen. SetUp installs the league's hooks and joins it,
// the tests set scores on the record and open windows through the same entry points as the lobby,
// and frames are stepped by hand until a condition holds. What a window shows is read back through
// its controllers: Rows turns a league cell into one string, so an expected ranking can be written
// out as "50,30,*25,10".
class LeagueWindowsTest : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    Config::LocaleConfigManager::Instance()->InitConfigs();
    // Texts that do not start with "&key" pass through unchanged; the others are looked up in the
    // locale tables loaded just above. The tests can thus compare with the final wording.
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
    // Called for its effect: the root exists before the league is installed and a window is
    // opened.
    UIRoot::Instance();
    InstallLeague();
    ASSERT_TRUE(League().CanJoinGame());
  }
  void TearDown() override {
    // The localizer is a static hook and would otherwise carry over into the next test.
    UIRoot::SetTextLocalizer(nullptr);
    LeagueTest::TearDown();
  }
  // Checks before each step, so a condition that already holds costs no frame. The default limit
  // is 600 frames of 1/30 s, or 20 seconds of game time. The condition is asked once more at the
  // end, so one that is met by the last frame still counts; callers that also record something in
  // it must allow for that extra call.
  static bool StepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) Step(1, 1.0 / 30);
    return done();
  }
  // Opens the main window as the lobby's button does.
  static UILeaderboardMainController* OpenMain() {
    // Marks the notice as already shown at the current time before the main window is opened.
    Record().LastShowNoticeTime = kNow;
    LeadBoardGameController::OpenMainWindow(false);
    return UIManager::Instance()->GetUIWindow<UILeaderboardMainController>();
  }
  // A league cell's shown rows, top to bottom: their score texts, the
  // player's marked "*"; each row's rank text must be its place.
  static std::string Rows(UILeaderboardLeagueCellController* cell) {
    // A null cell gives "no cell", which keeps it apart from the empty string of a league that
    // shows no rows.
    std::string out;
    if (!cell) return "no cell";
    engine::Transform* root = cell->transform();
    int place = 0;
    // Child 0 is the cell's header, so the rows start at 1. Hidden rows are passed over and take
    // no place in the numbering.
    for (int i = 1; i < root->ChildCount(); ++i) {
      auto* row = root->GetChild(i)->gameObject()->GetComponent<UILeaderboardPlayerCellController>();
      if (!row || !row->gameObject()->ActiveSelf()) continue;
      ++place;
      EXPECT_EQ(row->_view.ListTextTextMesh->GetText(), std::to_string(place));
      if (!out.empty()) out += ",";
      if (row->_view.BGSelfImage->gameObject()->ActiveSelf()) out += "*";
      out += row->_view.IntegralTextTextMesh->GetText();
    }
    return out;
  }
};

// Binds one layout twice, first with the flag that leaves it in place and then with the one that
// moves it to the origin. It also checks that the view's two path constants name the same layout,
// one with the "UI/" prefix and one without.
template <class View>
void ExpectBinds(const char* name) {
  SCOPED_TRACE(name);
  engine::GameObject* go = engine::Resources::InstantiateLayout(View::AssetPath);
  // Returns from this helper only, so one missing layout does not stop the views after it from
  // being checked.
  ASSERT_NE(go, nullptr);
  // An offset that is not zero is needed to tell the two binds apart: x stays 5 after the first
  // and becomes 0 after the second.
  go->transform()->SetLocalPosition({5, 6, 0});
  View view;
  EXPECT_TRUE(view.FindChildren(go->transform(), false));
  EXPECT_TRUE(view.MissingPaths().empty());
  EXPECT_EQ(go->transform()->LocalPosition().x, 5);  // left where the layout put it
  View moved;
  EXPECT_TRUE(moved.FindChildren(go->transform(), true));
  EXPECT_EQ(go->transform()->LocalPosition().x, 0);
  EXPECT_EQ(std::string(View::AssetPath), std::string("UI/") + View::AssetPath4UIWindow);
}

TEST_F(LeagueWindowsTest, SampleLayoutsBindEveryView) {
  ExpectBinds<LeaderboardButtonView>("LeaderboardButton");
  ExpectBinds<LeaderboardChampionNoticeView>("LeaderboardChampionNotice");
  ExpectBinds<LeaderboardDiscontinueWarningView>("LeaderboardDiscontinueWarning");
  ExpectBinds<LeaderboardFloatingObjectView>("LeaderboardFloatingObject");
  ExpectBinds<LeaderboardGameUIView>("LeaderboardGameUI");
  ExpectBinds<LeaderboardHelpView>("LeaderboardHelp");
  ExpectBinds<LeaderboardNoticeView>("LeaderboardNotice");
  ExpectBinds<LeaderboardPromotionNoticeView>("LeaderboardPromotionNotice");
  ExpectBinds<LeaderboardRankingIconFlyView>("LeaderboardRankingIconFly");
  ExpectBinds<UILeaderboardPlayerCellView>("UILeaderboardPlayerCell");
  ExpectBinds<UILeaderboardRewardCellView>("UILeaderboardRewardCell");
  ExpectBinds<UILeaderboardTaskLeagueCellView>("UILeaderboardTaskLeagueCell");
  ExpectBinds<UILeaderboardTaskPanelView>("UILeaderboardTaskPanel");
  ExpectBinds<UILeaderboardTipRewardCellView>("UILeaderboardTipRewardCell");
  ExpectBinds<UILeaderboardTipRewardView>("UILeaderboardTipReward");
  ExpectBinds<UILeaderboardMainView>("UILeaderboardMain");
}

TEST_F(LeagueWindowsTest, TheMainWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  const std::string gift = "Root/GiftBagGroup/Gift2";
  // A gift box goes with its icons and text.
  testsupport::ExpectBindsWholeAndFailsWithout(
      {"UILeaderboardMain", testsupport::WindowOn<UILeaderboardMainController>(UILeaderboardMainView::AssetPath), gift,
       {gift, gift + "/__GiftCloseIcon", gift + "/__GiftText", gift + "/__GiftOpenIcon"}});
}

TEST_F(LeagueWindowsTest, AMissingPathIsLoggedByLayoutAndPath) {
  auto logs = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(logs);
  // An object with the layout's name but no children, so the lookups below the root fail.
  engine::GameObject* bare = engine::GameObject::Create("LeaderboardNotice");
  LeaderboardNoticeView view;
  EXPECT_FALSE(view.FindChildren(bare->transform(), false));
  // The handler is taken off before the checks, so their own output is not captured. The test's
  // shared pointer keeps the collected lines readable.
  engine::Debug::SetHandler(nullptr);
  EXPECT_EQ(view.PlayButtonButton.Get(), nullptr);
  EXPECT_TRUE(logs->Contains("LeaderboardNotice"));
  EXPECT_TRUE(logs->Contains("Root/BottomGroup/PlayButton"));
}

TEST_F(LeagueWindowsTest, ResultWidgetClimbsARankWithTheLevelsCustomers) {
  // The league's opponents stand at 50, 30 and 10, so 25 is third. The next goal is 31 and not 30,
  // because a tie stays below the opponent.
  Record().Score = 25;
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  auto* widget = LeaderboardFloatingObjectController::Open(group, 7, false);
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->FlyPos.Get(), nullptr);
  EXPECT_EQ(widget->FlyPos->gameObject()->Name(), "__ProgressText") << "the customers fly to the bar's text";
  EXPECT_FALSE(widget->m_CanClick);
  EXPECT_EQ(widget->currentRank, 3);
  EXPECT_EQ(widget->nextScore, 31);
  EXPECT_EQ(widget->view.ProgressTextTextMesh->GetText(), "25/31");
  // A total of 0 means the callback has not run yet; the wait below depends on it.
  std::pair<int, int> levelUp{0, 0};
  widget->UpdateProccess(10, [&](int phase, int total) { levelUp = {phase, total}; });
  // The text jumps to the new score at once, still against the old goal. Rank and goal change only
  // when the climb is reported: 35 passes 30, the rank becomes 2 and the goal 50 + 1 = 51.
  EXPECT_EQ(widget->view.ProgressTextTextMesh->GetText(), "35/31");
  ASSERT_TRUE(StepUntil([&] { return levelUp.second != 0; }));
  EXPECT_EQ(levelUp, std::make_pair(1, 35));
  EXPECT_EQ(widget->currentRank, 2);
  EXPECT_EQ(widget->nextScore, 51);
  // The callback does not refresh the text by itself here; this call puts the new goal beside the
  // score.
  widget->RefreshUI(1, 35, false);
  EXPECT_EQ(widget->view.ProgressTextTextMesh->GetText(), "35/51");
  EXPECT_TRUE(widget->view.RankingNumberImageImage->gameObject()->ActiveSelf());
}

TEST_F(LeagueWindowsTest, OlderRecordsShowTheTagWithTheLevelsCustomersAndNoStartTag) {
  struct Case {
    int version;
    const char* rank;  // stored 25, the level served 10
    bool startTag;
  } cases[] = {{1, "2", false}, {2, "3", true}, {3, "3", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Record().Version = c.version;
    Record().Score = 25;
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    LeadBoardGameController::TryShowLeaderBoradTag(anchor, 10);
    engine::GameObject* number = anchor->Find("leadboardTag/__NumberText");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<engine::Text>()->text(), c.rank);
    engine::GameObject* play = engine::GameObject::Create("ActivityNode");
    // Switched off first, so that being active afterwards can only come from the call under test.
    play->SetActive(false);
    EXPECT_EQ(LeadBoardGameController::TryShowLeaderboardStartUITag(play->transform()), c.startTag);
    EXPECT_EQ(play->ActiveSelf(), c.startTag);
  }
}

TEST_F(LeagueWindowsTest, RewardTipListsItsRewardsAndTakesPressesNearTheBubble) {
  struct Case {
    int id, type;
    int cells;
  } cases[] = {{1, 0, 2}, {9, 0, 0}, {0, 1, 1}, {2, 1, 1}, {3, 1, 0}, {-1, 1, 0}, {0, 5, 0}};
  engine::GameObject* box = engine::GameObject::Create("Box");
  for (const Case& c : cases) {
    auto* tip = LeaderboardTipsRewardController::Open(c.id, c.type, box->transform(), 0, 10);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->CellCount(), c.cells) << c.id << "/" << c.type;
    for (const auto& cell : tip->_cellList) EXPECT_NE(cell->view.IconImage.Get(), nullptr) << "the cell binds its layout";
    // The tip is closed and a frame is run before the next case opens its own.
    tip->CloseWindowWithinUIMgr(true);
    Step();
  }
  auto* tip = LeaderboardTipsRewardController::Open(1, 0, box->transform(), 0, 10);
  ASSERT_NE(tip, nullptr);
  // The bubble group is 400 x 140 about its centre; 40 units of slack above and below.
  EXPECT_TRUE(tip->TakesPress(0, 100));  // 30 above its top
  // Half the height is 70 and the slack 40, so the band ends at 110: 100 is taken and 115 is not.
  // There is no such slack at the sides, where 250 lies beyond the half width of 200.
  EXPECT_FALSE(tip->TakesPress(0, 115));
  EXPECT_FALSE(tip->TakesPress(250, 0));
}

TEST_F(LeagueWindowsTest, TheCounterCountsEachCustomerOnceItsIconLands) {
  engine::GameObject* hud = engine::GameObject::Create("Hud", UIRoot::Instance()->mRoot.Get(), true);
  engine::GameObject* counterObject = engine::Resources::InstantiateLayout(LeaderboardGameUIView::AssetPath, hud);
  ASSERT_NE(counterObject, nullptr);
  auto* counter = counterObject->AddComponent<LeaderboardGameUIController>();
  ASSERT_NE(counter->prefab_effect, nullptr) << "the flying icon is loaded once, with the counter";
  Customer customer(0, nullptr, Config::TimelineCustomerInfo{});
  auto* order = engine::GameObject::Create("Order", hud, true)->AddComponent<OrderFrameController>();
  engine::GameObject* smile = engine::GameObject::Create("Smile", order->gameObject(), true);
  // Away from the centre, so the icon has a distance to fly.
  smile->transform()->SetPosition({-300, -500, 0});
  order->SmileTS = smile;
  customer.OrderController = order;

  counter->FlyCandy(nullptr, &customer);
  // This call adds no icon, but its count is still held back like a flying one; the total is 0
  // after 0.4 seconds and 2 in the end.
  counter->FlyCandy(nullptr, nullptr);  // no customer to fly from: the count still arrives
  EXPECT_FALSE(smile->ActiveSelf());
  // Taken while the one icon is in flight, so one child fewer at the end means that it was
  // removed.
  const int children = counterObject->transform()->ChildCount();
  Step(1, 0.4);
  EXPECT_EQ(counter->rewardCount(), 0u) << "counted on arrival, not at the order";
  ASSERT_TRUE(StepUntil([&] { return counter->rewardCount() == 2; }));
  // Ten further frames would reveal an icon that is counted again after landing.
  Step(10, 1.0 / 30);
  EXPECT_EQ(counter->rewardCount(), 2u) << "each icon counts once";
  EXPECT_EQ(counterObject->transform()->ChildCount(), children - 1) << "the landed icon goes";
}

TEST_F(LeagueWindowsTest, APressInsideTheBubblesBandStaysFromTheWindowBelowAndClosesIt) {
  // A full-screen button under the windows, with the reward box at its centre.
  engine::GameObject* below = engine::GameObject::Create("Below", UIRoot::Instance()->mRoot.Get(), true);
  // Anchors at the corners with no extra size stretch the button over the whole root, so a press
  // that the tip lets through is bound to hit it.
  engine::RectTransform* rect = below->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  below->AddComponent<engine::Image>();
  int clicks = 0;
  below->AddComponent<engine::Button>()->onClick.Add([&clicks] { ++clicks; });
  const engine::Vector2 centre{engine::Screen::Width() / 2.f, engine::Screen::Height() / 2.f};
  // Finds the screen point for a height inside the bubble group by probing two points 100 pixels
  // apart and extending the line between them. If they map to 10 and 60, a pixel is half a unit,
  // and local 100 lies (100 - 10) * 100 / 50 = 180 pixels above the centre. This keeps the test
  // free of the canvas scale.
  auto screenAtLocalY = [&](LeaderboardTipsRewardController* tip, float y) {
    engine::RectTransform* group = tip->view.RewardGroupRectTransform.Get();
    const float y0 = CommonUtils::ScreenToCanvasPos(group, {centre.x, centre.y, 0}).y;
    const float y1 = CommonUtils::ScreenToCanvasPos(group, {centre.x, centre.y + 100, 0}).y;
    return engine::Vector2{centre.x, centre.y + (y - y0) * 100 / (y1 - y0)};
  };
  const struct {
    const char* what;
    float localY;  // the bubble group is 140 high about its centre
    int clicks;
  } cases[] = {{"on the bubble", 0, 0}, {"30 above its top", 100, 0}, {"50 above its top", 120, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clicks = 0;
    Step();
    auto* tip = LeaderboardTipsRewardController::Open(1, 0, below->transform(), 0, 0);
    ASSERT_NE(tip, nullptr);
    Step();
    const engine::Vector2 at = screenAtLocalY(tip, c.localY);
    engine::Input::InjectPointerDown(0, at);
    // Press and release need a frame each, or the button would not see them as two separate states
    // of one click.
    Step();
    engine::Input::InjectPointerUp(0, at);
    Step();
    EXPECT_EQ(clicks, c.clicks);
    // The tip closes in all three cases, within five frames, including the one where the press
    // goes through.
    EXPECT_TRUE(StepUntil([] { return !UIManager::Instance()->IsWindowOpen(LeagueWindowPaths::kTips); }, 5));
  }
}

TEST_F(LeagueWindowsTest, TheLeagueCellLayoutBindsItsView) {
  ExpectBinds<UILeaderboardLeagueCellView>("UILeaderboardLeagueCell");
}

TEST_F(LeagueWindowsTest, OpeningWithNoNewScoreMovesNoRowAndPaysNothing) {
  // The window animates from LastScore to Score. With both equal there is no way to go, so the
  // opening sequence must end without a flight.
  Record().LastScore = 25;
  Record().Score = 25;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  auto* first = window->GetLeagueCCbyPhaseID(1);
  auto* second = window->GetLeagueCCbyPhaseID(2);
  auto* third = window->GetLeagueCCbyPhaseID(3);
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(third->transform()->GetSiblingIndex(), 0) << "the highest league on top";
  EXPECT_EQ(first->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(Rows(first), "50,30,*25,10");
  // The state names follow the league's position: "open" for the one being played, "open_unlock"
  // for the next one with its lock and progress bar, and "Notunlock" for those further up.
  EXPECT_EQ(first->StateName(), "open");
  EXPECT_FALSE(first->LockLookShown());
  EXPECT_EQ(first->ProgressText(), "") << "the first league has no league below";
  EXPECT_EQ(second->StateName(), "open_unlock");
  EXPECT_TRUE(second->LockLookShown());
  EXPECT_EQ(second->ProgressText(), "25/60");
  EXPECT_NEAR(second->ProgressValue(), 25.f / 60, 1e-4);
  EXPECT_EQ(third->StateName(), "Notunlock");
  // The player has not joined this league, so its cell lists no rows yet.
  EXPECT_EQ(Rows(second), "");

  bool flew = false;
  // The flight is over by the time the sequence reports done, so its traces have to be looked for
  // on every frame along the way.
  ASSERT_TRUE(StepUntil([&] {
    flew |= window->playerTr->ChildCount() > 0 || first->transform()->Find("old_lp") != nullptr;
    return window->SequenceDone();
  }));
  EXPECT_FALSE(flew);
  EXPECT_EQ(Rows(first), "50,30,*25,10");
  EXPECT_FALSE(window->InputBlocked());
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<CommonGetRewardController>(), nullptr);
  EXPECT_EQ(OpsEvents(4), 0) << "no reward shown";
  EXPECT_EQ(League().CurrentPhaseID(), 1);

  ASSERT_NE(first->_view.BoxButtonGroupButton.Get(), nullptr);
  // Goes through the button itself to show that it is wired up; the first league has two rewards,
  // hence two cells.
  first->_view.BoxButtonGroupButton->onClick.Invoke();
  auto* tip = UIManager::Instance()->GetUIWindow<LeaderboardTipsRewardController>();
  ASSERT_NE(tip, nullptr) << "the reward box shows the league's rewards";
  EXPECT_EQ(tip->CellCount(), 2);
}

// Every picture of a ranking row stays within the row, so no row (the
// player's highlight least of all) covers its neighbours; the stage boxes
// below the list leave its view uncovered.
TEST_F(LeagueWindowsTest, EachRowsPicturesStayWithinTheRowAfterTheListsLayout) {
  // With 5 points the player is last, so the highlighted row has a neighbour above it and the end
  // of the list below.
  Record().LastScore = 5;
  Record().Score = 5;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(StepUntil([&] { return window->SequenceDone(); }));
  auto* cell = window->GetLeagueCCbyPhaseID(1);
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(Rows(cell), "50,30,10,*5");
  int rows = 0;
  for (int i = 1; i < cell->transform()->ChildCount(); ++i) {
    engine::GameObject* row = cell->transform()->GetChild(i)->gameObject();
    if (!row->ActiveSelf() || !row->GetComponent<UILeaderboardPlayerCellController>()) continue;
    ++rows;
    // Corner 0 is the bottom left, 1 the top left and 2 the top right, which is why the four
    // checks below read only these. Half a unit is allowed for rounding.
    const auto box = row->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(row->rectTransform()->GetRect().height, 72, 0.5f) << row->Name();
    for (auto* g : row->GetComponentsInChildren<engine::Graphic>()) {
      const auto c = g->gameObject()->rectTransform()->GetWorldCorners();
      const std::string what = row->Name() + "/" + g->gameObject()->Name();
      EXPECT_GE(c[0].y, box[0].y - 0.5f) << what;
      EXPECT_LE(c[1].y, box[1].y + 0.5f) << what;
      EXPECT_GE(c[0].x, box[0].x - 0.5f) << what;
      EXPECT_LE(c[2].x, box[2].x + 0.5f) << what;
    }
  }
  // Guards the loop above: without rows it would have checked nothing and still passed.
  EXPECT_EQ(rows, 4);
  engine::Transform* view = window->transform()->Find("Root/ScrollView/Viewport");
  ASSERT_NE(view, nullptr);
  // The gift boxes must have their top edge under this line, otherwise they would cover the last
  // rows of the list.
  const float viewBottom = view->gameObject()->rectTransform()->GetWorldCorners()[0].y;
  for (const char* gift : {"Root/GiftBagGroup/Gift1", "Root/GiftBagGroup/Gift2", "Root/GiftBagGroup/Gift3"}) {
    engine::Transform* t = window->transform()->Find(gift);
    ASSERT_NE(t, nullptr) << gift;
    EXPECT_LT(t->gameObject()->rectTransform()->GetWorldCorners()[1].y, viewBottom) << gift;
  }
}

TEST_F(LeagueWindowsTest, ANewScoreFliesThePlayersRowToItsNewPlaceOnce) {
  // The row flies only when its place changes. From 25 to 35 it passes 30 and moves from third to
  // second; from 25 to 30 it merely ties, stays third and changes its number in place.
  const struct {
    int last, score;
    const char *before, *after;
    bool flies;
  } cases[] = {
      {25, 35, "50,30,*25,10", "50,*35,30,10", true},
      {5, 35, "50,30,10,*5", "50,*35,30,10", true},    // past two opponents in one move
      {25, 30, "50,30,*25,10", "50,30,*30,10", false},  // a tie stays below the opponent
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.last) + " to " + std::to_string(c.score));
    Record().LastScore = c.last;
    Record().Score = c.score;
    auto* window = OpenMain();
    ASSERT_NE(window, nullptr);
    auto* cell = window->GetLeagueCCbyPhaseID(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Rows(cell), c.before);
    bool flew = false;
    ASSERT_TRUE(StepUntil([&] {
      // During a flight the row hangs under playerTr, which is empty before and after it.
      flew |= window->playerTr->ChildCount() > 0;
      return window->SequenceDone();
    }));
    EXPECT_EQ(flew, c.flies);
    EXPECT_EQ(Rows(cell), c.after);
    EXPECT_EQ(cell->GetMineLineNumber(), c.flies ? 2 : 3);
    // The names belong to helper rows that exist only while the move is running; one left behind
    // would add a gap to the list.
    EXPECT_EQ(cell->transform()->Find("old_lp"), nullptr);
    EXPECT_EQ(cell->transform()->Find("new_lp"), nullptr);
    EXPECT_EQ(window->playerTr->ChildCount(), 0);
    EXPECT_EQ(window->GetLeagueCCbyPhaseID(2)->ProgressText(), std::to_string(c.score) + "/60");
    EXPECT_FALSE(window->InputBlocked());
    // The shown score catches up with the real one, so opening the window again would not repeat
    // the flight.
    EXPECT_EQ(Record().LastScore(), c.score);
    // The window is closed and a frame run, so the next case builds a new one from its own scores.
    window->OnCloseClick();
    Step();
  }
}

TEST_F(LeagueWindowsTest, MainWindowPaysTheRewardThenPromotesWithInputUnblocked) {
  Record().Score = 60;  // above phase 1's best and at phase 2's unlock score
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  // Input is blocked from the first moment, as the sequence has both a reward and a promotion to
  // play.
  EXPECT_TRUE(window->InputBlocked());
  CommonGetRewardController* reward = nullptr;
  // The condition stores the window it finds and tests it in one go, so the pointer is ready to
  // use once the wait succeeds.
  ASSERT_TRUE(StepUntil([&] { return (reward = UIManager::Instance()->GetUIWindow<CommonGetRewardController>()); }));
  EXPECT_TRUE(League().HasGotReward(1));
  EXPECT_EQ(League().CurrentPhaseID(), 1) << "the promotion waits for the reward window";
  ASSERT_NE(reward->view.Button.Get(), nullptr);
  // Closing the reward window is what lets the sequence go on; without this click the league would
  // stay at phase 1.
  reward->view.Button->onClick.Invoke();
  bool flew = false;
  ASSERT_TRUE(StepUntil([&] {
    flew |= window->playerTr->ChildCount() > 0;
    return League().CurrentPhaseID() == 2 && window->SequenceDone();
  }));
  EXPECT_TRUE(flew) << "the player's row flew between the leagues";
  Step(30, 1.0 / 30);  // the next league's progress shows as its look opens
  EXPECT_TRUE(League().IsFinishedLeauge(1));
  EXPECT_FALSE(window->InputBlocked());
  EXPECT_EQ(window->ShownPhase(), 2);
  // The second league has two opponents, 100 and 80, and the player joins them with 60 as the
  // third.
  ASSERT_EQ(window->ShownPlayers().size(), 3u);
  EXPECT_EQ(window->ShownPlayers()[2].Score, 60);  // below 100 and 80
  EXPECT_TRUE(window->ShownPlayers()[2].IsMySelf);

  auto* left = window->GetLeagueCCbyPhaseID(1);
  auto* joined = window->GetLeagueCCbyPhaseID(2);
  auto* next = window->GetLeagueCCbyPhaseID(3);
  EXPECT_EQ(left->StateName(), "finish");
  EXPECT_FALSE(left->LockLookShown());
  // Its ranking rows are gone. Code that walks the children from index 1 simply finds nothing
  // here.
  EXPECT_EQ(left->transform()->ChildCount(), 1) << "the league left keeps only its header";
  EXPECT_EQ(Rows(joined), "100,80,*60");
  EXPECT_EQ(joined->StateName(), "open");
  EXPECT_FALSE(joined->LockLookShown());
  EXPECT_EQ(joined->transform()->Find("new_lp"), nullptr);
  EXPECT_EQ(window->playerTr->ChildCount(), 0) << "the flying row landed";
  EXPECT_EQ(next->StateName(), "open_unlock");
  // The progress bar has moved one league up and now counts towards the third league's unlock
  // score of 120.
  EXPECT_EQ(next->ProgressText(), "60/120");
  // The content lays the cells out again: the joined league sits above the one left.
  EXPECT_GT(joined->GetPositionY(), left->GetPositionY());
}

TEST_F(LeagueWindowsTest, APromotionTestsTheNewLeagueForItsRewardAndCanPromoteAgain) {
  // One score for two promotions: 130 beats 50 and then 100, reaches the 120 that unlocks the
  // third league and falls short of its 200.
  Record().Score = 130;  // above phases 1 and 2, at phase 3's unlock score, below its best
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  for (int phase : {1, 2}) {
    SCOPED_TRACE(phase);
    CommonGetRewardController* reward = nullptr;
    ASSERT_TRUE(StepUntil([&] {
      reward = UIManager::Instance()->GetUIWindow<CommonGetRewardController>();
      // The phase is part of the condition so that the second round cannot be satisfied by the
      // first league's reward window still being around.
      return reward && League().CurrentPhaseID() == phase;
    }));
    EXPECT_TRUE(League().HasGotReward(phase));
    // The check comes two frames after the reward appears, not on the very frame in which it was
    // found.
    Step(2, 1.0 / 30);
    EXPECT_FALSE(window->InputBlocked()) << "the reward window takes the taps";
    reward->view.Button->onClick.Invoke();
    Step();
  }
  ASSERT_TRUE(StepUntil([&] { return League().CurrentPhaseID() == 3 && window->SequenceDone(); }));
  EXPECT_FALSE(League().HasGotReward(3));
  EXPECT_EQ(Rows(window->GetLeagueCCbyPhaseID(3)), "200,150,*130");
  EXPECT_EQ(window->GetLeagueCCbyPhaseID(1)->StateName(), "finish");
  EXPECT_EQ(window->GetLeagueCCbyPhaseID(2)->StateName(), "finish");
  // This event marks the end of the whole ladder. It stays at 0 since the third league has been
  // joined but not won.
  EXPECT_EQ(OpsEvents(83), 0);
  EXPECT_FALSE(window->InputBlocked());
}

TEST_F(LeagueWindowsTest, BeatingTheTopOfTheLastLeaguePaysItAndEndsTheLadder) {
  // Puts the record into the third league as if the first two had been won and paid. Both marks
  // are needed, or the opening sequence would have rewards or promotions of the lower leagues to
  // deal with.
  for (int phase : {1, 2}) {
    League().SetGotPhaseReward(phase);
    League().SetFinishedPhase(phase);
  }
  League().SetMinePhaseID(3);
  // The league's opponents have to exist before the window opens, since the rows are built from
  // them.
  League().CreatePhasePlayers(3);
  Record().LastScore = 190;
  Record().Score = 250;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  auto* last = window->GetLeagueCCbyPhaseID(3);
  EXPECT_EQ(window->GetLeagueCCbyPhaseID(1)->StateName(), "finish");
  EXPECT_EQ(last->StateName(), "open");
  // The old score of 190 places the player between 200 and 150 before anything moves.
  EXPECT_EQ(Rows(last), "200,*190,150");
  CommonGetRewardController* reward = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (reward = UIManager::Instance()->GetUIWindow<CommonGetRewardController>()); }));
  EXPECT_TRUE(League().HasGotReward(3));
  EXPECT_EQ(OpsEvents(83), 1) << "all leagues done";
  // The row is already on top when the reward appears: the flight comes first, then the payment.
  EXPECT_EQ(Rows(last), "*250,200,150");
  reward->view.Button->onClick.Invoke();
  ASSERT_TRUE(StepUntil([&] { return window->SequenceDone(); }));
  Step(30, 1.0 / 30);
  // There is no fourth league, so the sequence ends in place after the reward instead of
  // promoting.
  EXPECT_EQ(League().CurrentPhaseID(), 3);
  EXPECT_FALSE(window->InputBlocked());
  EXPECT_EQ(Rows(last), "*250,200,150");
  EXPECT_EQ(last->StateName(), "normal") << "its reward box closed";
}

TEST_F(LeagueWindowsTest, ReachingTheNextLeaguesScoreBelowTheTopPromotesWithoutAReward) {
  Json tables = Tables();
  // Unlocking the second league at 40 separates two conditions that normally come together: 45 is
  // enough to move up but does not beat the first league's 50. Promotion must depend on the first
  // alone, and the reward on the second.
  tables["listconfig"][1]["Schedule"] = 40;
  LeaderBoardConfigManager::Instance()->InitFromJson(tables);
  Record().LastScore = 25;
  Record().Score = 45;  // below phase 1's 50
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  bool rewardShown = false;
  ASSERT_TRUE(StepUntil([&] {
    // Collected over all frames, because a reward window that opened and closed in between would
    // not be seen at the end.
    rewardShown |= UIManager::Instance()->GetUIWindow<CommonGetRewardController>() != nullptr;
    return League().CurrentPhaseID() == 2 && window->SequenceDone();
  }));
  EXPECT_FALSE(rewardShown);
  // The league counts as finished without its reward being marked as paid; these are two separate
  // records.
  EXPECT_FALSE(League().HasGotReward(1));
  EXPECT_TRUE(League().IsFinishedLeauge(1));
  EXPECT_EQ(Rows(window->GetLeagueCCbyPhaseID(2)), "100,80,*45");
  EXPECT_EQ(window->GetLeagueCCbyPhaseID(1)->transform()->ChildCount(), 1);
  EXPECT_FALSE(window->InputBlocked());
}

TEST_F(LeagueWindowsTest, ALeagueThatUnlocksAtZeroShowsAFullBar) {
  Json tables = Tables();
  tables["listconfig"][1]["Schedule"] = 0;
  // The changed table has to be loaded before the window opens, as the cells take their unlock
  // scores from it.
  LeaderBoardConfigManager::Instance()->InitFromJson(tables);
  Record().LastScore = 25;
  Record().Score = 25;
  auto* window = OpenMain();
  ASSERT_NE(window, nullptr);
  auto* second = window->GetLeagueCCbyPhaseID(2);
  EXPECT_EQ(second->ProgressText(), "25/0");
  // 25 out of 0 cannot be divided; the bar has to be full, not infinite or empty.
  EXPECT_FLOAT_EQ(second->ProgressValue(), 1.f);
}

TEST_F(LeagueWindowsTest, TheEmptyRowOpensAndClosesOverItsClip) {
  engine::GameObject* go = engine::Resources::InstantiateLayout(LeagueWindowPaths::kEmptyPlayerCell);
  ASSERT_NE(go, nullptr);
  auto* empty = go->AddComponent<UILeaderboardPlayerEmptyCellController>();
  // A full row is 72 high. Opening gives 72 times the rate and closing gives the rest, so 0.25
  // makes 18 and 54. Rates below 0 or above 1 are held at the ends, as the first and last case
  // show.
  const struct {
    float rate, opened, closed;
  } cases[] = {{-0.5f, 0, 72}, {0, 0, 72}, {0.25f, 18, 54}, {1, 72, 0}, {3, 72, 0}};
  for (const auto& c : cases) {
    empty->ScaleToRealSize(c.rate);
    EXPECT_FLOAT_EQ(empty->Height(), c.opened) << c.rate;
    empty->ScaleToNoneSize(c.rate);
    EXPECT_FLOAT_EQ(empty->Height(), c.closed) << c.rate;
  }
  empty->ScaleToNoneSizeEnd();
  EXPECT_FLOAT_EQ(empty->Height(), 0);
  // Without a rate the row plays its clip over the following frames instead of taking a height at
  // once.
  empty->ScaleToRealSize();
  Step(9, 1.0 / 30);  // half of the 0.6 s clip
  // Halfway through, the height need only be well away from both ends; the bounds lie evenly
  // around 36 and leave room for the clip's curve.
  EXPECT_GT(empty->Height(), 20);
  EXPECT_LT(empty->Height(), 52);
  // An exact comparison is meant here: the clip must finish on the full height and not just close
  // to it.
  ASSERT_TRUE(StepUntil([&] { return empty->Height() == 72; }, 30));
  empty->ScaleToNoneSize();
  ASSERT_TRUE(StepUntil([&] { return empty->Height() == 0; }, 30));
  empty->Hide();
  EXPECT_FLOAT_EQ(empty->Height(), 0);
}

TEST_F(LeagueWindowsTest, ATasksGoButtonReportsTheTaskAndLeavesTheWindowOpen) {
  Record().LastShowNoticeTime = kNow;
  LeadBoardGameController::OpenMainWindow(false);
  auto* window = UIManager::Instance()->GetUIWindow<UILeaderboardMainController>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(StepUntil([&] { return window->SequenceDone(); }));
  ASSERT_NE(TaskOf(11), nullptr);  // a coin task: its go button leads to a level
  engine::GameObject* go =
      window->gameObject()->Find("Root/TaskGroup/ScrollView/Viewport/Content/task_11/Root/ButtonGroup/GoToButton");
  ASSERT_NE(go, nullptr);
  ASSERT_TRUE(go->ActiveSelf());
  // Compared as a difference, so events reported earlier in the test do not matter.
  const int before = OpsEvents(97);
  go->GetComponent<engine::Button>()->onClick.Invoke();  // outside the world map: no level entry to open
  Step();
  EXPECT_EQ(OpsEvents(97), before + 1);
  // The same pointer as before: the window was neither closed nor replaced by a new one.
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<UILeaderboardMainController>(), window);
}

TEST_F(LeagueWindowsTest, ACardPackTasksGoButtonClosesTheWindowAndOpensTheGallerysShopPanel) {
  Json tables = Tables();
  // Adds a first-day task of type 3, the lottery card kind, whose go button leads somewhere other
  // than a level.
  tables["task"].push_back(Task(14, 1, 3, 2, "ADD_LOTTERY"));
  LeaderBoardConfigManager::Instance()->InitFromJson(tables);
  // The league was joined in SetUp with the former table, so the offer has to be refreshed before
  // the new row can turn up as a task.
  League().RefreshTask();
  Record().LastShowNoticeTime = kNow;
  LeadBoardGameController::OpenMainWindow(false);
  auto* window = UIManager::Instance()->GetUIWindow<UILeaderboardMainController>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(StepUntil([&] { return window->SequenceDone(); }));
  ASSERT_NE(TaskOf(14), nullptr);
  engine::GameObject* go =
      window->gameObject()->Find("Root/TaskGroup/ScrollView/Viewport/Content/task_14/Root/ButtonGroup/GoToButton");
  ASSERT_NE(go, nullptr);
  ASSERT_TRUE(go->ActiveSelf());
  go->GetComponent<engine::Button>()->onClick.Invoke();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(LeagueWindowPaths::kMain));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(GalleryFunctionsListPanelController::kPath));
}

TEST(LeagueScrollGeometryTest, RowsComeIntoViewWithTheTopMarginAndThePlayersRowLower) {
  // A 400-high view over 2000 of content, scrolled to 700.
  const LeagueScrollGeometry g{200, 2000, 700};
  EXPECT_TRUE(g.CheckPositionInRange(524));
  EXPECT_FALSE(g.CheckPositionInRange(523));  // inside the top margin
  EXPECT_TRUE(g.CheckPositionInRange(900));
  EXPECT_FALSE(g.CheckPositionInRange(901));
  const struct {
    float posY;
    bool player;
    bool moves;
    float target, scrollBy;
  } cases[] = {
      {1000, false, true, 976, 300},   // mid list: 24 above the row
      {1000, true, true, 940, 300},    // the player's row: 60 above it
      {150, false, true, 224, -476},   // near the top: the top end plus the margin
      {1900, true, true, 1800, 1100},  // near the bottom: the bottom end
  };
  for (const auto& c : cases) {
    float target = 0;
    EXPECT_EQ(g.ScrollTarget(c.posY, c.player, target), c.moves) << c.posY;
    EXPECT_FLOAT_EQ(target, c.target) << c.posY;
    // This function takes the position with its sign reversed, unlike ScrollTarget just above.
    EXPECT_FLOAT_EQ(g.CaluclateScrollPosition(-c.posY), c.scrollBy) << c.posY;
  }
  float target = 0;
  // When the list already stands beyond the end it would be sent to, 100 against 224 here and 1900
  // against 1800 below, no move is asked for.
  EXPECT_FALSE((LeagueScrollGeometry{200, 2000, 100}).ScrollTarget(150, false, target)) << "already above the top";
  EXPECT_FALSE((LeagueScrollGeometry{200, 2000, 1900}).ScrollTarget(1900, false, target)) << "already past the end";
}

TEST_F(LeagueWindowsTest, LobbyHooksShowTheNoticeThenTheButtonPicksThePromotion) {
  // True means that the check found something to show. On this first visit it is the notice, and
  // the help follows by itself some frames later.
  EXPECT_TRUE(LobbyFeatureChecks::Run("CheckLeaderBoard"));
  Step();
  EXPECT_NE(UIManager::Instance()->GetUIWindow<LeaderboardNoticeController>(), nullptr);
  ASSERT_TRUE(StepUntil([] { return UIManager::Instance()->GetUIWindow<LeaderboardHelpController>() != nullptr; }));
  EXPECT_FALSE(LeaderBoardModel::Instance()->CanAutoShowHelp());
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckLeaderBoard"));  // nothing new on the second visit
  // 60 is the second league's unlock score, so the promotion is now the notice to choose.
  Record().Score = 60;
  auto reward = std::make_shared<Config::RewardsConfig>();
  reward->Id = 302;
  reward->Type = 1;
  reward->Image = "icon";
  // The reward table is reduced to the one row the promotion's cell needs for its icon and text.
  GameConfigManager::Instance()->RewardsConfigs = Config::Rows<Config::RewardsConfig>{reward};
  League().OpenChosenNotice();
  auto* promotion = UIManager::Instance()->GetUIWindow<LeaderboardPromotionNoticeController>();
  ASSERT_NE(promotion, nullptr);
  EXPECT_EQ(promotion->view.Text1TextMesh->GetText(), "You reached the Silver League!");
  // The second league's champion reward (302 x3): one cell controller per line.
  ASSERT_EQ(promotion->RewardCells.size(), 1u);
  const auto& cell = *promotion->RewardCells[0];
  EXPECT_EQ(cell._rewardVO.m_RewardId, 302);
  EXPECT_EQ(cell._rewardVO.m_RewardAmount, 3);
  ASSERT_NE(cell._view.TextTextMesh.Get(), nullptr) << "the cell binds its layout";
  // The expected text comes from the same formatter the game uses, so the test checks the amount
  // passed and not the format.
  EXPECT_EQ(cell._view.TextTextMesh->GetText(), Config::RewardsConfig::ParseRewardNumText(reward.get(), 3));
  promotion->OnPlayClick();
  Step();
  EXPECT_NE(UIManager::Instance()->GetUIWindow<UILeaderboardMainController>(), nullptr);
}

using namespace Corvane;

// A host for routines the level-completed window would run.
class RoutineHost : public engine::Behaviour {};

// Adds nothing to the fixture; it groups the tests around the end of a level under a suite name of
// their own.
class LeagueLevelEndTest : public LeagueWindowsTest {};

TEST_F(LeagueLevelEndTest, TheTagCountsFromTheStoredRankToTheNewOneOverHalfASecond) {
  // The opponents are 50, 30 and 10. The tag starts from the stored score alone, so it reads 4
  // until the update adds the level's 50.
  Record().Score = 5;  // rank 4 of the first league; 55 tops it
  engine::GameObject* anchor = engine::GameObject::Create("Anchor");
  LeadBoardGameController::TryShowLeaderBoradTag(anchor, 50);
  auto* text = anchor->Find("leadboardTag/__NumberText")->GetComponent<engine::Text>();
  ASSERT_EQ(text->text(), "4");
  auto* host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
  bool done = false;
  // The lambda is a coroutine and captures nothing on purpose: the lambda object is gone after
  // this statement, while its parameters live on in the coroutine. The flag is passed by reference
  // and belongs to the test, which outlasts the wait.
  host->StartRoutine([](engine::GameObject* a, bool& d) -> engine::Routine {
    co_await LeadBoardGameController::TryUpdateLeaderBoardTag(a, 50);
    d = true;
  }(anchor, done));
  std::set<std::string> shown;
  double elapsed = 0;
  // The limit of two seconds keeps a routine that never ends from hanging the test.
  while (!done && elapsed < 2) {
    // Noted before each step, so the set also holds the rank shown at the start.
    shown.insert(text->text());
    Step(1, 1.0 / 60);
    elapsed += 1.0 / 60;
  }
  EXPECT_TRUE(done);
  EXPECT_GE(elapsed, 0.45) << "counted over half a second";
  EXPECT_EQ(text->text(), "1");
  EXPECT_TRUE(shown.count("3") || shown.count("2")) << "ranks in between are shown on the way";
}

TEST_F(LeagueLevelEndTest, TheBarMovesFromItsFirstFrameAndEndsAtTheRate) {
  Record().Score = 25;
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  auto* widget = LeaderboardFloatingObjectController::Open(group, 7, false);
  ASSERT_NE(widget, nullptr);
  engine::Slider* slider = widget->view.ProgressGroupSlider.Get();
  const float start = slider->Value();
  EXPECT_NEAR(start, 25.0f / 31, 1e-4);
  // 28 stays under the goal of 31, so the bar moves without a climb in rank and no callback is
  // needed.
  widget->UpdateProccess(3, {});  // 28/31
  Step(1, 1.0 / 30);
  Step(1, 1.0 / 30);
  const float early = slider->Value();
  EXPECT_GT(early, start) << "the bar moves at once";
  // The small distance kept from the end value makes sure that two frames have not already
  // finished the move.
  EXPECT_LT(early, 28.0f / 31 - 1e-3) << "and does not jump";
  Step(40, 1.0 / 30);
  EXPECT_NEAR(slider->Value(), 28.0f / 31, 1e-4);
}

TEST_F(LeagueLevelEndTest, SetImageShowsTheIconAtTheSpritesSizeAndHidesIt) {
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  auto* widget = LeaderboardFloatingObjectController::Open(group, 7, false);
  ASSERT_NE(widget, nullptr);
  engine::Image* icon = widget->imageIcon.Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->gameObject()->ActiveSelf()) << "hidden until asked";
  // Width and height differ, so an icon that took the wrong side for its width would be noticed.
  auto sprite = engine::Sprite::Flat("icon", {48, 32});
  widget->SetImage(true, sprite);
  EXPECT_TRUE(icon->gameObject()->ActiveSelf());
  EXPECT_EQ(icon->sprite(), sprite);
  EXPECT_EQ(icon->rectTransform()->sizeDelta.x, 48);
  widget->SetImage(false, nullptr);
  EXPECT_FALSE(icon->gameObject()->ActiveSelf());
}

TEST_F(LeagueLevelEndTest, TheWarningsButtonsCloseWithTheAnimationThenGoOnOrBack) {
  struct Case {
    const char* button;
    // The close button and the exit button both mean leaving; only the warning button goes back to
    // the level.
    int stayed, left;
  } cases[] = {{"Root/TopGroup/CloseButton", 0, 1}, {"Root/BottomGroup/ExitButton", 0, 1},
               {"Root/BottomGroup/WarningButton", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Activity type 1 marks a leaderboard level; the other types tried in this file get no league
    // widget.
    LevelCollection lc(1031, {}, {}, 0, static_cast<CorvaneKit::Storage::EActivityType>(1), false);
    lc.LevelResult = std::make_unique<LevelResult>(&lc);
    lc.LevelResult->ServeCustomerCount = 5;
    int stayed = 0, left = 0;
    ASSERT_TRUE(LeaderboardDiscontinueWarningController::Open([&] { ++stayed; }, [&] { ++left; }, &lc, "quit"));
    auto* warning = UIManager::Instance()->GetUIWindow<LeaderboardDiscontinueWarningController>();
    ASSERT_NE(warning, nullptr);
    // Gives the opening animation time to finish before the button is pressed.
    Step(30);
    warning->gameObject()->Find(c.button)->GetComponent<engine::Button>()->Press();
    // Pressed twice on purpose: the second press during the close animation must not call the
    // callback again, so the counts below have to be exactly 1 and 0.
    warning->gameObject()->Find(c.button)->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(stayed + left, 0) << "the close animation plays first";
    EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(LeagueLevelWidgets::kWarning));
    Step(30);
    EXPECT_EQ(stayed, c.stayed);
    EXPECT_EQ(left, c.left);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(LeagueLevelWidgets::kWarning));
  }
}

// Another event's warning, installed before the league, that would take any level.
class GreedyWarning final : public ILevelUiEvents {
 public:
  bool TryEventWarning(LevelCollection*, std::function<void()>, std::function<void()>, const std::string&) override {
    ++asked;
    return true;
  }
  // Staying at 0 is the proof of the order, since this handler would have taken the level had it
  // been asked.
  int asked = 0;
};

TEST_F(LeagueLevelEndTest, TheLeaguesWarningIsAskedBeforeEventsInstalledEarlier) {
  GreedyWarning other;
  LevelUiServices::AddEvents(&other);
  // Takes the handler off again however the test ends. It is declared after the handler and so
  // destroyed before it, which means that the services never hold a pointer to a dead object.
  struct Unhook {
    GreedyWarning* p;
    ~Unhook() { LevelUiServices::RemoveEvents(p); }
  } unhook{&other};
  // SetUp has installed the league once already, before the other handler. Installing it again
  // here makes it the later one, which is the order the test is about.
  InstallLeague();  // as the boot does, after the rushes
  LevelCollection lc(1031, {}, {}, 0, static_cast<CorvaneKit::Storage::EActivityType>(1), false);
  lc.LevelResult = std::make_unique<LevelResult>(&lc);
  lc.LevelResult->ServeCustomerCount = 5;
  EXPECT_TRUE(LevelUiServices::Events().TryEventWarning(&lc, {}, {}, "fail"));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(LeagueLevelWidgets::kWarning));
  EXPECT_EQ(other.asked, 0);
}

// The widget opens only on the completed window of a leaderboard level; the
// window's chain goes on a second after it opened.
TEST_F(LeagueLevelEndTest, OnlyALeaderboardLevelsCompletedWindowShowsTheWidgetAndTheChainWaitsASecond) {
  struct Case {
    bool complete;
    int activityType;
    bool widget;
  } cases[] = {{false, 1, false}, {true, 1, true}, {true, 0, false}, {true, 13, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.complete) + " type " + std::to_string(c.activityType));
    LevelCollection lc(1031, {}, {}, 0, static_cast<CorvaneKit::Storage::EActivityType>(c.activityType), false);
    engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
    bool done = false;
    testsupport::RunLevelWindowPendants(group, 1031, c.complete, 10, [&] { done = true; }, &lc);
    EXPECT_EQ(group->GetComponentInChildren<LeaderboardFloatingObjectController>() != nullptr, c.widget);
    // Without a widget the chain is through at once. With one it is still waiting, both here and
    // after 0.9 seconds, and is released by 1.1.
    EXPECT_EQ(done, !c.widget);
    Step(27, 1.0 / 30);  // 0.9 s
    EXPECT_EQ(done, !c.widget) << "the widget holds the chain for a second";
    Step(6, 1.0 / 30);
    EXPECT_TRUE(done);
    // The group is destroyed and a frame run, so no widget is left over for the next case.
    engine::Destroy(group);
    Step(1);
  }
}

// A second after the widget shows, the served customers fly from the
// window's points cell to it, and the bar rises by them once they land.
TEST_F(LeagueLevelEndTest, TheServedCustomersFlyFromThePointsCellASecondAfterTheWidgetAndRaiseTheBar) {
  Record().Score = 25;
  LevelCollection lc(1031, {}, {}, 0, static_cast<CorvaneKit::Storage::EActivityType>(1), false);
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  engine::GameObject* cell = engine::GameObject::Create("ActivityCoinCell");
  // An easily recognised place, checked further down as the point where the flight starts.
  cell->transform()->SetPosition({-120, 40, 0});
  engine::GameObject* tagPoint = engine::GameObject::Create("TagPoint");
  // The 3 given here is the number the bar rises by in the end, from 25 to 28 of 31; the 10 given
  // to the pendant run below does not enter into it.
  LevelCompletedServices::Events().ShowLeaderBoardTag(tagPoint, 3);
  bool done = false;
  testsupport::RunLevelWindowPendants(group, 1031, true, 10, [&] { done = true; }, &lc, cell);
  auto* widget = group->GetComponentInChildren<LeaderboardFloatingObjectController>();
  ASSERT_NE(widget, nullptr);
  engine::Slider* slider = widget->view.ProgressGroupSlider.Get();
  ASSERT_NE(slider, nullptr);
  const float start = slider->Value();
  Step(27, 1.0 / 30);
  // 27 frames are 0.9 seconds, just short of the delay; the six that follow take it to 1.1.
  EXPECT_EQ(engine::FindObjectOfType<ui::EffectFlyProp>(), nullptr) << "nothing flies in the first second";
  Step(6, 1.0 / 30);
  auto* prop = engine::FindObjectOfType<ui::EffectFlyProp>();
  ASSERT_NE(prop, nullptr);
  EXPECT_NEAR(prop->SrcPos.x, -120, 1);
  EXPECT_NEAR(prop->SrcPos.y, 40, 1);
  EXPECT_FLOAT_EQ(prop->TimeTotal, 0.66f);
  EXPECT_FLOAT_EQ(slider->Value(), start) << "the bar waits for the landing";
  // Two seconds cover the rest of the 0.66 second flight and the bar's own movement after it.
  Step(60, 1.0 / 30);
  EXPECT_TRUE(done);
  EXPECT_NEAR(slider->Value(), 28.0f / 31, 1e-4) << "raised by the three served customers";
  engine::Destroy(group);
  engine::Destroy(cell);
  engine::Destroy(tagPoint);
}

// A window the pendants hang under; nothing of its own.
class PendantHostWindow : public UIWindow {
 public:
  // Left empty because this window has no layout to bind.
  void PrivateAwake() override {}
};

// Once the icons land, the bar rises only while the window holding the
// pendants is still enabled and shown.
TEST_F(LeagueLevelEndTest, TheBarRisesOnlyWhileTheHostingWindowIsStillEnabledAndShown) {
  struct Case {
    const char* name;
    bool windowEnabled;
    bool rises;
  } cases[] = {{"window enabled", true, true}, {"window disabled", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record().Score = 25;
    LevelCollection lc(1031, {}, {}, 0, static_cast<CorvaneKit::Storage::EActivityType>(1), false);
    engine::GameObject* windowObject = engine::GameObject::Create("LevelCompletedUI");
    auto* window = windowObject->AddComponent<PendantHostWindow>();
    engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
    // The group has to hang under the window, since it is the state of the window above the
    // pendants that decides whether the bar moves.
    group->transform()->SetParent(windowObject->transform(), false);
    engine::GameObject* tagPoint = engine::GameObject::Create("TagPoint");
    LevelCompletedServices::Events().ShowLeaderBoardTag(tagPoint, 3);
    testsupport::RunLevelWindowPendants(group, 1031, true, 10, [] {}, &lc);
    auto* widget = group->GetComponentInChildren<LeaderboardFloatingObjectController>();
    ASSERT_NE(widget, nullptr);
    engine::Slider* slider = widget->view.ProgressGroupSlider.Get();
    ASSERT_NE(slider, nullptr);
    const float start = slider->Value();
    // 33 frames are 1.1 seconds, so the delay of a second is over and the flight has begun but not
    // ended.
    Step(33, 1.0 / 30);  // the icons take off
    ASSERT_NE(engine::FindObjectOfType<ui::EffectFlyProp>(), nullptr);
    // Changed while the icons are in the air. A window that was enabled at the start is not
    // enough; its state counts at the landing.
    window->SetEnabled(c.windowEnabled);
    Step(60, 1.0 / 30);
    if (c.rises) {
      EXPECT_NEAR(slider->Value(), 28.0f / 31, 1e-4);
    } else {
      // The icons have landed by now, yet the bar keeps its starting value exactly.
      EXPECT_FLOAT_EQ(slider->Value(), start);
    }
    // The group is a child of the window and goes with it; the tag's anchor stands alone and needs
    // its own call.
    engine::Destroy(windowObject);
    engine::Destroy(tagPoint);
    Step(1);
  }
}

}  // namespace
}  // namespace leaguetest
