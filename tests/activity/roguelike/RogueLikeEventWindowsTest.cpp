// The windows around the event map on the engine's frame step: the lobby
// button's timer, the main window's coupon button and first-frame checks, the
// golden coupon offer and its reward window, the give-up confirmation, the
// top bar's texts, the energy purchase window's offers and the notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RogueLikeFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikePuzzleBuy.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "activity/roguelike/RogueLikeTop.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "ui/UIManager.h"

namespace rogueliketest {
namespace rogue_like_event_windows_test {

namespace rui = Corvane::roguelike_ui;

// Opens windows or creates buttons under a shared parent, moves them on with frame steps and reads
// the result from their child objects, the model, the recorded `windows` names or bus counters.
// What a test leaves behind is removed again in TearDown, so a test may stop at a failed ASSERT
// with windows still open.
class RogueLikeEventWindowsTest : public RogueLikeFixture {
 protected:
  // Listeners go first, so closing windows cannot raise a counter any more. The extra step lets
  // pending destruction finish while the base fixture's state still exists, which is why the base
  // TearDown comes last.
  void TearDown() override {
    for (auto& [name, token] : listeners) EventDispatcher::Instance()->RemoveEventListener(name, token);
    listeners.clear();
    UIManager::Instance()->ClearAllWindows();
    // Null when the test never asked for a parent, or destroyed it itself and reset the pointer.
    if (parent) engine::Destroy(parent);
    Step();
    RogueLikeFixture::TearDown();
  }
  // Marks a guide step as done without playing it, for windows that hold back until then.
  static void FinishStep(GuideStepEnum step) { WorldGuideManager::Instance()->SaveStep(static_cast<int>(step)); }
  // Counts the bus events of `name` from now on.
  int* Count(const std::string& name) {
    // Each counter has its own allocation, so its address stays valid for the listener and the
    // test when the vector grows.
    counts.push_back(std::make_unique<int>(0));
    int* n = counts.back().get();
    // Removal needs the name as well as the token, so both are kept.
    listeners.emplace_back(name, EventDispatcher::Instance()->AddEventListener(
                                     name, std::function<void(BaseEvent&)>([n](BaseEvent&) { ++*n; })));
    return n;
  }
  engine::Transform* Parent() {
    // Created on first use and shared by later calls in the same test.
    if (!parent) parent = engine::GameObject::Create("Parent", nullptr, true);
    return parent->transform();
  }
  // Enough frames for a close tween and the bus's delivery.
  static void Frames() { Step(40, 0.05); }

