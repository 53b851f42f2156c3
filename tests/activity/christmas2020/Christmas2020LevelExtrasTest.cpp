// The Christmas 2020 pieces around its levels that no flow of the event opens
// on its own, and the streak's value in the level analytics: the level record
// a won level sends carries the day's streak, a won event level counts once
// even when another event was live in it, the gift tip opens over a
// shield that closes it at a tap outside, the offer's bundle panel is the
// event's own with one purchase per tap, the warning-time tip tells of the
// sub-level, the curtain plays its own animator, and the layouts without a
// window hold every path of their bindings.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Christmas2020Fixture.h"
#include "activity/christmas2020/Christmas2020LevelExtras.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/christmas2020/Christmas2020Views.h"
#include "activity/level/ActivityUtils.h"
#include "analytics/GameBIManager.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/EventLevelEntry.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/MoreguestBundleConfig.h"
#include "level/ui/MoreguestBundleModel.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/widgets/UIBlockTarget.h"

namespace christmas2020extrastest {
namespace {

using namespace christmas2020test;

// Stands in for the level UI's store. Purchase just appends the shop item id, so a test can check
// both what was bought and how many times. OpenStore does nothing, the network is reported as
// present, and LocalizedPrice has no answer for any item.
class CountingStore final : public ILevelUiStore {
 public:
  void OpenStore(Tab, bool, const BIIAPExtra&, Position, int, BoostTypeEnum) override {}
  void Purchase(int shopItemId, const BIIAPExtra&) override { purchases.push_back(shopItemId); }
  std::optional<std::string> LocalizedPrice(int) override { return std::nullopt; }
  bool HasNetwork() override { return true; }
  std::vector<int> purchases;
};

// Holds the store and the current level for the tests below. Windows and services are given plain
// pointers to both, so TearDown has to detach or close those users before the members go.
class Christmas2020LevelExtrasTest : public Christmas2020Fixture {
 protected:
  void SetUp() override {
    Christmas2020Fixture::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    // Stands in for the text localizer: text starting with "&key" is looked up in the locale set
    // above, and other text is passed through unchanged.
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
    LevelUiServices::SetStore(&store);
  }
  void TearDown() override {
    // The bundle rows live in a singleton, so a row left here would put a bundle on sale in later
    // tests.
    MoreguestBundleConfigManager::Instance()->configs.clear();
    LevelUiServices::SetStore(nullptr);
    UIRoot::SetTextLocalizer(nullptr);
    // Windows are cleared before the level is released, because the tests open them with a pointer
    // to it. The base fixture is torn down last, after everything that was built on top of it.
    UIManager::Instance()->ClearAllWindows();
    level.reset();
    ActivityUtils::ResetForTests();
    Christmas2020Fixture::TearDown();
  }
  // Builds event level n under its mapped level id and keeps it in the fixture. A second call
  // destroys the earlier level, so references and windows from the previous call must no longer be
  // in use.
  LevelCollection& Level(int n) {
    level = std::make_unique<LevelCollection>(Christmas2020ActivityModel::MapLevelId(n), std::vector<BoostTypeEnum>{},
                                              std::vector<BoostTypeEnum>{}, n, M().ActivityType, false);
    // The result is built from the level's own pointer, so the level has to exist first. It is in
    // place before the reward setup and before any window receives the level.
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    ActivityUtils::InitActivityReward(level.get());
    return *level;
  }
  // Makes n the next level to play by recording the one before it as finished: ReachLevel(2)
  // stores 1 and ReachLevel(1) stores 0, the state with nothing finished.
  static void ReachLevel(int n) { Record().FinishedLevelId = n - 1; }
  // The streak value of the last level record sent, if any was.
  static std::optional<uint32_t> SentStreakValue() {
    // Each record with level info overwrites the previous value, so the last one in the queue
    // wins. The value stays empty if no such record was queued, which keeps "nothing sent" apart
    // from a streak of 0.
    std::optional<uint32_t> value;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_level_info()) value = m.level_info().win_streak_level();
    return value;
  }
  // Turns seconds into steps at 60 per second. The added half rounds to the nearest step, so a
  // product that lands just under a whole number doesn't lose one: 0.8 s gives 48 steps.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  static engine::GameObject* Instantiate(const std::string& layout) {
    engine::GameObject* go = engine::Resources::InstantiateLayout(layout);
    // EXPECT is used because a gtest ASSERT cannot return from a function that has a result. A
    // missing layout therefore still returns null, and callers check the pointer themselves.
    EXPECT_NE(go, nullptr) << layout;
    return go;
  }
  CountingStore store;
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Christmas2020LevelExtrasTest, AWonLevelSendsTheDaysStreakInItsLevelRecord) {
  // The win being completed counts toward the value sent, so on level 2 the expected number is one
  // above the wins before: 0 gives 1 and 4 gives 5. With 5 wins already booked the record carries
  // 99 instead of 6.
  const struct Case {
    int level, winsBefore;
    uint32_t sent;
  } cases[] = {{1, 0, 0}, {2, 0, 1}, {2, 4, 5}, {2, 5, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", wins " + std::to_string(c.winsBefore));
    GameBIManager::Instance()->EnterLevel(Christmas2020ActivityModel::MapLevelId(c.level), false);
    ReachLevel(c.level);
    Record().ConstantWins = c.winsBefore;
    LevelCollection& lc = Level(c.level);
    ASSERT_NE(Christmas2020LevelCompletedUIController::Open(&lc), nullptr);
    Step();
    // An empty optional differs from 0, so the level 1 case also fails if no level record was sent
    // at all.
    EXPECT_EQ(SentStreakValue(), c.sent) << "the streak is closed on level 1; 99 past a full day";
    // The completed window was opened with this pass's level, which the next call to Level
    // destroys, so it is closed and stepped away first.
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
  // A broken streak writes 0 into the record of the level that broke it.
  ReachLevel(2);
  Record().ConstantWins = 3;
  // The record is given a 3 beforehand, so the 0 checked below must have been written by
  // ClearConstantWins and cannot be a leftover default.
  GameBIManager::Instance()->LevelInfo.set_win_streak_level(3);
  M().ClearConstantWins(true);
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.win_streak_level(), 0u);
}

