// The link-tiles pop-ups and guides: the continue window's free revive for a
// new player and its paid revive (too few gems spends nothing), giving up
// into the chest's reward window whose close flies the rewards and resets the
// game, the tips' distinct chest rewards, the box that flies from the cleared
// board's centre with the box guide once, and the first-play guide through a
// pair.
#include <optional>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/link/LinkGameLogic.h"
#include "gallery/games/link/LinkGamePopups.h"
#include "gallery/games/link/LinkGameWindow.h"
#include "guide/GuideServices.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/UIManager.h"

namespace LinkGamePopupsTest_ns {
namespace {

using namespace gallerytest;
using State = LinkGameCellData::State;
using E = GuideStepEnum;
using Continue = GallerySameConnectionContinueUIController;
using Reward = GallerySameConnectionRewardController;

// Makes a level row from parallel lists of item ids, amounts and weights. With count 2, ids {2,
// 11} and amounts {50, 1}, the chest pays 50 of item 2 and 1 of item 11, since two draws without
// replacement take both entries.
std::shared_ptr<Config::LinkGameControlConfig> Level(int id, int side, int count, std::vector<int> ids,
                                                      std::vector<int> nums, std::vector<int> weights) {
  auto row = std::make_shared<Config::LinkGameControlConfig>();
  row->FromJson(Config::Json{{"Id", id},
                             {"SideLength", side},
                             {"ChestReawrdCount", count},
                             {"ChestReawrd", ids},
                             {"ChestReawrdNumber", nums},
                             {"ChestReawrdProbability", weights}});
  return row;
}

// Plays through the game window: a game is paid for in coins, tiles are tapped as cells and guides
// are answered through their touch mask. The tests differ mainly in which guide steps they save as
// finished before Play, because an unfinished step changes how the game runs.
class LinkGamePopupsTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    // A fixed resolution keeps the layout the same on each run, which the flight test needs when
    // it compares screen positions.
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GuideServices::Install();
    InstallGallery();
    InstallGalleryGames();
    UIRoot::Instance();
    // The lobby's counters the chest's rewards fly to.
    engine::GameObject* lobby = engine::GameObject::Create("Lobby");
    lobbyTargets.hasTopBar = true;
    // The loop runs over the addresses of the fields, so each listed counter gets its own new
    // transform under the lobby object.
    for (auto* target : {&lobbyTargets.CoinImage, &lobbyTargets.DiamondIcon, &lobbyTargets.TopEnergyUIObj,
                         &lobbyTargets.CakeIcon, &lobbyTargets.ShopButtonButton, &lobbyTargets.GalleryButtonTransform})
      *target = engine::GameObject::Create("Target", lobby)->transform();
    // The lambda captures the fixture and hands out a copy of lobbyTargets at each request, so it
    // must be unset before the fixture is destroyed.
    ui::EffectManager::SetLobbyTargetsSource([this]() -> std::optional<ui::LobbyFlyTargets> { return lobbyTargets; });
    shipped = Configs()->LinkGameControlConfigs;
    // Coins and a boost from level 1's chest; level 2 pays coins only.
    Configs()->LinkGameControlConfigs = {Level(1, 3, 2, {2, 11}, {50, 1}, {1, 1}), Level(2, 3, 1, {2}, {80}, {1}),
                                         Level(3, 5, 1, {2}, {90}, {1})};
    Step();
  }
  void TearDown() override {
    // Unset first, while lobbyTargets and the objects it points to still exist.
    ui::EffectManager::SetLobbyTargetsSource(nullptr);
    Configs()->LinkGameControlConfigs = shipped;
    GuideServices::Uninstall();
    GalleryFixture::TearDown();
  }
  // Filled in SetUp and read through the source set there; its transforms belong to objects in the
  // scene.
  ui::LobbyFlyTargets lobbyTargets;
  static WorldGuideManager& Wgm() { return *WorldGuideManager::Instance(); }
  // Saves a step as done so that its guide does not start. Call it before the moment that would
  // trigger the guide, in these tests before Play.
  static void Finish(E step) { Wgm().SaveStep(StepId(step)); }
  // Sets the balance to n, whatever it was, rather than adding n to it.
  static void Gems(int n) {
    DiamondModel::Instance()->SetDiamondNumber(
        n, GetWay::Free, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }
  // Reports a touch within the mask's opening straight to the guide manager, which stands for the
  // player tapping the guide's current target.
  static void TouchInside() { Wgm().OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {1, 1}); }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // False for a path that is not found as well as for an object hidden by itself or by a parent,
  // so a mistyped path reads as hidden.
  static bool Active(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t && t->gameObject()->ActiveInHierarchy();
  }
  static std::string TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Opens the game window and pays for a game.
  GallerySameConnectionUIController* Play() {
    auto* window = GallerySameConnectionUIController::Open();
    // ASSERT cannot be used in a function that returns a value, so a failed open returns null and
    // each caller asserts on the pointer.
    EXPECT_TRUE(window);
    if (!window) return nullptr;
    Step();
    // The balance is set just before buying so that the price is covered. Tests that check coins
    // later read the balance after this point, since the purchase has changed it.
    SetCoins(10000);
    window->OnBuyClick();
    return window;
  }
  static void ClearBoard(GallerySameConnectionUIController* window) {
    // Collects the indices before the first tap, as the last pair brings the next level's board in
    // place of this one.
    std::map<int, std::vector<int>> byKind;
    for (const auto& cell : window->LinkGameLogic()->Cells())
      if (cell.CellState == State::Init) byKind[cell.Data].push_back(cell.Index);
    for (const auto& [kind, cells] : byKind)
      for (std::size_t k = 0; k + 1 < cells.size(); k += 2) {
        // Goes through the cells' own click handler, so the window's part in a cleared pair, such
        // as the flying box, runs too.
        window->Cell(cells[k])->OnLinkClick();
        window->Cell(cells[k + 1])->OnLinkClick();
      }
  }
  // Runs the timer out.
  static void TimeOut(LinkGameLogic* logic) {
    // The rest of the timer is shorter than one frame at sixty a second (about 0.017 s), so the
    // first frame uses it up and the others let the window come up. The game must not be paused,
    // or the timer stands still.
    logic->Time = 0.01f;
    Step(3);
  }