  // Owned by the fixture. A test that destroys it early must set it back to null, or TearDown
  // would destroy it a second time.
  engine::GameObject* parent = nullptr;
  std::vector<std::unique_ptr<int>> counts;
  std::vector<std::pair<std::string, EventListenerToken>> listeners;
};

TEST_F(RogueLikeEventWindowsTest, TheLobbyButtonShowsTheTimeLeftAndGoesOnceTheEventEndsUnplayed) {
  // Created while the event is running; the later jump of `now` takes it past the end.
  auto* button = RogueLikeButtonController::Create(Parent());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Key(), "RogueLike rogue-1");
  int* removed = Count(RemoveButtonFromCommonListEvent::kName);
  Step();
  EXPECT_FALSE(rui::TextOf(button->gameObject(), "__RogueLikeButton/__TimerText").empty());
  // Outside the lobby scene a tap enters nothing.
  RogueLikeWindows::Instance().enterActivityScene = [this] { windows.push_back("scene"); };
  // Press must succeed although nothing is entered: this shows that the tap reached the button and
  // the scene check stopped it.
  ASSERT_TRUE(rui::Press(button->gameObject(), "__RogueLikeButton"));
  EXPECT_TRUE(windows.empty());
  // Ended and never played: no reward period, the button asks to go within a second.
  now = 2 * kNow + 1000;
  // 25 frames of 0.05 s make 1.25 s, just over the second the button may take.
  Step(25, 0.05);
  EXPECT_EQ(*removed, 1);
  // Another 1.25 s, enough for a second request if the button repeated it.
  Step(25, 0.05);
  EXPECT_EQ(*removed, 1) << "asked once";
}

TEST_F(RogueLikeEventWindowsTest, TheMainWindowRunsNoPopUpBeforeTheDotStepAndHidesTheOwnedCouponButton) {
  // Only the main window's own step is finished here; the level-dot step stays open until the
  // second half of the test.
  FinishStep(GuideStepEnum::E_RogueLikeMainUi);
  auto* main = RogueLikeMainUIController::Open();
  ASSERT_NE(main, nullptr);
  Frames();
  EXPECT_TRUE(windows.empty()) << "the map's level-dot step is not finished";
  EXPECT_TRUE(rui::Shown(main->gameObject(), "PlayButtonGroup/PlayButton"));
  EXPECT_FALSE(rui::TextOf(main->gameObject(), "__SliderGroup/__TimeSliderText").empty());
  // Changed while the window is open, so the button has to disappear without reopening it.
  M().SetGoldenCouponState(true);
  Frames();
  EXPECT_FALSE(rui::Shown(main->gameObject(), "PlayButtonGroup/PlayButton"));

  // The first window has to be gone before the second Open, because the pop-up checks belong to a
  // window's first frames.
  UIManager::Instance()->ClearAllWindows();
  Step();
  FinishStep(GuideStepEnum::E_RogueLikeLevelDot);
  auto* again = RogueLikeMainUIController::Open();
  ASSERT_NE(again, nullptr);
  Frames();
  // The list was empty until now, so comparing it whole also rules out a second pop-up.
  EXPECT_EQ(windows, std::vector<std::string>{"start"}) << "no stage reward, no advert: the play pop-up";
  EXPECT_FALSE(rui::Shown(again->gameObject(), "PlayButtonGroup/PlayButton")) << "still owned";
}

TEST_F(RogueLikeEventWindowsTest, TheCouponOfferShowsOneCellPerGoldenRewardAndClosesOnTheDelivery) {
  Json config = SampleConfig();
  // The second row gives reward 2 four times and reward 1 21 times; the two lists are matched by
  // position. Reward 1 is also in the other two rows, so its total is 21 + 42 = 63, while reward 2
  // stays at 4.
  config["stages"][1]["KeyReward"] = {2, 1};
  config["stages"][1]["KeyRewardCount"] = {4, 21};
  List(config, "rogue-offer");
  auto* offer = RogueLikeDiamondKeyController::Open();
  ASSERT_NE(offer, nullptr);
  Step();
  engine::GameObject* group = rui::Find(offer->gameObject(), "ROOT/MiddleGroup/__PropGroup");
  ASSERT_NE(group, nullptr);
  std::vector<std::string> amounts;
  // Every child must be a cell; their number is checked by the comparison of the amounts below.
  for (int i = 0; i < group->transform()->ChildCount(); ++i) {
    auto* cell = group->transform()->GetChild(i)->gameObject()->GetComponent<RogueLikeDiamondKeyCellController>();
    ASSERT_NE(cell, nullptr) << "cell " << i;
    amounts.push_back(rui::TextOf(cell->gameObject(), "__NumText"));
  }
  // Reward 1 summed over the three rows, reward 2 from the second row only.
  auto text = [](int id, int total) {
    // Builds the expected text with the config's own number format, or as the plain total if the
    // reward has no row.
    auto reward = GameConfigManager::Instance()->GetRewardConfig(id);
    return reward ? Config::RewardsConfig::ParseRewardNumText(reward.get(), total) : std::to_string(total);
  };
  // Reward 1 comes first although the second row names reward 2 before it.
  EXPECT_EQ(amounts, (std::vector<std::string>{text(1, 63), text(2, 4)}));
  EXPECT_EQ(rui::TextOf(offer->gameObject(), "ROOT/MiddleGroup/SpecialBonusGroup/SpecialPropCell1/IconImage/__NumText"),
            "8");
  // No button is pressed: the change of the coupon state alone closes the offer.
  M().SetGoldenCouponState(true);
  Frames();
  EXPECT_EQ(RogueLikeDiamondKeyController::Get(), nullptr);

  // The reward window raises the refresh once more as it closes.
  int* refreshed = Count(BuyGoldenCouponRefreshUIEvent::kName);
  // Counting began after the offer's own refresh was delivered, so the single event expected below
  // comes from closing this window.
  auto* reward = RogueLikeFixedGetRewardController::Open();
  ASSERT_NE(reward, nullptr);
  Step();
  ASSERT_TRUE(rui::Press(reward->gameObject(), "Root/QuitButton"));
  Frames();
  EXPECT_EQ(*refreshed, 1);
  EXPECT_EQ(RogueLikeFixedGetRewardController::Get(), nullptr);
}

TEST_F(RogueLikeEventWindowsTest, OnlyTheGiveUpConfirmationRunsTheCallback) {
  int confirmed = 0;
  // The last path is the confirmation; the first two leave the question without giving up.
  for (const char* button : {"notice/Title/close", "notice/ButtonObject/MapButton", "notice/ButtonObject/RetryButton"}) {
    SCOPED_TRACE(button);
    auto* confirm = RogueLikeGiveUpController::Open();
    ASSERT_NE(confirm, nullptr);
    // The callback is handed over after opening and before the press, anew for each window.
    confirm->Init([&confirmed] { ++confirmed; });
    Step();
    ASSERT_TRUE(rui::Press(confirm->gameObject(), button));
    Frames();
    // All three buttons close the window, whether or not the callback runs.
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<RogueLikeGiveUpController>("RogueLike/RogueLikeGiveUp"), nullptr);
  }
  EXPECT_EQ(confirmed, 1);
}

