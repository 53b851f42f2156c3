// The magic box sale: won levels add stars, thresholds 3/8/15 raise the level
// up to the last; the automatic opening by day or by level; buying grants the
// package of the level reached once and ends the event; an undeliverable
// purchase is kept. And its window and the level-completed pendant.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "OfferEventFixture.h"
#include "activity/offerevents/MagicBoxWindows.h"
#include "analytics/RMBI.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelWindowPendantRun.h"
#include "support/game/QueuedAnalytics.h"

namespace magic_box_test {
using namespace offereventtest;

namespace {

using Corvane::MagicalSaleFloatingObjectController;
using Corvane::MagicalSaleMainUIController;
using Corvane::MagicBoxActivityModel;
using Corvane::PayerFigures;
using State = MagicBoxActivityModel::ActivityState;

// Follows a magic box from the first won level to its purchase. Winning levels adds stars to the
// instance's record, stars raise the level, and the level decides which package a delivery grants.
// The main window and the pendant read that record and animate from the old state to the new one,
// so many checks depend on how many frames have passed. The fixture replaces the payer figures and
// the device clock, which decide the user group and with it the offer an instance sells. Model()
// and Configs() are shared by the tests, hence the resets at tear-down.
MagicBoxActivityModel* Model() { return MagicBoxActivityModel::Instance(); }

// The box's skins are the shipped figure's: small, middle, big by level.
Json Level(const std::string& id, int package, int upgrade, Json rewards, Json counts, int discount) {
  // The last character of the id picks the skin: "6-1" gives 1 and so "middle". An id must end in
  // a digit, and levels beyond 2 would start again at "small".
  static const char* const kSkins[] = {"small", "middle", "big"};
  const std::string skin = kSkins[(id.back() - '0') % 3];
  return Json{{"Id", id},           {"PackageId", package}, {"RewardIdList", rewards}, {"RewardCountList", counts},
              {"Discount", discount}, {"Upgrade", upgrade}, {"SpineSkin", skin}, {"Bg3", "box_" + id}};
}

// Just the lower bound of the amount paid and the offer vary. The other ranges are wide enough not
// to affect the choice of group.
Json Group(int id, const std::string& paidMin, int offer) {
  return Json{{"Id", id},
              {"PaymentAmountMin", paidMin},
              {"PaymentAmountMax", "100000"},
              {"LastPaymentTimeMin", "-1"},
              {"LastPaymentTimeMax", "100000"},
              {"AvgPaymentMin", "-1"},
              {"AvgPaymentMax", "100000"},
              {"PiggyListId", offer}};
}

// Offer 5 (shop row 2201) for payers above $0, offer 6 for everyone else;
// offer 6's package has the thresholds 3, 8, 15. Reward 101 is the diamonds.
Json Config() {
  // Upgrade is the number of stars at which a level is complete: 3 leads from 6-0 to 6-1 and 8 to
  // 6-2, while 15 on the last row has no level to lead to. Group 1 begins above 0, so a player who
  // has paid nothing falls through to group 2 and offer 6. Row 6-2 lists reward 101 twice on
  // purpose, for the bottom cells of the window.
  return Json{
      {"activityconfig",
       {{{"Id", 5}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"ShopItemId", 2299}, {"CurPrice", "$9.99"}},
        {{"Id", 6}, {"ShopItemId", 2201}, {"CurPrice", "$4.99"}}}},
      {"usergroup", {Group(1, "0", 5), Group(2, "-1", 6)}},
      {"packagelist",
       {Level("5-0", 5, 3, {101}, {10}, 10), Level("6-0", 6, 3, {101, 2}, {100, 500}, 20),
        Level("6-1", 6, 8, {2, 101, 3}, {800, 250, 2}, 40),
        Level("6-2", 6, 15, {101, 2, 3, 101}, {600, 2000, 5, 50}, 60)}}};
}

class MagicBoxTest : public OfferEventTest {
 protected:
  void SetUp() override {
    OfferEventTest::SetUp();
    // Empty figures stand for a player who has never paid. Both hooks are set before a test starts
    // its box, because the offer is chosen from them when the instance starts.
    MagicBoxActivityModel::Configs().payer.figures = [] { return PayerFigures{}; };
    MagicBoxActivityModel::Configs().payer.deviceNowMs = [] { return static_cast<int64_t>(kNow); };
  }
  void TearDown() override {
    // The hooks sit in the shared configs, so they are put back to their defaults or the next user
    // of the model would still see this test's payer.
    MagicBoxActivityModel::Configs().payer = {};
    OfferEventTest::TearDown();
  }
  static void StartBox(const std::string& id = "box-1", uint64_t end = kNow + 7 * kDay) {
    Start("48", id, Config(), end);
    // An ASSERT in a helper leaves only the helper. The calling test goes on, but is marked as
    // failed.
    ASSERT_TRUE(Model()->IsActivityOpened());
  }
  // Fetched on each call, so after another Start it is the record of the new instance.
  static std::shared_ptr<MagicBoxActivityModel::Record> Record() { return Model()->GetStorageActivityData(); }
  static void Win(int n) {
    for (int i = 0; i < n; ++i) FinishLevel(true);
  }
  // The level-up reports so far: row id "/" stars.
  static std::vector<std::string> Progress() {
    // Builds the whole list from the queued events each time and keeps their order, so the
    // expected lists grow from step to step.
    std::vector<std::string> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() &&
          m.ops_event().event_action() == RMBI::BiEventRM9::OPS_EVENT_ACTION__UPGRADE_BUNDLE_PROGRESS)
        out.push_back(m.ops_event().data1() + "/" + m.ops_event().data2());
    return out;
  }
};