  std::vector<std::shared_ptr<Config::LinkGameControlConfig>> shipped;
};

TEST_F(LinkGamePopupsTest, ANewPlayersFirstTimeOutRevivesFreeAndTheNextEndsTheGame) {
  // The revive guide is the one step left unfinished; that makes this a new player's game and the
  // revive free.
  Finish(E::E_LinkGameGuide);
  Finish(E::E_LinkGameGuideBox);
  auto* window = Play();
  ASSERT_TRUE(window);
  LinkGameLogic* logic = window->LinkGameLogic();
  ASSERT_FALSE(logic->Pause);
  // Read before the time-out, to show later that the free revive left the gems alone.
  const int gems = DiamondModel::Instance()->DiamondNumber();
  TimeOut(logic);
  ASSERT_TRUE(Open(Continue::kPath));
  auto* popup = UIManager::Instance()->GetUIWindow<Continue>(Continue::kPath);
  ASSERT_TRUE(popup);
  engine::Transform* root = popup->transform();
  EXPECT_TRUE(Active(root, "Root/ButtonGroup/FreeButton"));
  EXPECT_FALSE(Active(root, "Root/ButtonGroup/BuyButton"));
  // Opening the window for a free revive already sets the count to its maximum, so nothing is left
  // for the next time-out.
  EXPECT_EQ(logic->ReviveTimes, Configs()->LinkGameReviveTimes()) << "the free revive is the game's last";

  // The revive guide points at the free button; its tap revives without payment.
  Step(3);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentTarget()->gameObject()->Name(), "FreeButton");
  TouchInside();
  EXPECT_TRUE(Wgm().IsFinished(E::E_LinkGameGuideRevive));
  Step();
  EXPECT_FALSE(Open(Continue::kPath));
  EXPECT_FALSE(logic->Pause);
  // The timer runs again after the revive, so a tolerance of about three frames is allowed.
  EXPECT_NEAR(logic->Time, Configs()->LinkGameReviveTime() + 0.1f, 0.05f);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems);

  // No revive is left: the next time-out ends the game in level 1, which draws nothing and resets.
  TimeOut(logic);
  EXPECT_FALSE(Open(Continue::kPath));
  EXPECT_FALSE(Open(Reward::kPath));
  EXPECT_EQ(logic->LinkGameId(), 1);
  EXPECT_TRUE(logic->Pause);
  // The buy button is back, so the game waits for a new payment.
  EXPECT_TRUE(Active(window->transform(), "Root/UnderGroup/BuyGroup/__BuyMoreButton"));
}