TEST_F(RogueLikeEventWindowsTest, TheTopBarDrawsDiamondsEnergyRefillAndBuffCollection) {
  SetDiamonds(37);
  auto* bar = RogueLikeTopUIController::Create(Parent());
  ASSERT_NE(bar, nullptr);
  // The bar publishes itself through a static pointer, which has to be cleared when it is
  // destroyed, as checked at the end.
  EXPECT_EQ(RogueLikeTopUIController::InsRogueLikeTopUIController, bar);
  Step(2);
  engine::GameObject* go = bar->gameObject();
  const char* energy = "TopUILayout/TopEnergyUI/__EnergyText";
  EXPECT_EQ(rui::TextOf(go, "TopUILayout/TopDiamondsUI/__DiamondsText"), "37");
  EXPECT_EQ(rui::TextOf(go, energy), "5/5");
  EXPECT_EQ(rui::TextOf(go, "TopUILayout/TopCoinUI/__CoinText"), "0/5");
  ASSERT_NE(bar->view().CoinSlider.Get(), nullptr);
  EXPECT_FLOAT_EQ(bar->view().CoinSlider->Value(), 0.f);

  auto* bus = EventDispatcher::Instance();
  // Dispatching only queues the event; the step after it delivers it.
  bus->DispatchEvent(std::make_shared<RogueLikeEnergyChangedEvent>(true, 1, 0));
  Step();
  EXPECT_EQ(rui::TextOf(go, energy), "5/5") << "unlimited energy leaves the text";
  // The new text comes from the event's 3, as the test does not touch the energy record here.
  bus->DispatchEvent(std::make_shared<RogueLikeEnergyChangedEvent>(false, 3, -2));
  Step();
  EXPECT_EQ(rui::TextOf(go, energy), "3/5");

  // Empty: the refill countdown, 7 min 5 s left of the 30 min interval.
  Energy().Energy = 0;
  // The last refill is put 22 min 55 s in the past, which leaves 7 min 5 s of the 30.
  Energy().LastAutoAddEnergyTime = static_cast<int64_t>(now) - (30 * kMinute - (7 * 60 + 5) * 1000);
  // 1.25 s of frames let the bar's timer run. They do not move `now`, so the countdown still reads
  // exactly 07:05.
  Step(25, 0.05);
  EXPECT_EQ(rui::TextOf(go, energy), "07:05");

  // The coupon fills the energy to the raised cap before its refresh arrives.
  M().SetGoldenCouponState(true);
  Step(2);
  // Cap and energy both went to 8, from a cap of 5 and an energy of 0.
  EXPECT_EQ(rui::TextOf(go, energy), "8/8");

  // Destroys the bar with its parent. The pointer is reset so that TearDown skips it.
  engine::Destroy(parent);
  parent = nullptr;
  Step();
  // A pointer left set would lead later users to a destroyed bar.
  EXPECT_EQ(RogueLikeTopUIController::InsRogueLikeTopUIController, nullptr);
}