TEST_F(MagicBoxTest, WinsAddStarsAndThresholdsRaiseTheLevelUpToTheLast) {
  StartBox();
  ASSERT_EQ(Record()->CurrentPackageID(), 6) << "a player who never paid gets the negative-minimum group";
  // This local type hides the fixture's Step function inside the test, so frames cannot be run by
  // that name here.
  struct Step {
    int wins, level, stars;
    std::vector<std::string> progress;
  };
  // The wins are added to those of the row before; the stars are the running total. The report
  // names the row reached, so 3 stars give "6-1/3". Between 8 and 15 nothing is reported; the last
  // two wins pass through 15 and 16 and report each, though the level stays at 2.
  const Step steps[] = {
      {2, 0, 2, {}},
      {1, 1, 3, {"6-1/3"}},
      {5, 2, 8, {"6-1/3", "6-2/8"}},
      {6, 2, 14, {"6-1/3", "6-2/8"}},
      {2, 2, 16, {"6-1/3", "6-2/8", "6-2/15", "6-2/16"}},
  };
  for (const Step& s : steps) {
    Win(s.wins);
    EXPECT_EQ(Record()->CurrentLevel(), s.level) << Record()->CurrentStarts();
    EXPECT_EQ(Record()->CurrentStarts(), s.stars);
    EXPECT_EQ(Progress(), s.progress);
  }
  // Run at the end, with 16 stars on record, so that a star wrongly added or taken away would
  // show.
  FinishLevel(false);
  EXPECT_EQ(Record()->CurrentStarts(), 16) << "a lost level adds no star";
}

TEST_F(MagicBoxTest, TheMainWindowOpensOnTheFirstVisitOncePerDayAndAfterALevelUp) {
  StartBox();
  EXPECT_TRUE(Model()->CanShowMain());
  ASSERT_TRUE(Model()->TryAutoOpen());
  auto* window = Corvane::UIManager::Instance()->GetUIWindow<MagicalSaleMainUIController>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->m_WindowType, Corvane::UIWindowType::PopupTip);
  window->OnClose();
  Step();
  EXPECT_FALSE(Model()->CanShowMain()) << "later the same day";
  // Three stars bring level 1, while the window last showed level 0. That difference allows a
  // second opening on the same day.
  Win(3);
  EXPECT_TRUE(Model()->CanShowMain()) << "the box gained a level since the window showed it";
  ASSERT_TRUE(Model()->TryAutoOpen());
  // The opening alone is not enough: the record takes over the new level once the window has run,
  // and only then is the reason to open again gone.
  Step();
  EXPECT_EQ(Record()->LastShowLevel(), 1) << "the window presented the new level";
  EXPECT_FALSE(Model()->CanShowMain());
  At(kNow + kDay);
  EXPECT_TRUE(Model()->CanShowMain()) << "the next day";
}

