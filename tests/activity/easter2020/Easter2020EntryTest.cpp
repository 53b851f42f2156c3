// The Easter event's map configuration singleton, its model's cell pool and
// scene entry, the golden reward's bus event, the album analytics, the entry
// button (countdown and red dot), the notices' countdown and analytics, the
// floating counter's count and the small layouts' bindings.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Easter2020Fixture.h"
#include "MissingChildCase.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020EntryButton.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "app/EventDispatcher.h"
#include "app/ObjectPoolManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "ui/widgets/RedPointController.h"
#include "world/ClientMgr.h"
#include "world/UiLoadingController.h"

namespace easter2020test {
namespace {

// Adds log capture to the shared fixture, so a test can check that a failure was logged and not
// thrown. The analytics helpers read one growing queue, so counts inside a test add up.
class Easter2020EntryTest : public Easter2020Fixture {
 protected:
  // The base set-up runs before the handler is swapped, so what installing and listing the event
  // logs goes to the former handler and not into `log`.
  void SetUp() override {
    Easter2020Fixture::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    saved = engine::Debug::Handler();
    engine::Debug::SetHandler(log);
  }
  // The handler goes back first, so the base tear-down logs through it. The pool seam is static; a
  // throwing one left in place would fail the next test's pool.
  void TearDown() override {
    engine::Debug::SetHandler(saved);
    Easter2020ActivityModel::SetPoolSeam({});
    Easter2020Fixture::TearDown();
  }
  // Runs 60 steps to the second. The added 0.5 rounds before the cast cuts: 0.6 s gives 36.5, so
  // 36 steps.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Picks the game events of one type, oldest first. The queue is read and not emptied, so a later
  // call finds the second event of a type at index 1.
  static std::vector<BiEventRM9::GameEvent> Games(int type) {
    std::vector<BiEventRM9::GameEvent> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_game_event() && m.game_event().game_event_type() == type) out.push_back(m.game_event());
    return out;
  }
  std::shared_ptr<testsupport::CapturingLogHandler> log;
  std::shared_ptr<engine::LogHandler> saved;
};

// ---- configuration and model ----

TEST_F(Easter2020EntryTest, TheMapConfigurationIsOneSingletonOfMap98InWorld99) {
  auto& levels = Easter2020LevelConfigManager::instance();
  EXPECT_EQ(Easter2020LevelConfigManager::WorldId, 99);
  EXPECT_EQ(Easter2020LevelConfigManager::MapId, 98);
  EXPECT_EQ(&M().LevelConfig(), &levels) << "the model reads the singleton";
  const std::vector<std::string> bundles = {"ui/map98.ab", "audios/bgm/bgm_easter.ab", "spriteatlas/map98gameatlas.ab"};
  EXPECT_EQ(*levels.AllResInMap(), bundles);
  EXPECT_EQ(*levels.AllResInGameScene(), bundles);
  EXPECT_EQ(levels.ActivityLevelConfigs().size(), 3u);
  EXPECT_FALSE(levels.TimelineConfigs().empty());
  // Neither a bare level number nor a full id (98011 is map 98's first level) has a milestone;
  // callers get null.
  EXPECT_EQ(levels.GetMilestoneConfigByLevelId(1), nullptr);
  EXPECT_EQ(levels.GetMilestoneConfigByLevelId(98011), nullptr);
}

TEST_F(Easter2020EntryTest, ThePoolOfEighteenCardCellsWaitsForTheResourcesAndAFailingPoolIsLoggedOnly) {
  // The entry's resources are known downloaded only after the entry itself: the pool comes with the next call.
  M().InitResPool();
  EXPECT_TRUE(ObjectPoolManager::ExistResInPool("Easter2020MainUICell"));
  // Idle cells are children of the pool's root. Searching at position 0 is a prefix test, so an
  // instance with something after the layout's name still counts.
  int idle = 0;
  engine::Transform* root = ObjectPoolManager::Instance().Root()->transform();
  for (int i = 0; i < root->ChildCount(); ++i)
    if (root->GetChild(i)->gameObject()->Name().rfind("Easter2020MainUICell", 0) == 0) ++idle;
  EXPECT_EQ(idle, Easter2020ActivityModel::kCellPoolSize);

  // The seam must be set before the listing, since taking the new entry is what makes the pool.
  // The new id tells this entry from "easter-1".
  Easter2020ActivityModel::SetPoolSeam([] { throw std::runtime_error("no cells"); });
  List(SampleConfig(), "easter-2");
  EXPECT_TRUE(log->Contains("InitResPool error : no cells"));
  EXPECT_EQ(M().ActivityId, "easter-2");
  EXPECT_EQ(Easter2020ActivityModelHelper::CurrentState(), Easter2020ActivityModelHelper::ActivityState::Open)
      << "the entry is taken all the same";
}

TEST_F(Easter2020EntryTest, EnteringTheSceneGoesThroughTheEventsLoadingScreenAndSavesTheEntryGuide) {
  Easter2020ActivityModelHelper::EnterActivityScene(true);
  EXPECT_TRUE(Easter2020ActivityModelHelper::_openLevelStartWindow);
  EXPECT_EQ(UiLoadingController::CurrLoadingPrefab, "UI/Easter2020/EasterLoading");
  EXPECT_TRUE(WorldGuideManager::Instance()->IsFinished(41001));
  EXPECT_FALSE(ClientMgr::Instance()->EnterWorldParm->RecommendLevel);
  EXPECT_EQ(ClientMgr::Instance()->EnterWorldParm->WorldId, ClientMgr::Instance()->CurrWorldId);
  // The flag and the loading prefab are static and outlive the test, so they are put back by hand.
  Easter2020ActivityModelHelper::_openLevelStartWindow = false;
  UiLoadingController::SetLoadingPrefab("", true);
}

// An id that was never listed still gets a record. The pointer comparison shows that asking again
// returns the same object.
TEST_F(Easter2020EntryTest, ARecordOfAnyEventIdIsMadeWithTheFreeBells) {
  auto other = Easter2020ActivityModelHelper::GetStorage("easter-old");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->Bell(), 5);
  EXPECT_EQ(Easter2020ActivityModelHelper::GetStorage("easter-old"), other);
  EXPECT_NE(other, M().GetStorage());
}