TEST_F(RogueLikeEventWindowsTest, TheEnergyWindowOffersAtMostTwoBundlesAndTheCouponWhileMissing) {
  // One bundle fills one slot; three bundles still fill two.
  struct Case {
    int bundles;
    std::size_t slots;
  };
  for (const Case c : {Case{1, 1}, Case{3, 2}}) {
    SCOPED_TRACE(c.bundles);
    Json config = SampleConfig();
    config["energybundle"] = Json::array();
    for (int i = 1; i <= c.bundles; ++i)
      config["energybundle"].push_back(
          {{"Id", i}, {"ShopItemId", 300 + i}, {"RewardItemList", {3001}}, {"RewardItemCountList", {4 + i}}});
    // Each round lists its config under an event id of its own.
    List(config, "rogue-energy-" + std::to_string(c.bundles));
    auto* w = RogueLikePhysicalStrengthPurchaseController::Open();
    ASSERT_NE(w, nullptr);
    Step();
    EXPECT_EQ(w->EnergyBundleViwe.size(), c.slots);
    // Slots are numbered from 1. The presence check comes before the lookup, since indexing a map
    // with a missing key would add an empty entry.
    ASSERT_TRUE(w->EnergyBundleViwe.count(1));
    ASSERT_NE(w->EnergyBundleViwe[1].Get(), nullptr);
    EXPECT_EQ(w->EnergyBundleViwe[1]->EnergyBundleConfig->Id(), 1);
    EXPECT_EQ(w->EnergyBundleViwe[1]->gameObject(),
              rui::Find(w->gameObject(), "ROOT/BGGroup/MiddleGroup/__RightWindowGroup/**Cell1"))
        << "the offer sits on its slot's object";
    // The first bundle's count is 4 + 1.
    EXPECT_EQ(rui::TextOf(w->gameObject(), "ROOT/BGGroup/MiddleGroup/__RightWindowGroup/**Cell1/__NumText"), "+5");
    EXPECT_TRUE(rui::Shown(w->gameObject(), "ROOT/BGGroup/MiddleGroup/LeftWindowGroup/BuyButtonLeft"));
    // The window is removed before the next round, which must build its slots from the new config.
    UIManager::Instance()->ClearAllWindows();
    Step();
  }
  M().SetGoldenCouponState(true);
  auto* w = RogueLikePhysicalStrengthPurchaseController::Open();
  ASSERT_NE(w, nullptr);
  Step();
  // The left side sells the coupon, so its button goes once the coupon is owned.
  EXPECT_FALSE(rui::Shown(w->gameObject(), "ROOT/BGGroup/MiddleGroup/LeftWindowGroup/BuyButtonLeft"));
  // The window does not outlive the event.
  now = 3 * kNow + 1000;
  // Two frames are enough, without a press: the window notices the end of the event by itself.
  Step(2);
  EXPECT_EQ(RogueLikePhysicalStrengthPurchaseController::Get(), nullptr);
}

TEST_F(RogueLikeEventWindowsTest, TheNoticeShowsTheTimeLeftAndEnteringKeepsItOpen) {
  // Records the entry instead of loading a scene.
  RogueLikeWindows::Instance().enterActivityScene = [this] { windows.push_back("scene"); };
  auto* notice = RogueLikeNoticeController::Open();
  ASSERT_NE(notice, nullptr);
  Step();
  EXPECT_FALSE(rui::TextOf(notice->gameObject(), "ROOT/MiddleGroup/TimeGroup/__TimeText").empty());
  ASSERT_TRUE(rui::Press(notice->gameObject(), "ROOT/BottomGroup/PlayNewButton"));
  Frames();
  EXPECT_EQ(windows, std::vector<std::string>{"scene"});
  // Entering leaves the notice open, so the close button can be tried on the same window.
  EXPECT_NE(RogueLikeNoticeController::Get(), nullptr);
  ASSERT_TRUE(rui::Press(notice->gameObject(), "ROOT/CloseButton"));
  Frames();
  EXPECT_EQ(RogueLikeNoticeController::Get(), nullptr);
}