TEST_F(MagicBoxTest, BuyingGrantsThePackageOfTheLevelReachedOnceAndEndsTheEvent) {
  // A short run of one hour, so that the test can later move the clock past the end.
  StartBox("box-1", kNow + kHour);
  Win(3);
  ASSERT_EQ(Record()->CurrentLevel(), 1);
  const int gems = Gems();
  Deliver(2201, "m1");
  // Row 6-1 holds 800 of reward 2, 250 of reward 101 and 2 of reward 3; only the 250 are gems.
  EXPECT_EQ(Gems() - gems, 250) << "level 1's package";
  EXPECT_TRUE(Record()->IsFinishAll());
  EXPECT_FALSE(Model()->IsActivityOpened());
  EXPECT_EQ(Model()->CurrentState(), State::None) << "not in the reward period yet";
  CloseRewardWindow();
  Deliver(2201, "m1");
  EXPECT_EQ(Gems() - gems, 250) << "a transaction is granted once";
  // Two more wins would make 5 stars. The record stays at 3 because the purchase has finished the
  // event.
  Win(2);
  EXPECT_EQ(Record()->CurrentStarts(), 3) << "no more stars once bought";
  // The reward state depends on the end time as well as the purchase: an hour after the end it
  // applies, while right after buying the state was None.
  At(kNow + 2 * kHour);
  EXPECT_EQ(Model()->CurrentState(), State::Reward);
}

TEST_F(MagicBoxTest, APurchaseWithoutAnOfferOrBundlesIsKeptForALaterDelivery) {
  StartBox();
  const int gems = Gems();
  // A copy of the row gets the new ids, so the shop table itself keeps its item 2201. No offer
  // sells item 2298, and that makes the delivery impossible.
  auto row = std::make_shared<Corvane::Config::ShopConfig>(*Shop(2201));
  row->Id = 2298;
  row->Product_Id = "test.magicbox.lost";
  // The model is called directly with the made-up row. False tells the caller that nothing was
  // granted; the purchase is then stored under product id, space and transaction id.
  EXPECT_FALSE(Model()->PopRewardUIWindow(*row, "lost-1"));
  EXPECT_TRUE(Cook()->UndeliveredPurchases.Contains("test.magicbox.lost lost-1"));
  EXPECT_EQ(Gems(), gems);
  // A purchase that could not be delivered must not finish the event, or the player could no
  // longer earn stars or buy the real offer.
  EXPECT_FALSE(Record()->IsFinishAll());
}

// An offer's shop row is the first row of the shop table with its item id;
// an item the table lacks has none.
TEST_F(MagicBoxTest, AnOfferFindsTheFirstShopRowOfItsItem) {
  StartBox();
  auto& configs = MagicBoxActivityModel::Configs();
  auto& game = *Corvane::GameConfigManager::Instance();
  // Same item id but another product id, added at the end of the table. The product id tells which
  // of the two rows the lookup returned.
  auto later = std::make_shared<Corvane::Config::ShopConfig>(*Shop(2201));
  later->Product_Id = "test.magicbox.later";
  game.ShopConfigs->push_back(later);
  const auto* sold = configs.GetActivityConfigByID(6);
  ASSERT_NE(sold, nullptr);
  auto row = sold->GetShopConfig();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Id(), 2201);
  EXPECT_EQ(row->Product_Id(), "com.corvane.cafe.magicbox1") << "the first row, not a later one";
  const auto* unsold = configs.GetActivityConfigByID(5);
  ASSERT_NE(unsold, nullptr);
  EXPECT_FALSE(unsold->GetShopConfig()) << "item 2299 is not in the shop table";
}