TEST_F(LinkGamePopupsTest, APaidReviveTakesExactlyItsPriceAndTooFewGemsSpendNothing) {
  Finish(E::E_LinkGameGuide);
  Finish(E::E_LinkGameGuideBox);
  // With the revive guide finished as well, the window offers the paid button.
  Finish(E::E_LinkGameGuideRevive);
  auto* window = Play();
  ASSERT_TRUE(window);
  LinkGameLogic* logic = window->LinkGameLogic();
  TimeOut(logic);
  auto* popup = UIManager::Instance()->GetUIWindow<Continue>(Continue::kPath);
  ASSERT_TRUE(popup);
  const int price = Configs()->LinkGameReviveDiamond();
  // A price of at least 1 keeps the price - 1 below from going negative.
  ASSERT_GE(price, 1);
  EXPECT_TRUE(Active(popup->transform(), "Root/ButtonGroup/BuyButton"));
  EXPECT_EQ(TextAt(popup->transform(), "Root/ButtonGroup/BuyButton/__PriceText"), std::to_string(price));

  // One gem short is the closest balance that must be refused: the window, the pause and the empty
  // timer all stay as they were.
  Gems(price - 1);
  popup->OnContinueClick();
  Step();
  EXPECT_TRUE(Open(Continue::kPath)) << "the store opens above it";
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), price - 1);
  EXPECT_TRUE(logic->Pause);
  EXPECT_EQ(logic->Time, 0.0f);

  // Exactly the price is enough and leaves 0. The popup pointer is still good because the refused
  // attempt kept the window open.
  Gems(price);
  popup->OnContinueClick();
  Step();
  EXPECT_FALSE(Open(Continue::kPath));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 0);
  EXPECT_FALSE(logic->Pause);
  // A paid revive counts as one, unlike the free one, which uses up all of them.
  EXPECT_EQ(logic->ReviveTimes, 1);
  EXPECT_NEAR(logic->Time, Configs()->LinkGameReviveTime() + 0.1f, 0.05f);
}

TEST_F(LinkGamePopupsTest, GivingUpShowsTheLastClearedChestAndItsCloseFliesTheRewardsAndResets) {
  Finish(E::E_LinkGameGuide);
  Finish(E::E_LinkGameGuideBox);
  Finish(E::E_LinkGameGuideRevive);
  auto* window = Play();
  ASSERT_TRUE(window);
  LinkGameLogic* logic = window->LinkGameLogic();
  ClearBoard(window);
  ASSERT_EQ(logic->LinkGameId(), 2);
  // A second covers both the flight of the box and the 0.55 s pause before level 2 runs.
  Step(60);
  ASSERT_FALSE(logic->Pause);
  // What the counters hear: a coin change that they animate, or the boost store's refresh.
  std::vector<std::string> counters;
  // Coin changes without DisEvent set are left out, so a silent balance change does not show up in
  // the list.
  EventDispatcher::Instance()->AddEventListener("COIN_CHANGED", [&counters](BaseEvent& e) {
    if (static_cast<CoinChangedEvent&>(e).DisEvent) counters.push_back(e.type);
  });
  EventDispatcher::Instance()->AddEventListener("REFRESH_BOOST_STORE",
                                                [&counters](BaseEvent& e) { counters.push_back(e.type); });
  // Taken after the purchase and before the chest, so the difference is the chest's coins alone.
  const int coins = CoinModel::Instance()->CoinNumber();

  TimeOut(logic);
  auto* popup = UIManager::Instance()->GetUIWindow<Continue>(Continue::kPath);
  ASSERT_TRUE(popup);
  // Closing instead of reviving is how the player gives up, and it ends the game in level 2 with
  // level 1 cleared.
  popup->OnCloseClick();
  Step();
  EXPECT_FALSE(Open(Continue::kPath));
  // Level 1's chest: both entries, granted before the window shows.
  auto* reward = UIManager::Instance()->GetUIWindow<Reward>(Reward::kPath);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->Rewards.size(), 2u);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + 50);
  ASSERT_TRUE(reward->ContentTransform);
  ASSERT_EQ(reward->ContentTransform->ChildCount(), 2);
  std::vector<std::string> amounts;
  for (int k = 0; k < 2; ++k) amounts.push_back(TextAt(reward->ContentTransform->GetChild(k), "CommonRewardCell/Text"));
  // The two entries may be drawn in either order, so the amounts are compared without order.
  EXPECT_THAT(amounts, ::testing::UnorderedElementsAre("50", "1"));
  EXPECT_EQ(TextAt(reward->transform(), "GiftGroup/BoxImage/__LevelText"), "1");
  EXPECT_EQ(logic->LinkGameId(), 2) << "the game resets when the window closes";
  Step(5);
  // The balance has grown by 50 already, but the counters must hear nothing until the rewards fly
  // to them.
  EXPECT_TRUE(counters.empty()) << "the grant raises no change events: " << ::testing::PrintToString(counters);

  reward->OnCloseClick();
  // Leaves time for the flights to land, since the events are expected from their arrival.
  Step(60);
  EXPECT_FALSE(Open(Reward::kPath));
  EXPECT_EQ(logic->LinkGameId(), 1);
  EXPECT_TRUE(Active(window->transform(), "Root/UnderGroup/BuyGroup/__BuyMoreButton"));
  // Each reward flies to its counter, which then follows.
  EXPECT_THAT(counters, ::testing::UnorderedElementsAre("COIN_CHANGED", "REFRESH_BOOST_STORE"));
}

