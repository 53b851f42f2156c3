// A restaurant node: its look by state, the key counter, taps, the download
// prompt and progress, and the bus requests it answers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/VersionManager.h"
#include "config/LocalizationManager.h"
#include "economy/currency/KeyModel.h"
#include "engine/Application.h"
#include "engine/anim/Animator.h"
#include "ui/NoticeController.h"
#include "world/LevelModel.h"
#include "world/restaurant/LevelPropertyController.h"
#include "world/windows/Fragment1Controller.h"

namespace maptest {
namespace {

class RestaurantNodeTest : public MapFixture {
 protected:
  // Builds the expected text from the same records the counter stands for, so the tests fix no key
  // numbers. Restaurants is indexed from zero, so entry 1 is map 2.
  static std::string Counter() {
    return std::to_string(KeyModel::PlayerKeysRecord()) + "/" +
           std::to_string(Mgr().WorldModel()->Restaurants[1]->AllKeysRecord);
  }
  static NoticeController* Notice() {
    auto* n = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
    // A closed window can still be found by the UI manager, so only an open one is reported.
    return n && n->mIsOpen ? n : nullptr;
  }
  static std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }
  // The map's node must exist, because nothing is checked on the way. Use it only after OpenLobby.
  static engine::GameObject* DownloadButton(int mapId) {
    return Node(mapId)->gameObject()->Find("restaurant/MapDownloadBtn");
  }
  // Reads the face's own flag. It says nothing about the parent button object, which can be hidden
  // on its own, so tests check the two separately.
  static bool FaceShown(int mapId) { return DownloadButton(mapId)->Find("DownLoadButton")->ActiveSelf(); }
};

// One row of progress and the animator states expected for maps 1 and 2. The flag counter2 says
// whether the key counter on map 2 is compared as well.
struct LookCase {
  const char* name;
  bool unlocked, openingPlayed, nextWorldOpen;
  const char* look1;
  const char* look2;
  bool counter2;
};

TEST_F(RestaurantNodeTest, LookFollowsStateOpeningAndNeighbours) {
  // A restaurant is "current" until the one after it is unlocked, then "complete"; for map 2 that
  // follower is map 3 in the next world. An unlocked map 2 keeps the "unlock" look until its
  // opening has been played, which is why the first two rows expect the same for it.
  const LookCase cases[] = {
      {"locked", false, false, false, "World1party1_current", "World1party2_unlock", true},
      {"unlocked, never opened", true, false, false, "World1party1_complete", "World1party2_unlock", true},
      {"unlocked, opened", true, true, false, "World1party1_complete", "World1party2_current", false},
      {"last, next world open", true, true, true, "World1party1_complete", "World1party2_complete", false},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh world and save per case
    PutMapResources(2);
    SetKeys(1, 2);
    if (c.unlocked) UnlockMap(2);
    if (c.nextWorldOpen) {
      AddWorld(2, {3});
      UnlockMap(3);
    }
    if (c.openingPlayed) {
      // The played flag is saved through a restaurant model, which exists only once a world is
      // entered. OpenLobby then enters the world again and has to find the flag in the save.
      Enter();
      Mgr().WorldModel()->Restaurants[1]->SaveOpenAnimationPlayed(true);
    }
    OpenLobby();
    if (c.unlocked) {
      ASSERT_EQ(Mgr().WorldModel()->Restaurants[1]->RestauState, RestaurantState::Unlocked);
    }
    EXPECT_EQ(LookOf(1), c.look1);
    EXPECT_EQ(LookOf(2), c.look2);
    EXPECT_EQ(TextAt(2, "restaurant/current/Text"), Localized("MAP_2_name"));
    if (c.counter2) {
      EXPECT_EQ(TextAt(2, "restaurant/lock/Text"), Counter());
    }
    EXPECT_FALSE(DownloadButton(2)->ActiveSelf());  // its resources are on the device
    EXPECT_TRUE(Node(2)->gameObject()->GetComponent<engine::Button>()->interactable);
  }
}

TEST_F(RestaurantNodeTest, TheFirstTapOnANeverOpenedRestaurantPlaysTheOpeningOnly) {
  PutMapResources(2);
  UnlockMap(2);
  OpenLobby();
  RestaurantController* node = Node(2);
  ASSERT_FALSE(node->Animator()->IsOpenAnimationPlayed());

  // False means no window was opened: the tap is used up by the opening animation. The same call
  // succeeds further down, once the opening has been played.
  EXPECT_FALSE(node->OpenLevelProperty(OpenLevelUIEvent::Tab::Level, nullptr));
  EXPECT_EQ(LookOf(2), "World1party2_open");
  EXPECT_TRUE(Mgr().WorldModel()->Restaurants[1]->IsOpenAnimationPlayed());  // saved as it starts
  EXPECT_TRUE(TouchOn());  // a tap blocks nothing
  EXPECT_FALSE(node->Animator()->IsBlockingInput());

  // The opening's event refreshes the node; no announcement without the key box.
  Step(120);
  EXPECT_EQ(LookOf(2), "World1party2_current");
  EXPECT_TRUE(guides.worldGuides.empty());

  EXPECT_TRUE(node->OpenLevelProperty(OpenLevelUIEvent::Tab::Cooker, nullptr));
  LevelPropertyController* window = LevelPropertyController::Get();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Parm()->MapId, 2);
  EXPECT_EQ(window->Parm()->tab, OpenLevelUIEvent::Tab::Cooker);
  EXPECT_EQ(window->Parm()->restaurantUIType, RestaurantUIType::Levels);
  EXPECT_EQ(window->Parm()->restaurantModel, node->restaurantModel);