TEST_F(MagicBoxTest, TheGroupAndOfferOfAnInstanceStayAfterThePlayerPays) {
  StartBox();
  ASSERT_EQ(Record()->CurrentPackageID(), 6);
  // A payer of 5000 cents in a single payment a day ago. These figures now fit group 1, yet the
  // running instance stays with group 2, chosen at its start.
  MagicBoxActivityModel::Configs().payer.figures = [] { return PayerFigures{5000, static_cast<uint64_t>(kNow - kDay), 1}; };
  EXPECT_EQ(MagicBoxActivityModel::Configs().GetUserGroupConfig()->Id(), 2);
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto previous = engine::Debug::Handler();
  // Installed before the new instance starts, since that is when the group is chosen and the line
  // is logged. The handler is global, so the previous one is put back before the log is checked.
  engine::Debug::SetHandler(log);
  Start("48", "box-2", Config());
  EXPECT_EQ(Record()->CurrentPackageID(), 5) << "a new instance chooses again";
  engine::Debug::SetHandler(previous);
  // std::to_string writes six decimals, which gives 5000.000000 for the amount; the average is the
  // same, 5000 / 1. The time in the middle is kDay, from kNow back to the payment.
  EXPECT_TRUE(log->Contains("GetUserGroupConfig: 5000.000000 " + std::to_string(static_cast<double>(kDay)) +
                            " 5000.000000"))
      << "the choice logs the paid cents, the time since the last payment and the average";
}

// ---- window and pendant ----

std::string Text(engine::Component* root, const std::string& path) {
  engine::Transform* t = root->transform()->Find(path);
  auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : "<none>";
}

// Numbers such as "3/8" go through it like the keys do, so the expected text takes whatever form
// the manager gives them.
std::string L(const std::string& key) { return Corvane::LocalizationManager::Instance().GetLocalizedString(key); }

TEST_F(MagicBoxTest, TheWindowShowsTheOldLevelUntilTheUpgradeAnimationSwitchesIt) {
  StartBox();
  // The level is gained before the window has ever been opened, so the first opening already has
  // an upgrade to play.
  Win(3);
  auto* window = MagicalSaleMainUIController::Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ShownLevel(), 0) << "level 0's package first";
  const std::string box = "Root/MiddleGroup/leftGroup/__BoxGroup/MagicalSaleBox/__magicbox";
  auto* figure = window->transform()->Find(box)->gameObject()->GetComponent<engine::SkeletonFigure>();
  ASSERT_NE(figure, nullptr);
  // Read through a lambda because the track changes while frames run: idle, then open, then idle
  // again.
  auto boxAnimation = [&] { return figure->Tracks()->OnTrack(0)->Name(); };
  auto boxPicture = [&] { return window->transform()->Find(box)->gameObject()->GetComponent<engine::Image>()->SpriteName(); };
  EXPECT_EQ(boxPicture(), "magicbox_small");
  EXPECT_EQ(boxAnimation(), "idle");
  const std::string percent = "Root/MiddleGroup/RightGroup/PercentageBG/PercentageBG1/__PercentageText";
  EXPECT_EQ(Text(window, percent), L("20") + "%");
  // The bar is already ahead of the package: it shows the 3 stars against level 1's threshold of
  // 8, while the discount is still level 0's 20.
  EXPECT_EQ(Text(window, "Root/MiddleGroup/leftGroup/Slider/__BarText"), L("3/8"));
  Frames(10);  // the "upgrade" clip calls the switch halfway
  EXPECT_EQ(window->ShownLevel(), 1);
  EXPECT_EQ(boxPicture(), "magicbox_middle") << "the new level's skin";
  EXPECT_EQ(boxAnimation(), "open") << "the box opens once";
  // Long enough for the opening animation to run out, so that the return to idle can be seen.
  Frames(60);
  EXPECT_EQ(boxAnimation(), "idle") << "then idles";
  EXPECT_EQ(Text(window, percent), L("40") + "%");
  EXPECT_EQ(Text(window, "Root/MiddleGroup/RightGroup/Rewards/TopRewardCell1/__NumberText"), "x" + L("250"));
  // Row 6-1 has three rewards. Reward 101 goes to the top cell, which leaves two for the bottom.
  EXPECT_EQ(window->transform()->Find("Root/MiddleGroup/RightGroup/Rewards/__BottomGroup")->ChildCount(), 2)
      << "every reward but the diamonds has a bottom cell";
  window->OnClose();
  Step();

  // 3 + 5 = 8 stars reach level 2, the last. There is no next threshold to show, so the bar and
  // the explanation change to their texts for the top level.
  Win(5);
  window = MagicalSaleMainUIController::Open();
  Frames(10);
  EXPECT_EQ(Text(window, "Root/MiddleGroup/leftGroup/Slider/__BarText"), L("&key.UI_hourly_bonus_max_level"));
  EXPECT_EQ(Text(window, "Root/__ExplainText"), L("&key.UI_magicbox_desc_max"));
  // Row 6-2 lists 101, 2, 3 and 101 again. The first 101 fills the top cell and the other three
  // entries go below.
  EXPECT_EQ(window->transform()->Find("Root/MiddleGroup/RightGroup/Rewards/__BottomGroup")->ChildCount(), 3)
      << "a second diamonds entry is a bottom cell";

  Deliver(2201, "m1");
  CloseRewardWindow();
  Frames(12);
  EXPECT_EQ(Corvane::UIManager::Instance()->GetUIWindow<MagicalSaleMainUIController>(), nullptr)
      << "the window closes within a second of the purchase";
}