TEST_F(Easter2020EntryTest, AGoldenRewardRaisesTheCardsAlbumRowOnTheBus) {
  Albums().SaveCard(20001, false);
  Record().GoldenCouponState = true;
  int cardId = 0, events = 0;
  auto token = EventDispatcher::Instance()->AddEventListener(kGoldenRewardEvent, [&](BaseEvent& e) {
    ++events;
    // An event of another type, or one without its card row, leaves cardId at 0 and fails the last
    // check.
    if (auto* got = dynamic_cast<Easter2020ActivityModel::GoldenRewardEvent*>(&e); got && got->CardConfig)
      cardId = got->CardConfig->CardId();
  });
  EXPECT_TRUE(M().ClaimGoldenReward(20001));
  Step();
  // The listener captures locals by reference, so it has to go before the test returns. The step
  // before it gives a queued event time to arrive.
  EventDispatcher::Instance()->RemoveEventListener(kGoldenRewardEvent, token);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(cardId, 20001);
}

// ---- album analytics ----

TEST_F(Easter2020EntryTest, TheAlbumEventsNameTheEventAndTellWhetherEveryCardIsOwned) {
  Easter2020ActivityBI::OpenGallery();
  auto open = Games(208);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].data1(), "OPS_EVENT_TYPE_EASTER");
  EXPECT_EQ(open[0].data2(), "");
  Albums().SaveCard(20001, false);
  Albums().SaveCard(20002, false);
  Albums().SaveCard(20003, false);
  // Sent with three of the four Easter cards owned, so it says "miss" and keeps that value. Saving
  // 20004 then completes the album, and the share event says "own".
  Easter2020ActivityBI::ViewCards();
  Albums().SaveCard(20004, false);
  Easter2020ActivityBI::ShareGallery();
  ASSERT_EQ(Games(209).size(), 1u);
  EXPECT_EQ(Games(209)[0].data2(), "miss");
  ASSERT_EQ(Games(188).size(), 1u);
  EXPECT_EQ(Games(188)[0].data1(), "OPS_EVENT_TYPE_EASTER");
  EXPECT_EQ(Games(188)[0].data2(), "own");
  // Without the album there is nothing to tell.
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(
      R"({"activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024, "DownloadRes": []}],
          "cardconfig": []})");
  // The models are built again without an Easter row, so no Easter album is found. The event is
  // still sent, the second of type 209, but its ownership field is blank.
  GalleryActivityModelManager::Instance()->Init();
  Easter2020ActivityBI::ViewCards();
  ASSERT_EQ(Games(209).size(), 2u);
  EXPECT_EQ(Games(209)[1].data2(), "");
}