  // Opening it again replaces the window.
  EXPECT_TRUE(node->OpenLevelProperty(OpenLevelUIEvent::Tab::Level, nullptr));
  Step();
  EXPECT_NE(LevelPropertyController::Get(), nullptr);
  // The tab tells the windows apart: the earlier one was opened on Cooker, so Level proves the new
  // request took its place.
  EXPECT_EQ(LevelPropertyController::Get()->Parm()->tab, OpenLevelUIEvent::Tab::Level);
}

TEST_F(RestaurantNodeTest, ALockedRestaurantOpensTheKeyWindowPointingAtItsFirstLevelWhenAffordable) {
  PutMapResources(2);
  OpenLobby();
  RestaurantController* node = Node(2);
  const int cost = node->restaurantModel->AllKeysRecord;
  // A positive price keeps cost - 1 from going negative and makes the two cases differ in what the
  // player can afford.
  ASSERT_GT(cost, 0);
  struct Case {
    int keys;
    bool pointsAtLevel;
  };
  // The two sides of the limit: with a price of 2, one key opens the window without a level and
  // two keys open it with one.
  for (const Case c : {Case{cost - 1, false}, Case{cost, true}}) {
    SCOPED_TRACE(c.keys);
    SetKeys(c.keys, c.keys);
    EXPECT_FALSE(node->OpenLevelProperty(OpenLevelUIEvent::Tab::Level, nullptr));
    auto* keys = UIManager::Instance()->GetUIWindow<Fragment1Controller>(Fragment1Controller::kPath);
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(static_cast<bool>(keys->_levelModel), c.pointsAtLevel);
    if (c.pointsAtLevel) {
      // A level id holds its map in the thousands, so 2011 / 1000 gives 2.
      EXPECT_EQ(keys->_levelModel->StaticData->LevelId() / 1000, 2);
    }
    // Closed between the cases, so that the second lookup cannot find the window of the first.
    UIManager::Instance()->CloseWindow(Fragment1Controller::kPath, true);
    Step();
  }
  EXPECT_EQ(LevelPropertyController::Get(), nullptr);
}