// The top cell shows reward 101 only: a row without it shows "x0" there and
// gives every reward, the diamonds of another row id included, a bottom cell.
TEST_F(MagicBoxTest, ARowWithoutReward101ShowsX0AtTheTopAndEveryRewardBelow) {
  Json config = Config();
  // Index 1 of the package list is row 6-0, the one a new box shows. Only the ids change; the
  // counts 100 and 500 stay.
  config["packagelist"][1]["RewardIdList"] = {1, 2};
  // Started directly, because StartBox uses the unchanged config.
  Start("48", "box-no-101", config, kNow + 7 * kDay);
  ASSERT_TRUE(Model()->IsActivityOpened());
  auto* window = MagicalSaleMainUIController::Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Text(window, "Root/MiddleGroup/RightGroup/Rewards/TopRewardCell1/__NumberText"), "x" + L("0"));
  // Neither reward is 101, so none is taken out for the top and both get a bottom cell.
  EXPECT_EQ(window->transform()->Find("Root/MiddleGroup/RightGroup/Rewards/__BottomGroup")->ChildCount(), 2);
  auto* number = window->transform()->Find("Root/MiddleGroup/RightGroup/Rewards/TopRewardCell1/__NumberText");
  EXPECT_NE(number->gameObject()->GetComponent<Corvane::LocalizeText>(), nullptr) << "a localized text";
}