TEST_F(Easter2020EntryTest, TheEventsAlbumReportsThroughTheEventsOwnAnalytics) {
  auto album = M().GetGalleryActivityModel();
  ASSERT_TRUE(album);
  AlbumBI::OpenGallery(album.get());
  ASSERT_EQ(Games(208).size(), 1u) << "one entry event, not the album's own and the event's";
  EXPECT_EQ(Games(208)[0].data1(), "OPS_EVENT_TYPE_EASTER");
  // Uninstalled, the same call falls back to the album's own report. The queue still holds the
  // first event, so the total is 1 + 1 = 2.
  UninstallEaster2020();
  AlbumBI::OpenGallery(album.get());
  EXPECT_EQ(Games(208).size(), 2u) << "the album's own send once the event is gone";
  InstallEaster2020();
}

// ---- entry button and notices ----

TEST_F(Easter2020EntryTest, TheButtonShowsItsRedDotAndRefreshesItsCountdownOnceASecond) {
  engine::GameObject* list = engine::GameObject::Create("List");
  list->AddComponent<engine::RectTransform>();
  auto* button = Easter2020ButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  const auto& v = button->view();
  ASSERT_TRUE(v.Reminder);
  EXPECT_TRUE(v.Reminder->ActiveSelf());
  auto* dot = v.Reminder->GetComponent<RedPointController>();
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->RedPointKey, "Easter2020Button");
  Step();
  const std::string first = v.TimerText->text();
  EXPECT_EQ(first, Easter2020ActivityModelHelper::GetLeftTimeStr(Easter2020ActivityModelHelper::ActivityState::None));
  // An hour in milliseconds. The label is now out of date, but keeps its old text until its own
  // one-second refresh.
  now += 3'600'000;
  Seconds(0.5);
  EXPECT_EQ(v.TimerText->text(), first) << "not before a second";
  Seconds(0.6);
  EXPECT_NE(v.TimerText->text(), first);
  EXPECT_EQ(button->SendedBi, true);
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON).size(), 1u);
  engine::Destroy(list);
}

// The fixture records which window was asked for; this test reads the text of live windows, so it
// installs and opens the real ones.
TEST_F(Easter2020EntryTest, TheNoticeCountsDownOnceASecondAndTheDoubleNoticeReportsItselfWhenOpened) {
  InstallEaster2020Windows();
  Easter2020NoticeController::Open(true);
  auto* notice = UIManager::Instance()->GetUIWindow<Easter2020NoticeController>();
  ASSERT_NE(notice, nullptr);
  Step();
  const std::string first = notice->view().TimerText->text();
  now += 3'600'000;
  Seconds(0.5);
  EXPECT_EQ(notice->view().TimerText->text(), first);
  Seconds(0.6);
  EXPECT_NE(notice->view().TimerText->text(), first);
  ASSERT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION).size(), 1u);
  EXPECT_TRUE(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION)[0].is_auto());

  Easter2020DoubleRewardNoticeController::Open();
  // The queue still holds the first notice's event, so the double notice's is at index 1.
  const auto sent = Ops(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_FALSE(sent[1].is_auto());
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Easter2020/Easter2020DoubleRewardNotice"));
}