TEST_F(LinkGamePopupsTest, TheTipsListEachChestRewardOnceWithoutZeroWeights) {
  // Duplicates are judged by id and amount together. Of the seven entries, (2, 50) comes three
  // times and (11, 1) twice, (21, 5) has weight 0, and (2, 60) stays beside (2, 50) because its
  // amount differs.
  Configs()->LinkGameControlConfigs = {Level(1, 3, 1, {2, 11, 2}, {50, 1, 60}, {1, 1, 1}),
                                       Level(2, 3, 1, {2, 21}, {50, 5}, {1, 0}), Level(3, 5, 1, {11, 2}, {1, 50}, {4, 3})};
  using Pair = std::pair<int, int>;
  // The pairs keep the order in which they first appear, level by level.
  EXPECT_EQ(GallerySameConnectionTipsUIController::ChestPairs(),
            (std::vector<Pair>{{2, 50}, {11, 1}, {2, 60}}));
  auto* tips = GallerySameConnectionTipsUIController::Open();
  ASSERT_TRUE(tips);
  engine::Transform* cells = tips->transform()->Find(GallerySameConnectionTipsUIController::kCells);
  ASSERT_TRUE(cells);
  ASSERT_EQ(cells->ChildCount(), 3);
  // The cells follow the same order, so the third one shows the pair (2, 60).
  EXPECT_EQ(TextAt(cells->GetChild(2), "__QuantityText"), "60");
}