TEST_F(Christmas2020LevelExtrasTest, TheLevelRecordNamesTheEventsEntriesOfTheEventLevel) {
  // Event level 2 entered twice (built, then retried); level 3 once.
  for (int n : {2, 2, 3}) EventLevelEntry::Entered(Christmas2020ActivityModel::kTypeNumber, n);
  GameBIManager::Instance()->EnterLevel(Christmas2020ActivityModel::MapLevelId(2), false);
  ReachLevel(2);
  LevelCollection& lc = Level(2);
  ASSERT_NE(Christmas2020LevelCompletedUIController::Open(&lc), nullptr);
  Step();
  std::optional<uint32_t> sent;
  for (const auto& m : testsupport::QueuedRm9Events())
    if (m.has_level_info()) sent = m.level_info().enter_time();
  EXPECT_EQ(sent, 2u);
}

TEST_F(Christmas2020LevelExtrasTest, AWinOfTheEventsLevelCountsOnceEvenWhenAnotherEventWasLiveInIt) {
  const std::string name = Christmas2020ActivityModel::kTypeName;
  for (const bool otherEventLive : {false, true}) {
    SCOPED_TRACE(otherEventLive ? "another event took the level" : "the event was live");
    // Both passes win level 1, so the progress made by the first is undone here. Coins are not
    // reset, which is why the total is read afresh and the check below compares a difference.
    Record().FinishedLevelId = 0;
    const int coinsBefore = Record().TotalCoins();
    LevelCollection& lc = Level(1);
    ASSERT_TRUE(ActivityUtils::PrepareActivity(&lc));
    ASSERT_TRUE(ActivityUtils::IsActivityAvailableInGameState(name));
    // Tops the level's count up to exactly 15 whatever PrepareActivity left in it: a count of 4
    // would get 11 more.
    lc.AddCurrentActivityCount(M().ActivityType, 15 - lc.GetCurrentActivityCount(M().ActivityType));
    // Drops the event from the level's collection after the 15 were counted, so the win has to be
    // booked without that entry.
    if (otherEventLive) lc.IsCollectionActivity.erase(name);
    ASSERT_NE(Christmas2020LevelCompletedUIController::Open(&lc), nullptr);
    // Booking the win twice would show up as level 2 here, or as 30 coins in the next check.
    EXPECT_EQ(Record().FinishedLevelId(), 1) << "the next event level is 2";
    EXPECT_EQ(Record().TotalCoins() - coinsBefore, 15) << "booked once";
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
}

TEST_F(Christmas2020LevelExtrasTest, TheGiftTipOpensOverAShieldThatClosesItAtATapOutside) {
  // The streak is closed on level 1, so the test moves to level 2 before booking the two wins that
  // put gifts in the box.
  ReachLevel(2);
  M().AddConstantWins();
  M().AddConstantWins();
  auto* streak = Christmas2020WinStreaksController::Open(false, 2, 2, false, {});
  ASSERT_NE(streak, nullptr);
  streak->OnTreeClick();
  auto* tip = streak->TipRewards() ? streak->TipRewards()->GetComponent<Christmas2020WinStreaksTipRewardsController>()
                                   : nullptr;
  ASSERT_NE(tip, nullptr) << "two wins: gifts in the box";
  EXPECT_EQ(tip->ShownCount(), static_cast<int>(M().GetAllConstantWinsRewards().size()));
  Step();
  // Held as a Ref because it is tested again after the shield goes. The later checks accept either
  // an emptied Ref or an object whose destruction is pending.
  engine::Ref<engine::GameObject> shield = tip->Shield();
  ASSERT_TRUE(shield) << "the shield is made before the tip's first frame";
  EXPECT_EQ(shield->Parent(), UIRoot::Instance()->mRoot.Get()) << "over every window";
  auto* block = shield->GetComponent<UIBlockTarget>();
  ASSERT_NE(block, nullptr);
  ASSERT_TRUE(block->m_onRayCast);
  engine::GameObject* button = tip->gameObject()->Find("Button");
  ASSERT_NE(button, nullptr);
  // The ray cast callback answers whether the shield holds the tap: false lets it through to the
  // target, true stops it there.
  EXPECT_FALSE(block->m_onRayCast(button->rectTransform())) << "a tap on the tip's button reaches the button";
  EXPECT_TRUE(block->m_onRayCast(tip->rectTransform())) << "any other tap on the tip is held";

  // The help closes the tip; its shield goes with it.
  streak->OnHelpClick();
  // Closing takes time, so a second of steps passes before the tip and its shield are expected to
  // be gone.
  Seconds(1);
  EXPECT_EQ(streak->TipRewards(), nullptr);
  EXPECT_FALSE(shield && !shield->IsDestroyPending());
  UIManager::Instance()->ClearAllWindows();
  Step();

  // A tap outside the tip (the shield's dismissal) closes it with its close tween, and the shield goes.
  streak = Christmas2020WinStreaksController::Open(false, 2, 2, false, {});
  ASSERT_NE(streak, nullptr);
  streak->OnTreeClick();
  engine::Ref<engine::GameObject> tipObject = streak->TipRewards();
  ASSERT_TRUE(tipObject);
  Step();
  tip = tipObject->GetComponent<Christmas2020WinStreaksTipRewardsController>();
  shield = tip->Shield();
  ASSERT_TRUE(shield);
  block = shield->GetComponent<UIBlockTarget>();
  ASSERT_TRUE(block && block->m_onDestroy);
  // Calls the shield's dismissal callback directly in place of a real tap. The tip enters its
  // hiding state within the call, but its object goes later, during the steps that follow.
  block->m_onDestroy(tip->rectTransform());
  EXPECT_EQ(tip->State(), Christmas2020WinStreaksTipRewardsController::kHiding);
  Seconds(1);
  EXPECT_FALSE(tipObject && !tipObject->IsDestroyPending()) << "the tip is gone";
  EXPECT_FALSE(shield && !shield->IsDestroyPending());
  // Dismissing the tip must leave the streak window beneath it open.
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Christmas2020WinStreaksController::kLayout));

  // The tip is made while the event runs or pays out, not after.
  engine::GameObject* anchor = engine::GameObject::Create("Anchor");
  // Just past kEnd a tip can still be created; just past kRewardEnd Create returns null, so
  // callers have to allow for that.
  At(kEnd + 1);
  EXPECT_NE(Christmas2020WinStreaksTipRewardsController::Create(anchor->transform(), {{2, 10}}), nullptr);
  At(kRewardEnd + 1);
  EXPECT_EQ(Christmas2020WinStreaksTipRewardsController::Create(anchor->transform(), {{2, 10}}), nullptr);
}