TEST_F(Easter2020EntryTest, TheMultiplierCheckLeavesTheReportToTheNotice) {
  // The sample's multiplier opens 3,600 s after kStart, at 4,600,000 ms; this is one millisecond
  // later.
  now = kStart + 3'600'001;
  EXPECT_TRUE(Easter2020ActivityModelHelper::CheckDoubleRewardNoticePop());
  // The opener is still the fixture's recorder, so no real notice opens. A report in the queue
  // would come from the check itself.
  EXPECT_EQ(windows.back(), "double notice");
  EXPECT_TRUE(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION).empty()) << "the notice's Open sends it";
}

// ---- floating counter ----

TEST_F(Easter2020EntryTest, TheCounterCountsUpWhenItsClipAsksAndEndsWithTheTipWhenGivenItsNode) {
  engine::GameObject* go = engine::Resources::InstantiateLayout("UI/Easter2020/Easter2020FloatingObject");
  ASSERT_NE(go, nullptr);
  Easter2020FloatingObjectView view;
  ASSERT_TRUE(view.FindChildren(go->transform(), false));
  auto* animator = go->Find("XmasFloatingObject")->AddComponent<Easter2020FloatingObjectAnimator>();
  animator->Init(view.QuantityText.Get(), 2, 3, 3, false, view.ShowTipNode.Get());
  // Called as the clip's event would call it, so the clip's wait is left out and just the
  // half-second count remains: "2/3" after 0.4 s, "3/3" by 1.2 s.
  animator->OnAnimationShowNumber();
  EXPECT_EQ(view.QuantityText->text(), "2/3");
  Seconds(0.4);
  EXPECT_EQ(view.QuantityText->text(), "2/3") << "the count waits half a second";
  Seconds(0.8);
  EXPECT_EQ(view.QuantityText->text(), "3/3");
  EXPECT_EQ(animator->Current(), 3);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/TipBox"));
  engine::Destroy(go);
}

// The counter of the level windows: its appear clip starts the count on the body's animator
// component; an egg just reached in a level plays "RewardTips" after 0.3 s and ends with the tip.
TEST_F(Easter2020EntryTest, TheLevelWindowsCounterCountsOnItsClipAndAJustReachedEggPlaysRewardTipsAndTheTip) {
  // The sample's eggs stand at 3, 6 and 10 won levels. The third win fills the first egg, 2/3 to
  // 3/3; the fourth counts for the second egg, 3/6 to 4/6. With a half-second count, ends of 1.5
  // and 1.0 s mean the clip waits 1.0 s in a level and 0.5 s before one.
  const struct {
    int won;
    bool inLevel;
    const char* sprite;
    const char* before;
    const char* after;
    double countEnds;  // seconds: the clip's wait plus the half-second count
    bool reached;
  } cases[] = {
      {3, true, "Easter2020_egg_1", "2/3", "3/3", 1.5, true},
      {4, true, "Easter2020_egg_2", "3/6", "4/6", 1.5, false},
      {4, false, "Easter2020_egg_2", "3/6", "4/6", 1.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.won) + (c.inLevel ? " won, in a level" : " won, before a level"));
    // Win adds levels and removes none, so the record is emptied to keep a row independent of the
    // one before.
    Record().LevelResult.Clear();
    Win(c.won);
    engine::GameObject* go = engine::Resources::InstantiateLayout("UI/Easter2020/Easter2020FloatingObject");
    ASSERT_NE(go, nullptr);
    auto* counter = go->AddComponent<Easter2020FloatingObjectController>();
    counter->Show(c.inLevel);
    const auto& view = counter->View();
    ASSERT_TRUE(view.XmasFloatingObject && view.IconImage);
    EXPECT_EQ(view.IconImage->SpriteName(), c.sprite);
    auto* body = view.XmasFloatingObject->GetComponent<engine::Animator>();
    ASSERT_NE(body, nullptr);
    auto* count = view.XmasFloatingObject->GetComponent<Easter2020FloatingObjectAnimator>();
    ASSERT_NE(count, nullptr) << "the count runs on the body's animator component";
    Seconds(0.25);
    EXPECT_TRUE(body->IsInState(Easter2020FloatingObjectAnimator::kAppear));
    EXPECT_EQ(counter->ShownText(), c.before);
    Seconds(0.1);
    EXPECT_EQ(body->IsInState(Easter2020FloatingObjectAnimator::kRewardTips), c.reached);
    // Stops 0.1 s before the end: 0.35 s have run, so a count ending at 1.5 s gets 1.05 s more.
    // The 0.3 s below then pass the end by 0.2 s.
    Seconds(c.countEnds - 0.35 - 0.1);
    EXPECT_EQ(counter->ShownText(), c.before) << "the count has not ended yet";
    Seconds(0.3);
    EXPECT_EQ(counter->ShownText(), c.after);
    EXPECT_EQ(UIManager::Instance()->IsWindowOpen("Common/TipBox"), c.reached);
    // The tip box of the first row would still be open in the second, which expects none.
    UIManager::Instance()->CloseAllWindows();
    engine::Destroy(go);
    Step();
  }
}