TEST_F(LinkGamePopupsTest, TheBoxFliesFromTheClearedBoardsCentreAndItsGuideShowsOnce) {
  Finish(E::E_LinkGameGuide);
  // A fourth level is added so that clearing level 3 leads on to another board instead of ending
  // the game.
  Configs()->LinkGameControlConfigs.push_back(Level(4, 3, 1, {2}, {70}, {1}));
  auto* window = Play();
  ASSERT_TRUE(window);
  LinkGameLogic* logic = window->LinkGameLogic();
  engine::GameObject* chest = window->transform()->Find("Root/MiddelGroup/RewardGroup/BG/BoxImage")->gameObject();
  // Checks the flight that the last pair of the board on screen starts: from that board's centre to the chest.
  auto clearAndCheckFlight = [&](int centreIndex) {
    // Both positions are read before the board is cleared, because the last tap already brings the
    // next level, possibly with another side.
    const engine::Vector3 centre = window->Cell(centreIndex)->transform()->Position();
    const engine::Vector3 target = chest->transform()->Position();
    ClearBoard(window);
    auto* fly = UIManager::Instance()->GetUIWindow<FlyBoxController>(FlyBoxController::kPath);
    ASSERT_TRUE(fly);
    ASSERT_TRUE(Open(FlyBoxController::kPath));
    // Before its first frame the box sits on the cleared board's centre cell.
    const engine::Vector3 start = fly->transform()->Position();
    EXPECT_NEAR(start.x, centre.x, 0.5f);
    EXPECT_NEAR(start.y, centre.y, 0.5f);
    // It flies straight to the chest and closes there, about 0.35 s later.
    engine::Vector3 last = start;
    int frames = 0;
    // The limit of 60 frames turns a box that does not close into a failed check instead of an
    // endless loop.
    for (; frames < 60 && Open(FlyBoxController::kPath); ++frames) {
      // Read before each step, so after the loop it holds the position at the start of the frame
      // in which the window closed.
      last = fly->transform()->Position();
      Step();
    }
    EXPECT_FALSE(Open(FlyBoxController::kPath));
    // 0.35 s at sixty frames a second is 21 frames.
    EXPECT_NEAR(frames, 21, 2);
    // The last position seen can be one frame short of the chest, so the tolerance is one frame's
    // share of the distance plus one unit.
    const float perFrame = std::hypot(target.x - centre.x, target.y - centre.y) / 21.0f;
    EXPECT_NEAR(last.x, target.x, perFrame + 1.0f);
    EXPECT_NEAR(last.y, target.y, perFrame + 1.0f);
  };

  // Index 4 is the centre of a 3 x 3 board: (9 - 1) / 2.
  clearAndCheckFlight(4);
  ASSERT_EQ(logic->LinkGameId(), 2);
  ASSERT_TRUE(Wgm().IsRunning) << "the first landing shows the box guide";
  EXPECT_EQ(Wgm().CurrentTarget()->gameObject()->Name(), "BoxImage");
  // This is longer than the 0.55 s pause, so it is the guide that holds the game now, until the
  // touch below.
  Step(60);
  EXPECT_TRUE(logic->Pause) << "the level refresh does not resume under the guide";
  TouchInside();
  EXPECT_FALSE(logic->Pause);
  EXPECT_TRUE(Wgm().IsFinished(E::E_LinkGameGuideBox));

  // Level 2 (side 3) leads to level 3 (side 5): the box still leaves from the 3 x 3 board's centre.
  clearAndCheckFlight(4);
  ASSERT_EQ(logic->LinkGameId(), 3);
  EXPECT_FALSE(Wgm().IsRunning) << "the box guide shows once";
  // The flight has already taken about 21 frames, so 30 more bring the total to about 0.85 s, past
  // the pause.
  Step(30);
  EXPECT_FALSE(logic->Pause);
  ASSERT_EQ(logic->Dimension(), 5);
  // And from level 3 (side 5) back to a 3 x 3 board: from the 5 x 5 board's centre.
  clearAndCheckFlight(12);
  EXPECT_EQ(logic->LinkGameId(), 4);
  EXPECT_EQ(logic->Dimension(), 3);
}

TEST_F(LinkGamePopupsTest, TheFirstPlayGuideTapsThePairThroughTheNormalPath) {
  // The first-play step stays unfinished, so its guide starts once the game is paid for.
  Finish(E::E_LinkGameGuideBox);
  auto* window = Play();
  ASSERT_TRUE(window);
  LinkGameLogic* logic = window->LinkGameLogic();
  EXPECT_TRUE(logic->Pause) << "the guide holds the game after the payment";
  const int kind = logic->GetCellData(0).Data;
  int twin = -1;
  // On a 3 x 3 board each of the four kinds has one pair, so the first match is tile 0's only
  // twin. The box holds -1 and cannot match.
  for (const auto& cell : logic->Cells())
    if (cell.Index != 0 && cell.Data == kind) {
      twin = cell.Index;
      break;
    }
  ASSERT_GT(twin, 0);
  Step(10);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentTarget()->gameObject(), window->Cell(0)->gameObject());
  // The guide's touch selects tile 0 as a player's tap would, while the pause keeps the timer
  // still between the sub-steps.
  TouchInside();
  EXPECT_EQ(logic->LastTouchIndex, 0);
  EXPECT_TRUE(logic->Pause);
  Step(10);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentTarget()->gameObject(), window->Cell(twin)->gameObject());
  // The second touch completes the pair, so the tiles are linked although the game is still held.
  TouchInside();
  EXPECT_EQ(logic->GetCellData(0).CellState, State::Linked);
  EXPECT_EQ(logic->GetCellData(twin).CellState, State::Linked);
  EXPECT_FALSE(Wgm().IsFinished(E::E_LinkGameGuide)) << "only the last sub-step saves";
  Step(10);
  ASSERT_TRUE(Wgm().IsRunning);
  // The third sub-step asks for no tile; its touch saves the guide and lets the timer run.
  TouchInside();
  EXPECT_TRUE(Wgm().IsFinished(E::E_LinkGameGuide));
  EXPECT_FALSE(logic->Pause);
}

}  // namespace
}  // namespace LinkGamePopupsTest_ns