TEST_F(RestaurantNodeTest, MissingResourcesOfferTheDownloadInsteadOfTheWindow) {
  // Bundle reading is switched on before the lobby opens, so the node starts out with its
  // resources counted as missing.
  ReadBundles();
  UnlockMap(2);  // no bundles on the device
  OpenLobby();
  RestaurantController* node = Node(2);
  ASSERT_EQ(node->restaurantModel->RestauResState, DownloadContentState::NeedDownload);
  EXPECT_TRUE(DownloadButton(2)->ActiveSelf());
  EXPECT_TRUE(FaceShown(2));
  EXPECT_EQ(TextAt(2, "restaurant/MapDownloadBtn/TextProgress"), "0%");

  EXPECT_FALSE(node->OpenLevelProperty(OpenLevelUIEvent::Tab::Level, nullptr));
  NoticeController* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString, Localized("&key.UI_download_resources_tip"));
  EXPECT_EQ(notice->Data.OKButtonText.value_or(""), Localized("&key.UI_button_confirm"));
  EXPECT_FALSE(node->Animator()->IsOpenAnimationPlayed());  // the opening waits for the resources

  // OK with no network: the download button's own answer.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // The callback is run by hand in place of a tap on OK. It puts up another notice, so the window
  // is fetched again afterwards instead of using the old pointer.
  notice->Data.OKCallback();
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Notice()->Data.DescString, Localized("&key.UI_no_internet_tips"));
  EXPECT_TRUE(FaceShown(2));

  // Online: the download starts and the face goes.
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // A reachable network is not enough; offline mode has to be off as well before the download may
  // start.
  CorvaneKit::Asset::VersionManager::Instance()->SetOfflineMode(false);
  node->OnBtnDownload();
  EXPECT_FALSE(FaceShown(2));

  // Offline mode counts as no network.
  Node(2)->Refresh();
  // The step before started a download. The state is set back by hand so that the next press is a
  // fresh request.
  node->restaurantModel->RestauResState = DownloadContentState::NeedDownload;
  CorvaneKit::Asset::VersionManager::Instance()->SetOfflineMode(true);
  // The no-network notice from the first attempt is still open. Left there, it would satisfy the
  // check below even if the button did nothing.
  Notice()->CloseWindow(true);
  node->OnBtnDownload();
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Notice()->Data.DescString, Localized("&key.UI_no_internet_tips"));
}

TEST_F(RestaurantNodeTest, RunningProgressTruncatesAndNeverShowsAll) {
  ReadBundles();
  UnlockMap(2);
  OpenLobby();
  RestaurantController* node = Node(2);
  std::vector<float> chain;
  const int link = node->RefreshDownloadStatesDelegate.Add([&](float p) { chain.push_back(p); });
  std::vector<float> other;
  const int otherLink = node->RefreshDownloadStatesDelegate.Add([&](float p) { other.push_back(p); });
  // A removed listener must stay silent while the remaining one goes on hearing; the check on the
  // empty list comes after all the cases.
  node->RefreshDownloadStatesDelegate.Remove(otherLink);

  struct Case {
    float rate;
    const char* text;
    float fill;
  };
  // Text is cut, not rounded: 0.456 shows 45%, not 46%. Rates from 0.999 up stop at the running
  // maximum, so 100% never shows before the finish. Negative rates and NaN both end as zero; NaN
  // needs its own row because it compares false with every limit.
  const Case cases[] = {
      {0.456f, "45%", 0.456f},
      {0.999f, "99%", RestaurantController::kMaxRunningProgress},
      {1.0f, "99%", RestaurantController::kMaxRunningProgress},  // a failed job counts as done
      {2.0f, "99%", RestaurantController::kMaxRunningProgress},
      {-0.5f, "0%", 0.0f},
      {std::numeric_limits<float>::quiet_NaN(), "0%", 0.0f},
  };
  // OnDownloading acts only in this state, so it is set directly instead of starting a real
  // download.
  node->restaurantModel->RestauResState = DownloadContentState::Downloading;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    node->OnDownloading(c.rate);
    EXPECT_EQ(TextAt(2, "restaurant/MapDownloadBtn/TextProgress"), c.text);
    EXPECT_FLOAT_EQ(node->DownlaodImage->FillAmount(), c.fill);
    ASSERT_FALSE(chain.empty());
    // Listeners get the limited value, not the raw rate: 2.0 reaches them as the running maximum.
    EXPECT_FLOAT_EQ(chain.back(), c.fill);
    EXPECT_TRUE(DownloadButton(2)->ActiveSelf());
    EXPECT_FALSE(FaceShown(2));
  }
  EXPECT_TRUE(other.empty());

  // Progress of a download that is not running is not shown.
  node->restaurantModel->RestauResState = DownloadContentState::NeedDownload;
  // The count before the call is the reference, since the list already holds one entry per case
  // above.
  const size_t heard = chain.size();
  node->OnDownloading(0.5f);
  EXPECT_EQ(chain.size(), heard);
  // The listener writes to a vector local to this test, and the node lives on until the lobby is
  // torn down.
  node->RefreshDownloadStatesDelegate.Remove(link);
}