TEST_F(RogueLikeEventWindowsTest, TheReviveWindowStaysWithoutDiamondsAndGoesOnlyWithAConfirmedGiveUp) {
  Record().InLevel = true;
  Record().LastFinishedLevel = 1;  // price 10 x 2
  // 5 is less than the price of 20, so the first press must lead to the store and spend nothing.
  SetDiamonds(5);
  auto* revive = RogueLikeScheduleReservationController::Open();
  ASSERT_NE(revive, nullptr);
  Step();
  const char* yes = "ROOT/BgGroup/BottomGroup/YseButton";
  ASSERT_TRUE(rui::Press(revive->gameObject(), yes));
  Frames();
  // The store request is the only window recorded, and the run below is still waiting for its
  // revive.
  EXPECT_EQ(windows, std::vector<std::string>{"store"});
  EXPECT_NE(RogueLikeScheduleReservationController::Get(), nullptr) << "stays open without the diamonds";
  EXPECT_TRUE(Record().InLevel());
  SetDiamonds(50);
  ASSERT_TRUE(rui::Press(revive->gameObject(), yes));
  Frames();
  EXPECT_EQ(RogueLikeScheduleReservationController::Get(), nullptr);
  // 50 - 20 = 30: the price is taken once, and the earlier failed press cost nothing.
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 30);
  // Cleared by the successful revive, so the second half has to set it again before opening the
  // window.
  EXPECT_FALSE(Record().InLevel());

  // Giving up asks first; leaving the question another way keeps the window.
  Record().InLevel = true;
  revive = RogueLikeScheduleReservationController::Open();
  ASSERT_NE(revive, nullptr);
  Step();
  // Looks the question up afresh each time, because a pointer kept from before could refer to a
  // closed window.
  auto confirm = [] {
    return UIManager::Instance()->GetUIWindow<RogueLikeGiveUpController>("RogueLike/RogueLikeGiveUp");
  };
  // The space at the end belongs to the object's name; without it the path would not match.
  ASSERT_TRUE(rui::Press(revive->gameObject(), "ROOT/BgGroup/BottomGroup/NoButton "));
  Step();
  ASSERT_NE(confirm(), nullptr);
  ASSERT_TRUE(rui::Press(confirm()->gameObject(), "notice/ButtonObject/MapButton"));
  Frames();
  // Time for the question to close and for a wrongly closed revive window to be gone as well.
  EXPECT_NE(RogueLikeScheduleReservationController::Get(), nullptr);
  EXPECT_TRUE(Record().InLevel()) << "the run is kept";
  EXPECT_EQ(Record().LastFinishedLevel(), 1);
  // The close button is no way round the question: it asks just as the no button does.
  ASSERT_TRUE(rui::Press(revive->gameObject(), "ROOT/BgGroup/TitleBGGroup/CloseButton"));
  Step();
  ASSERT_NE(confirm(), nullptr);
  // No event map is loaded: the confirmation gives up and closes the window all the same.
  ASSERT_TRUE(rui::Press(confirm()->gameObject(), "notice/ButtonObject/RetryButton"));
  Frames();
  EXPECT_FALSE(Record().InLevel()) << "the run is given up";
  // Giving up resets the progress from 1 to 0, whereas leaving the question kept it.
  EXPECT_EQ(Record().LastFinishedLevel(), 0);
  EXPECT_EQ(RogueLikeScheduleReservationController::Get(), nullptr);
  EXPECT_EQ(confirm(), nullptr);
}