// With a layout whose reward slots start hidden: the plain presentation
// leaves them so; a level-up shows the old row's slots at once, hiding the
// slots past its rewards, and the switch shows the new row's.
TEST_F(MagicBoxTest, ALevelUpShowsTheOldRowsRewardSlots) {
  auto layout = nlohmann::json::parse(
      *engine::Resources::ReadUncached("UI/Activities/MagicBox/MagicalSale"));
  // A std::function, since the lambda calls itself for the children. It goes through the whole
  // tree, so slots are hidden at whatever depth they lie.
  std::function<void(nlohmann::json&)> hideSlots = [&](nlohmann::json& node) {
    if (node.value("name", "").starts_with("Slot")) node["active"] = false;
    if (node.contains("children"))
      for (auto& child : node["children"]) hideSlots(child);
  };
  hideSlots(layout);
  // Written before the window is opened, so that the window is built from the changed layout.
  WriteResource("UI/Activities/MagicBox/MagicalSale", layout);
  StartBox();
  auto shown = [](MagicalSaleMainUIController* window) {
    std::vector<bool> out;
    engine::Transform* slots =
        window->transform()->Find("Root/MiddleGroup/leftGroup/__RewardGroup/MagicalSaleReward/__Reward");
    // If the path is missing the list stays empty, which differs from the five entries expected
    // and fails the check.
    for (int k = 0; slots && k < slots->ChildCount(); ++k) out.push_back(slots->GetChild(k)->gameObject()->ActiveSelf());
    return out;
  };
  // No star has been won yet, so there is no upgrade to play and the slots keep the hidden state
  // of the layout.
  auto* window = MagicalSaleMainUIController::Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(shown(window), std::vector<bool>(5, false)) << "the plain presentation keeps the layout's visibility";
  window->OnClose();
  Step();

  Win(3);
  window = MagicalSaleMainUIController::Open();
  ASSERT_EQ(window->ShownLevel(), 0);
  // Read before any frame has run: the slots of row 6-0 must be set while the window opens, not by
  // the animation.
  EXPECT_EQ(shown(window), (std::vector<bool>{true, true, false, false, false})) << "level 0's two rewards";
  Frames(10);
  ASSERT_EQ(window->ShownLevel(), 1);
  // Row 6-1 has three rewards, so the switch turns on the third slot as well.
  EXPECT_EQ(shown(window), (std::vector<bool>{true, true, true, false, false})) << "level 1's three rewards";
}

TEST_F(MagicBoxTest, ThePendantPreviewsTheStarFillsEmptiesAndShowsTheNextLevel) {
  StartBox();
  // Two stars of the three needed, so the star the pendant previews is the one that completes the
  // level.
  Win(2);
  engine::GameObject* group = engine::GameObject::Create("group");
  auto* pendant = MagicalSaleFloatingObjectController::Open(nullptr, group, 10);
  ASSERT_NE(pendant, nullptr);
  EXPECT_EQ(pendant->ProgressText(), L("2/3"));
  EXPECT_NEAR(pendant->ProgressSlider()->Value(), 2.f / 3, 1e-4);
  // Simulated seconds (frames of 1/120 s) until `done`, at most `cap`.
  auto until = [](const std::function<bool()>& done, double cap) {
    // Returns the time that passed, or about the cap when the condition was never met. Callers
    // must therefore check the result or the state afterwards, as a timeout does not fail by
    // itself.
    double t = 0;
    while (!done() && t < cap) {
      Step(1, 1.0 / 120);
      t += 1.0 / 120;
    }
    return t;
  };
  auto* slider = pendant->ProgressSlider();
  EXPECT_LT(until([&] { return pendant->ProgressText() == L("3/3"); }, 3), 1.0) << "the clip's moment at 0.4 s";
  bool full = false;
  // The flag remembers that the bar has been full, so the wait ends at the first empty bar after
  // that and not at one before it. The cap can also end the wait, hence the separate check of the
  // flag.
  until([&] { return (full = full || slider->Value() >= 1.f) && slider->Value() == 0.f; }, 3);
  EXPECT_TRUE(full) << "the bar filled";
  EXPECT_FLOAT_EQ(slider->Value(), 0.f) << "then emptied";
  EXPECT_EQ(pendant->ProgressText(), L("3/3"));
  // Measured from the moment the bar is empty. The limits of 1.1 and 1.4 leave room for frame
  // steps around the 1.2 s.
  const double wait = until([&] { return pendant->ProgressText() == L("3/8"); }, 3);
  EXPECT_GT(wait, 1.1) << "the next level shows 1.2 s after the fill";
  EXPECT_LT(wait, 1.4);
  // 3 stars against the next threshold of 8 make 0.375, which the bar approaches over several
  // frames.
  until([&] { return std::abs(slider->Value() - 3.f / 8) < 1e-4; }, 2);
  EXPECT_NEAR(slider->Value(), 3.f / 8, 1e-4);
  EXPECT_EQ(Record()->CurrentStarts(), 2) << "the pendant only previews";

  // At the top level only the icon and the time show.
  Win(6);
  auto* top = MagicalSaleFloatingObjectController::Open(nullptr, group, 10);
  ASSERT_NE(top, nullptr);
  EXPECT_FALSE(top->transform()->Find("Root/BtnImage/LevelProgress")->gameObject()->ActiveSelf());

  Deliver(2201, "m1");
  CloseRewardWindow();
  Frames(12);
  // The object is checked for being hidden, not destroyed, so the pointer is still used after the
  // event is over.
  EXPECT_FALSE(top->gameObject()->ActiveSelf()) << "the pendant hides once the event is over";
}