TEST_F(RestaurantNodeTest, AFailedDownloadReportsNoProgressEvenWithFilesOnTheDevice) {
  ReadBundles();
  UnlockMap(2);
  OpenLobby();
  RestaurantController* node = Node(2);
  std::vector<float> chain;
  node->RefreshDownloadStatesDelegate.Add([&](float p) { chain.push_back(p); });

  node->restaurantModel->RestauResState = DownloadContentState::Downloading;
  // A full rate just before the failure is the hard case: the bar was at its running maximum and
  // must still fall back to 0%.
  node->OnDownloading(1.0f);
  node->OnDownloadResFailed();
  EXPECT_EQ(node->restaurantModel->RestauResState, DownloadContentState::NeedDownload);
  EXPECT_TRUE(FaceShown(2));  // the button is back
  EXPECT_EQ(TextAt(2, "restaurant/MapDownloadBtn/TextProgress"), "0%");
  EXPECT_FLOAT_EQ(chain.back(), 0.0f);

  // The version file failed while every bundle is already there.
  PutMapResources(2);
  node->restaurantModel->RestauResState = DownloadContentState::Downloading;
  node->OnDownloading(0.8f);
  node->OnDownloadVersionFileFailed();
  // With all bundles present there is nothing left to download, so the button goes. Listeners
  // still hear 0, because a vanished button alone must not be taken for a finished download.
  EXPECT_FALSE(DownloadButton(2)->ActiveSelf());
  EXPECT_FLOAT_EQ(chain.back(), 0.0f);

  // Only a finished download reports all of it.
  node->restaurantModel->RestauResState = DownloadContentState::Downloading;
  // The last running value is 0.8, so the 1.0 heard next can only come from OnDownloadFinished.
  node->OnDownloading(0.8f);
  node->OnDownloadFinished();
  EXPECT_FALSE(DownloadButton(2)->ActiveSelf());
  EXPECT_FLOAT_EQ(chain.back(), 1.0f);
}

TEST_F(RestaurantNodeTest, DestroyingANodeReleasesItsStateMachinesAndItsAnimationObject) {
  OpenLobby();
  RestaurantController* node = Node(2);
  ASSERT_NE(node, nullptr);
  engine::GameObject* go = node->gameObject();
  // Weak pointers watch the controllers without keeping them alive, so expired() later shows
  // whether the last owner let go.
  std::vector<std::weak_ptr<const engine::AnimatorController>> held;
  for (engine::Animator* animator : go->GetComponentsInChildren<engine::Animator>(true))
    if (animator->Controller()) held.push_back(animator->Controller());
  // Without this check an empty list would let the test pass with nothing watched.
  ASSERT_FALSE(held.empty()) << "the node's layout has no state machine";
  ASSERT_NE(go->GetComponentInChildren<RestaurantAnimationController>(true), nullptr);

  // Only the node goes (the lobby's other nodes hold their own controllers).
  for (const auto& other : Mgr().WorldController->RestaurantControllers)
    if (other && other.Get() != node)
      for (engine::Animator* animator : other->gameObject()->GetComponentsInChildren<engine::Animator>(true))
        animator->SetController(nullptr);
  // Destroys the component only. Its game object stays, so the animators below it can still be
  // inspected through go.
  engine::DestroyImmediate(node);
  for (engine::Animator* animator : go->GetComponentsInChildren<engine::Animator>(true))
    EXPECT_EQ(animator->Controller(), nullptr);
  for (const auto& controller : held) EXPECT_TRUE(controller.expired());
  // The animation object is looked for only after a frame has passed, unlike the controllers,
  // which must be released at once.
  Step();
  EXPECT_EQ(go->GetComponentInChildren<RestaurantAnimationController>(true), nullptr);
}