TEST_F(RogueLikeEventWindowsTest, TheAlbumButtonShowsTheDownloadAndOpensThePuzzleOnceDownloaded) {
  // Two cards are configured for the album's event type; they are the 2 in the button's "0/2"
  // below.
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(R"({
    "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicType": 1036, "CardType": 1036,
                        "CardChipType": 1036, "PicActType": 1036, "DownloadRes": []}],
    "cardconfig": [{"CardId": 601, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036},
                   {"CardId": 602, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1036}]})");
  // Runs after the gallery configs are in place and before the event that refers to them is
  // listed.
  GalleryActivityModelManager::Instance()->Init();
  Json config = SampleConfig();
  // Links the event to the album; the lookup through the model below depends on it.
  config["activitytype"][0]["ActivityGalleryType"] = "OPS_EVENT_TYPE_EASTER2022";
  List(config, "rogue-album-button");
  auto album = M().GetGalleryActivityModel();
  ASSERT_NE(album, nullptr);
  // State and fill are set by hand here and in the loop, so no real download is involved.
  album->State = GalleryActivityModel::NotDownloaded;
  album->FillAmount = 0;
  auto* button = RogueLikeGalleryButtonController::Create(Parent());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Key(), "RogueLikeGalleryButton rogue-album-button");
  Step();
  engine::GameObject* go = button->gameObject();
  EXPECT_EQ(rui::TextOf(go, "__RogueLikeButton/__TimerText"), "0/2");
  // Expected look per download state: `group` is the whole progress display, `mark` the button
  // inside it.
  struct Look {
    int state;
    float fill;
    bool group, mark;
    std::string percent;
  };
  // Not downloaded: 0 % with the mark; downloading: the share without it; done: no group.
  for (const Look& l : {Look{GalleryActivityModel::NotDownloaded, 0.f, true, true, "0%"},
                        Look{GalleryActivityModel::Downloading, 0.5f, true, false, "50%"},
                        Look{GalleryActivityModel::Downloaded, 1.f, false, false, ""}}) {
    SCOPED_TRACE(l.state);
    album->State = l.state;
    album->FillAmount = l.fill;
    // Called for the first state only; the other two must be picked up by the frame step alone.
    if (l.state == GalleryActivityModel::NotDownloaded) button->ShowDownloadState();
    Step();
    EXPECT_EQ(rui::Shown(go, "__DownloadState"), l.group);
    // With the group hidden, its mark, text and bar no longer matter.
    if (!l.group) continue;
    EXPECT_EQ(rui::Shown(go, "__DownloadState/__Button"), l.mark);
    EXPECT_EQ(rui::TextOf(go, "__DownloadState/__TextProgress"), l.percent);
    ASSERT_NE(button->view().ImageProgress.Get(), nullptr);
    // The bar takes the same share as the text: 0.5 next to "50%".
    EXPECT_FLOAT_EQ(button->view().ImageProgress->FillAmount(), l.fill);
  }
  EXPECT_EQ(RogueLikePuzzleBuyController::Get(), nullptr);
  // The loop's last row left the album downloaded, which is the state this click needs.
  button->OnClick();
  EXPECT_NE(RogueLikePuzzleBuyController::Get(), nullptr) << "a downloaded album opens the puzzle";
}

// Components are cloned by copy: a copied cell keeps its controller and
// binds the copy's own children, not the original's.
TEST_F(RogueLikeEventWindowsTest, CopiedCellsBindTheirOwnChildren) {
  auto* key = RogueLikeDiamondKeyCellController::Create(Parent());
  // Uses the field directly, which is set because Parent() ran on the line before.
  auto* stake = RogueLikeScheduleReservationCellController::Create(parent);
  ASSERT_NE(key, nullptr);
  ASSERT_NE(stake, nullptr);
  // The originals are filled before cloning, so their child references are already bound when they
  // are copied.
  key->SetData(-1, 3);
  stake->SetData(-1, 4);
  auto* keyCopy = engine::Instantiate(key->gameObject(), parent)->GetComponent<RogueLikeDiamondKeyCellController>();
  auto* stakeCopy =
      engine::Instantiate(stake->gameObject(), parent)->GetComponent<RogueLikeScheduleReservationCellController>();
  ASSERT_NE(keyCopy, nullptr) << "the coupon cell's controller is cloned";
  ASSERT_NE(stakeCopy, nullptr) << "the revive cell's controller is cloned";
  // The copies get amounts of their own. A copy still bound to the original's children would write
  // 30 into the original, which must keep its 3.
  keyCopy->SetData(-1, 30);
  stakeCopy->SetData(-1, 40);
  EXPECT_EQ(rui::TextOf(keyCopy->gameObject(), "__NumText"), "30");
  EXPECT_EQ(rui::TextOf(key->gameObject(), "__NumText"), "3");
  EXPECT_EQ(rui::TextOf(stakeCopy->gameObject(), "__NumText"), "40");
  EXPECT_EQ(rui::TextOf(stake->gameObject(), "__NumText"), "4");
}

}  // namespace rogue_like_event_windows_test
}  // namespace rogueliketest