TEST_F(Christmas2020LevelExtrasTest, TheOffersBundlePanelIsTheEventsOwnAndOneTapBuysOnce) {
  ReachLevel(1);  // the streak is closed: the bundle may show
  LevelCollection& lc = Level(1);
  ASSERT_TRUE(Christmas2020LevelWindows::OpenMoreguest(&lc, 6, "96011", "1"));
  auto* offer = UIManager::Instance()->GetUIWindow<Christmas2020NewMoreguestController>();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->View().MissingPaths().empty());
  EXPECT_FALSE(offer->_view.PropsGroup->ActiveSelf()) << "no bundle on sale";

  auto row = std::make_shared<MoreguestBundleConfig>();
  row->Id = 1;
  row->Name = "MOREGUEST_bundle_time_name";
  // The row is tied to the boost this offer was opened for. That makes GetOpenState true for it
  // below, the precondition for the panel to show.
  row->OriginalItem = static_cast<int>(offer->BoostType);
  row->ShopItemId = 610;
  row->IsOpen = 1;
  row->RewardItemList = std::vector<int>{1, 2, 1};
  row->RewardItemCountList = std::vector<int>{5, 50, 2};
  MoreguestBundleConfigManager::Instance()->configs = {row};
  ASSERT_TRUE(MoreguestBundleModel::Instance()->GetOpenState(offer->BoostType));

  offer->UpdateBattlePassGroup(nullptr);
  // The repeated call must reuse the panel. A second one on the same object would raise the count
  // below to 2 and could make a single press buy twice.
  offer->UpdateBattlePassGroup(nullptr);  // the golden-ticket event runs it again
  Step();
  engine::GameObject* props = offer->_view.PropsGroup.Get();
  EXPECT_TRUE(props->ActiveSelf());
  EXPECT_FALSE(offer->View().BattlePassGroupRectTransform->gameObject()->ActiveSelf());
  int panels = 0;
  // Looks up by the base type, so a plain bundle controller would be found as well. The cast then
  // fails for any panel that is not the event's own class.
  for (auto* c : props->GetComponents<MoreguestBundleController>()) {
    EXPECT_NE(dynamic_cast<Christmas2020MoreguestBundleController*>(c), nullptr);
    ++panels;
  }
  EXPECT_EQ(panels, 1);
  // The test store returns no localized price, so this text has to come from somewhere else.
  EXPECT_FALSE(offer->_view.PriceTextText->text().empty());
  offer->_view.PriceButtonButton->Press();
  // Comparing the whole list checks the item and the number of calls together: a double purchase
  // would give {610, 610}.
  EXPECT_EQ(store.purchases, std::vector<int>{610}) << "one purchase per tap";
}