TEST_F(RestaurantNodeTest, TheHandPointerGoesWithTheFirstTapForGood) {
  PutMapResources(2);
  UnlockMap(2);
  Enter();
  // With the opening already played, the tap below goes to the restaurant and not to the
  // animation.
  Mgr().WorldModel()->Restaurants[1]->SaveOpenAnimationPlayed(true);
  OpenLobby();
  RestaurantController* node = Node(2);
  ASSERT_TRUE(node->IsShouldShowArrow());
  ASSERT_TRUE(node->m_GuideArrow);
  EXPECT_TRUE(node->m_GuideArrow->ActiveSelf());

  node->OnBtnOpenRestaurant("map");
  EXPECT_FALSE(node->m_GuideArrow->ActiveSelf());
  // The condition for the pointer still holds, so a refresh that looked at it alone would show the
  // arrow again. The node has to remember the tap.
  node->Refresh();
  EXPECT_FALSE(node->m_GuideArrow->ActiveSelf());
  EXPECT_TRUE(node->IsShouldShowArrow());  // still no level played

  // A played level of the map ends the pointer's reason.
  SetResult(2011, false);
  EXPECT_FALSE(node->IsShouldShowArrow());
}

TEST_F(RestaurantNodeTest, OnlyOneNodeAnswersTheFirstKeyRequest) {
  Mgr().SetMaxRoundId(1);
  SetResult(1011, false);  // played and lost: its key is still to collect
  OpenLobby();
  const int id = Mgr().WorldModel()->GetFistKeyInCurrWorld();
  ASSERT_EQ(id, 1011);
  auto e = std::make_shared<BaseEvent>("SCROLL_TO_1ST_KEY_LEVEL_CELL");
  // Sent at once and not queued, so the mark and the window can be checked on the lines that
  // follow.
  EventDispatcher::Instance()->DispatchEventImmediate(e);
  // Handlers mark the event by adding to datas. A second node answering as well would make the
  // size 2.
  EXPECT_EQ(e->datas.size(), 1u);  // marked once, by the node of that level
  LevelPropertyController* window = LevelPropertyController::Get();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Parm());
  EXPECT_EQ(window->Parm()->MapId, 1);
  ASSERT_TRUE(window->Parm()->targetLevelModel);
  EXPECT_EQ(window->Parm()->targetLevelModel->StaticData->LevelId(), 1011);
  // A marked event is left alone by everyone.
  Node(1)->OnScroll2FirstKeyLevel(*e);
  Node(2)->OnScroll2FirstKeyLevel(*e);
  EXPECT_EQ(e->datas.size(), 1u);
}

TEST_F(RestaurantNodeTest, OpenLevelRequestIsTakenByTheNodeOfItsMap) {
  PutMapResources(2);
  UnlockMap(2);
  Enter();
  // A never opened restaurant would spend the request on its opening animation, so the flag is
  // saved before the lobby is built.
  Mgr().WorldModel()->Restaurants[1]->SaveOpenAnimationPlayed(true);
  OpenLobby();
  // Takes the first level of map 2 from the loaded world. If none is found, -1 remains and the
  // assertion stops the test before a meaningless request is sent.
  int map2Level = -1;
  for (const auto& level : Mgr().WorldModel()->Levels)
    if (level->StaticData && level->StaticData->LevelId() / 1000 == 2) {
      map2Level = level->StaticData->LevelId();
      break;
    }
  ASSERT_GT(map2Level, 0);
  auto e = std::make_shared<OpenLevelUIEvent>(OpenLevelUIEvent::Tab::Food, map2Level);
  // The nodes are called directly to fix the order: the wrong node sees the request first and must
  // leave the id in place for the right one.
  Node(1)->OnScroll2Level(*e);
  EXPECT_EQ(e->cellConfigId, map2Level);  // not map 1's
  Node(2)->OnScroll2Level(*e);
  // Taking the request overwrites the id with -1, which is how a later listener can tell that it
  // was handled.
  EXPECT_EQ(e->cellConfigId, -1);

  // A level nobody holds, and no next world: left unhandled.
  auto none = std::make_shared<OpenLevelUIEvent>(OpenLevelUIEvent::Tab::Level, 9999);
  // Goes through the dispatcher this time, so every listener gets a chance to take it. The
  // unchanged id shows that none did.
  EventDispatcher::Instance()->DispatchEventImmediate(none);
  EXPECT_EQ(none->cellConfigId, 9999);
}

}  // namespace
}  // namespace maptest