TEST_F(MagicBoxTest, ThePendantBindsAtItsParentsOriginAndNamesWhatItsLayoutLacks) {
  StartBox();
  // The shipped layout, moved by whoever placed it: the bind puts it back.
  engine::GameObject* group = engine::GameObject::Create("group");
  // Both coordinates must be zero after opening, wherever the layout itself places its root.
  auto* pendant = MagicalSaleFloatingObjectController::Open(nullptr, group, 10);
  ASSERT_NE(pendant, nullptr);
  const engine::Vector3 at = pendant->transform()->LocalPosition();
  EXPECT_EQ(at.x, 0.f);
  EXPECT_EQ(at.y, 0.f);
  // A bare object: every child is missing, each named in the log; no crash.
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  engine::GameObject* bare = engine::GameObject::Create("bare");
  // A place away from zero, so that the reset by the bind can be seen.
  bare->transform()->SetLocalPosition({40, 30, 0});
  auto* lacking = bare->AddComponent<MagicalSaleFloatingObjectController>();
  // Gives the component frames to run in with its children missing, so a use of a null child would
  // show up here.
  Step(2);
  // Restored before the checks, because a failed ASSERT returns at once and would leave the
  // capturing handler in place for later tests.
  engine::Debug::SetHandler(previous);
  ASSERT_NE(lacking, nullptr);
  EXPECT_EQ(bare->transform()->LocalPosition().x, 0.f) << "the root's place is reset";
  EXPECT_EQ(lacking->ProgressSlider(), nullptr);
  EXPECT_TRUE(log->Contains("lacks \"Root/BtnImage/LevelProgress/Slider\""));
  EXPECT_TRUE(log->Contains("lacks \"Root/BtnImage/Time/__TimerText\""));
}

TEST_F(MagicBoxTest, OnlyTheLevelCompletedWindowGetsThePendantWhileTheEventIsOpen) {
  // The completed window asks with the won level; the retry window with the
  // lost one, which earns no star and so gets no pendant.
  struct Case {
    bool boxOpen, levelComplete;
    int pendants;
  } cases[] = {{false, true, 0}, {true, false, 0}, {true, true, 1}};
  // The order of the cases matters: the box is started at the first case that needs it and stays
  // open, so the case without a box has to come first.
  for (const Case& c : cases) {
    if (c.boxOpen && !Model()->IsActivityOpened()) StartBox();
    // A new group for each case, so the child count is not mixed with pendants from the case
    // before.
    engine::GameObject* group = engine::GameObject::Create("group");
    int done = 0;
    testsupport::RunLevelWindowPendants(group, 1031, c.levelComplete, 20, [&] { ++done; });
    Step(2);
    // The callback must come exactly once in each case, also when no pendant is made, since
    // whoever waits for it would otherwise be stuck or go on twice.
    EXPECT_EQ(done, 1) << c.boxOpen << c.levelComplete;
    ASSERT_EQ(group->transform()->ChildCount(), c.pendants) << c.boxOpen << c.levelComplete;
    if (c.pendants) {
      EXPECT_NE(group->transform()->GetChild(0)->gameObject()->GetComponent<MagicalSaleFloatingObjectController>(),
                nullptr);
    }
  }
}

}  // namespace
}  // namespace magic_box_test