TEST_F(Christmas2020LevelExtrasTest, TheWarningTimeTipTellsOfTheSubLevelOnceItHasAResult) {
  engine::GameObject* parent = engine::GameObject::Create("Hud");
  auto* tip = Christmas2020WarningTimeTipsController::Create(parent);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->_view.MissingPaths().empty());
  ASSERT_TRUE(tip->_view.TextTextMesh);
  LevelCollection& lc = Level(2);
  tip->Init(&lc);
  EXPECT_EQ(tip->_view.TextTextMesh->GetText(), "") << "no sub-level result yet";
  // The result changes after Init, and a single Tick must be enough for the tip to show it, with
  // no second Init.
  lc.SubLevelResult = LevelCollection::SubLevelState::Win;
  tip->Tick(0.1f);
  EXPECT_EQ(tip->_view.TextTextMesh->GetText(),
            LocalizationManager::Instance().GetLocalizedString(Christmas2020WarningTimeTipsController::kSubLevelText));
  tip->_view.HideButtonButton->Press();
  EXPECT_FALSE(tip->gameObject()->ActiveSelf());
  // Without a parent no tip is made and Create returns null.
  EXPECT_EQ(Christmas2020WarningTimeTipsController::Create(nullptr), nullptr);
}

TEST_F(Christmas2020LevelExtrasTest, TheCurtainPlaysItsOwnAnimatorAndRunsEachActionOnce) {
  engine::GameObject* curtain = Instantiate(Christmas2020LevelLoadingController::kLayout);
  ASSERT_NE(curtain, nullptr);
  auto* loading = curtain->AddComponent<Christmas2020LevelLoadingController>();
  int starts = 0, ends = 0;
  loading->Show(LevelLoadingController::LoadingType::Win, [&] { ++starts; }, [&] { ++ends; });
  EXPECT_TRUE(curtain->ActiveSelf());
  // At 48 steps the start action has run and the end action has not. One more second must bring
  // the end action and switch the curtain off.
  Seconds(0.8);
  EXPECT_EQ(starts, 1) << "the clip's change event swaps the scenes";
  EXPECT_EQ(ends, 0);
  Seconds(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(curtain->ActiveSelf());
  // Runs on past the end to catch a late repeat: either action firing again would push the sum
  // above 2.
  Seconds(1);
  EXPECT_EQ(starts + ends, 2);
}

// The layouts no window of the event opens (the map-97 ones sit with the maps,
// which the window-layout check leaves out).
TEST_F(Christmas2020LevelExtrasTest, TheLayoutsWithoutAWindowHoldEveryPathOfTheirBindings) {
  // Pairs each layout path with the view that binds it, so a layout is checked against its own set
  // of paths.
  const struct Case {
    std::string layout;
    std::unique_ptr<CodeGenView> view;
  } cases[] = {{Christmas2020WarningTimeView::AssetPath4Component, std::make_unique<Christmas2020WarningTimeView>()},
               {Christmas2020WarningTimeTipsView::AssetPath4Component,
                std::make_unique<Christmas2020WarningTimeTipsView>()},
               {Christmas2020MoreguestView::AssetPath4Component, std::make_unique<Christmas2020MoreguestView>()},
               {Christmas2020MultipleRewardNoticeView::AssetPath4Component,
                std::make_unique<Christmas2020MultipleRewardNoticeView>()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    engine::GameObject* go = Instantiate(c.layout);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(c.view->FindChildren(go->transform(), true));
    // Reports each missing path as a separate failure, so one run names all the gaps in a layout.
    for (const std::string& missing : c.view->MissingPaths()) ADD_FAILURE() << "lacks " << missing;
    // The step after Destroy lets the removal go through before the next layout is instantiated.
    engine::Destroy(go);
    Step();
  }
}

}  // namespace
}  // namespace christmas2020extrastest