// ---- bindings ----

TEST_F(Easter2020EntryTest, TheButtonNoticesAndSmallLayoutsBindAndAMissingChildFailsTheBindNamingIt) {
  using windowbindtest::Attach;
  // A row names a layout, a child to leave out and a way to bind the rest; windows use Attach,
  // plain components are added and hand back their view. The last path ends in a space that
  // belongs to the child's name, so trimming it would look for another child.
  const windowbindtest::MissingChildCase cases[] = {
      {"Easter2020/Easter2020Notice", "ROOT/TimerGroup/UIBG/__TimerText", Attach<Easter2020NoticeController>},
      {"Easter2020/Easter2020Notice", "ROOT/TopGroup/__close", Attach<Easter2020NoticeController>},
      {"Easter2020/Easter2020DoubleRewardNotice", "ROOT/BG/Image/__MultipleText",
       Attach<Easter2020DoubleRewardNoticeController>},
      {"Easter2020/Easter2020Button", "Root/__Reminder",
       [](engine::GameObject* root) -> const CodeGenView* {
         return &root->AddComponent<Easter2020ButtonController>()->view();
       }},
      {"Easter2020/Easter2020FloatingObject", "XmasFloatingObject/QuantityGroup/__QuantityText",
       [](engine::GameObject* root) -> const CodeGenView* {
         return &root->AddComponent<Easter2020FloatingObjectController>()->View();
       }},
      {"Easter2020/Easter2020Button", "Root/TimerGroup/__TimerText ",
       [](engine::GameObject* root) -> const CodeGenView* {
         return &root->AddComponent<Easter2020ButtonController>()->view();
       }},
  };
  for (const auto& c : cases) windowbindtest::ExpectTheBindFailsWithoutTheChild(c);
  const struct {
    const char* layout;
    std::function<std::unique_ptr<CodeGenView>()> make;
  } views[] = {
      {"Easter2020/Easter2020FloatingObject", [] { return std::make_unique<Easter2020FloatingObjectView>(); }},
      {"Easter2020/Easter2020Currency", [] { return std::make_unique<Easter2020CurrencyView>(); }},
      {"Easter2020/Easter2020FlyCurrency", [] { return std::make_unique<Easter2020FlyCurrencyView>(); }},
      {"Easter2020/easterbunny", [] { return std::make_unique<easterbunnyView>(); }},
      {"Easter2020/EasterLoading", [] { return std::make_unique<EasterLoadingView>(); }},
  };
  for (const auto& c : views) {
    SCOPED_TRACE(c.layout);
    engine::GameObject* root = engine::Resources::InstantiateLayout(std::string("UI/") + c.layout);
    ASSERT_NE(root, nullptr);
    auto view = c.make();
    EXPECT_TRUE(view->FindChildren(root->transform(), false));
    EXPECT_TRUE(view->MissingPaths().empty());
    engine::Destroy(root);
    Step();
  }
}

}  // namespace
}  // namespace easter2020test
