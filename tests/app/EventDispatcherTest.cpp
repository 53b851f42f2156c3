/*
 * Exercises the event bus: registration by object and method or by callback token, queued and
 * immediate delivery, raises from worker threads, and the names and payloads of the event classes.
 * Raise puts an event on the queue, Step runs a frame that delivers what is waiting, and
 * DispatchEventImmediate calls the listeners without using the queue. Listeners mostly append to a
 * shared journal that is compared as a whole, so the order and the number of calls are checked
 * together.
 */
#include "app/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/GameEvents.h"
#include "support/engine/WorldTest.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace event_dispatcher_test {

namespace {

// A listener component that records what reached it in a shared journal.
class Recorder : public engine::Behaviour {
 public:
  // Must be set before the first event arrives, because both listener methods use it without a
  // null check; MakeRecorder does this.
  std::vector<std::string>* journal = nullptr;
  std::string name = "recorder";
  // Optional hook that runs after the journal entry is written, so an event it dispatches at once
  // would be recorded after the one that caused it.
  std::function<void(BaseEvent&)> onEvent;

  void OnEvent(BaseEvent& e) {
    journal->push_back(name + ":" + e.type);
    if (onEvent) onEvent(e);
  }
  // A second method with the same signature, which lets a test register two different listeners on
  // one object and tell them apart by the ".other" mark.
  void OnOther(BaseEvent& e) { journal->push_back(name + ".other:" + e.type); }
};

// A plain (non-engine) listener owned by shared_ptr.
struct PlainListener {
  // Points at the fixture's journal without owning it, so the entries survive when the listener
  // itself is released.
  std::vector<std::string>* journal;
  void OnEvent(BaseEvent& e) { journal->push_back("plain:" + e.type); }
};

class EventDispatcherTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Fetched again for every test, after the base class has set up the world.
    bus = EventDispatcher::Instance();
  }

  // Gives each recorder a game object of its own, so a test can destroy one listener without
  // touching the others. The name marks its journal entries: "r" receiving event "A" writes "r:A".
  Recorder* MakeRecorder(const std::string& name) {
    auto* r = engine::GameObject::Create(name)->AddComponent<Recorder>();
    r->journal = &journal;
    r->name = name;
    return r;
  }
  // Returns what the bus reports: true when the event was queued, false when it was not, either
  // because the name has no listener or because the lock could not be taken in time.
  bool Raise(const std::string& type) { return bus->DispatchEvent(std::make_shared<BaseEvent>(type)); }

  EventDispatcher* bus = nullptr;
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

// Listeners are looked up twice, once when the event is raised and again when it is delivered. The
// first half covers a listener that comes too late for the raise, the last part one that leaves
// before the delivery.
TEST_F(EventDispatcherTest, QueuesOnlyWhileAListenerExistsAndDeliversInRaiseOrderNextStep) {
  // No listener at raise time: dropped, even though one registers before the step.
  EXPECT_FALSE(Raise("A"));
  Recorder* r = MakeRecorder("r");
  bus->AddEventListener("A", r, &Recorder::OnEvent);
  bus->AddEventListener("B", r, &Recorder::OnEvent);
  Step();
  EXPECT_TRUE(journal.empty());

  // The two A events stay separate and are not grouped by name, so the step has to deliver A, B,
  // A.
  EXPECT_TRUE(Raise("A"));
  EXPECT_TRUE(Raise("B"));
  EXPECT_TRUE(Raise("A"));
  EXPECT_TRUE(journal.empty()) << "queued events wait for the frame step";
  Step();
  EXPECT_EQ(journal, (Journal{"r:A", "r:B", "r:A"}));

  // Queued while listened to, listener gone before the step: dropped at delivery.
  journal.clear();
  EXPECT_TRUE(Raise("A"));
  bus->RemoveEventListener("A", r, &Recorder::OnEvent);
  // Two steps are run so that an event that was merely postponed, not dropped, would still show up
  // in the journal.
  Step(2);
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventDispatcherTest, EventsRaisedByListenersAreDeliveredInTheSameStepAfterTheWaitingOnes) {
  Recorder* r = MakeRecorder("r");
  // The queue starts as first, other. Delivering "first" puts "second" behind "other", and
  // delivering "second" adds "third", so a single step has to go on until the queue is empty and
  // calls first, other, second, third.
  r->onEvent = [&](BaseEvent& e) {
    if (e.type == "first") {
      EXPECT_TRUE(Raise("second"));
    }
    if (e.type == "second") {
      EXPECT_TRUE(Raise("third"));
    }
  };
  for (const char* type : {"first", "second", "third", "other"}) bus->AddEventListener(type, r, &Recorder::OnEvent);
  Raise("first");
  Raise("other");
  Step();
  EXPECT_EQ(journal, (Journal{"r:first", "r:other", "r:second", "r:third"}));
  // A further step must add nothing; a fifth entry would mean that an event had stayed in the
  // queue after its delivery.
  Step();
  EXPECT_EQ(journal.size(), 4u);
}

// A registration is identified by the event name, the object and the method together. Duplicates
// are kept as separate entries, and each removal takes away one of them.
TEST_F(EventDispatcherTest, ListenerIdentityIsTheSameMethodOfTheSameObject) {
  Recorder* a = MakeRecorder("a");
  Recorder* b = MakeRecorder("b");
  bus->AddEventListener("E", a, &Recorder::OnEvent);
  bus->AddEventListener("E", a, &Recorder::OnEvent);  // twice: called twice
  bus->AddEventListener("E", a, &Recorder::OnOther);
  bus->AddEventListener("E", b, &Recorder::OnEvent);
  bus->DispatchEventImmediate(std::make_shared<BaseEvent>("E"));
  EXPECT_EQ(journal, (Journal{"a:E", "a:E", "a.other:E", "b:E"}));

  struct Case {
    const char* what;
    std::function<void()> remove;
    Journal after;
  };
  // The rows build on each other and must stay in this order, because each removal works on what
  // the earlier ones left. After the first row the list holds a.OnEvent, a.OnOther and b.OnEvent;
  // the next two rows match nothing, and the last three empty it one by one.
  const Case cases[] = {
      {"one removal leaves one registration", [&] { bus->RemoveEventListener("E", a, &Recorder::OnEvent); },
       {"a:E", "a.other:E", "b:E"}},
      {"a method never registered changes nothing", [&] { bus->RemoveEventListener("E", b, &Recorder::OnOther); },
       {"a:E", "a.other:E", "b:E"}},
      {"another name changes nothing", [&] { bus->RemoveEventListener("F", a, &Recorder::OnOther); },
       {"a:E", "a.other:E", "b:E"}},
      {"the other method of the same object", [&] { bus->RemoveEventListener("E", a, &Recorder::OnOther); },
       {"a:E", "b:E"}},
      {"the same method of another object", [&] { bus->RemoveEventListener("E", b, &Recorder::OnEvent); }, {"a:E"}},
      {"the last one", [&] { bus->RemoveEventListener("E", a, &Recorder::OnEvent); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.remove();
    journal.clear();
    // Immediate dispatch is used to look at the registrations, so no frame step is needed between
    // the rows.
    bus->DispatchEventImmediate(std::make_shared<BaseEvent>("E"));
    EXPECT_EQ(journal, c.after);
  }
  EXPECT_FALSE(Raise("E")) << "no entry is left once the last listener is removed";
}

TEST_F(EventDispatcherTest, CallbackListenersAreRemovedByTheirToken) {
  // A callback has no object and method to compare, so the token returned here is the only way to
  // name the registration when removing it.
  auto t1 = bus->AddEventListener("E", [&](BaseEvent&) { journal.push_back("one"); });
  auto t2 = bus->AddEventListener("E", [&](BaseEvent&) { journal.push_back("two"); });
  EXPECT_NE(t1, t2);
  bus->RemoveEventListener("E", t1);
  // Removing with a used token must do nothing. If it took whatever listener came next, "two"
  // would be missing below.
  bus->RemoveEventListener("E", t1);
  bus->DispatchEventImmediate(std::make_shared<BaseEvent>("E"));
  EXPECT_EQ(journal, (Journal{"two"}));
}

TEST_F(EventDispatcherTest, ImmediateDeliveryCallsNowAndLeavesTheQueueAlone) {
  Recorder* r = MakeRecorder("r");
  // With no listener under the name, immediate delivery reports false, just as a queued raise
  // does.
  EXPECT_FALSE(bus->DispatchEventImmediate(std::make_shared<BaseEvent>("E")));
  bus->AddEventListener("E", r, &Recorder::OnEvent);
  Raise("E");  // queued
  // One event of the same name is already waiting, yet the journal gets a single entry here: the
  // immediate call neither delivers the waiting event nor removes it, and the step below brings
  // the second entry.
  EXPECT_TRUE(bus->DispatchEventImmediate(std::make_shared<BaseEvent>("E")));
  EXPECT_EQ(journal, (Journal{"r:E"}));
  Step();
  EXPECT_EQ(journal, (Journal{"r:E", "r:E"})) << "only the queued one arrives in the step";
  // A null event is an error in both paths and throws, whereas an event without listeners only
  // returns false.
  EXPECT_THROW(bus->DispatchEvent(nullptr), std::invalid_argument);
  EXPECT_THROW(bus->DispatchEventImmediate(nullptr), std::invalid_argument);
}

TEST_F(EventDispatcherTest, AWorkerThreadRaiseIsDeliveredOnTheMainThreadInTheNextStep) {
  std::vector<std::thread::id> threads;
  // The callback notes the thread it runs on, which is compared with the test's own thread at the
  // end.
  bus->AddEventListener("DOWNLOAD_FINISH", [&](BaseEvent&) { threads.push_back(std::this_thread::get_id()); });
  bool queued = false;
  std::thread worker([&] { queued = bus->DispatchEvent(std::make_shared<DownloadFinishEvent>()); });
  // Joining first makes it safe to read queued here. The empty list checked next shows that the
  // raise did not run the callback on the worker.
  worker.join();
  EXPECT_TRUE(queued);
  EXPECT_TRUE(threads.empty());
  Step();
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_EQ(threads[0], std::this_thread::get_id());
}

// A step keeps the bus locked while it calls listeners, and a raise from another thread waits for
// the lock only for a limited time. When that runs out the event is not queued, and the caller
// learns of it only from the false result.
TEST_F(EventDispatcherTest, ARaiseThatCannotTakeTheLockDuringADeliveryIsLost) {
  int late = 0;
  // Starts as true so that the false expected later can only come from the failed raise.
  bool workerQueued = true;
  bus->AddEventListener("late", [&](BaseEvent&) { ++late; });
  bus->AddEventListener("slow", [&](BaseEvent&) {
    // The step holds the lock for the whole delivery; the worker gives up after 200 ms.
    std::thread worker([&] { workerQueued = Raise("late"); });
    // Joining inside the listener keeps the delivery, and with it the lock, going until the worker
    // has given up. Without the join the worker could get the lock after the step and the event
    // would be queued.
    worker.join();
  });
  Raise("slow");
  // The second step would deliver "late" if it had been queued after all.
  Step(2);
  EXPECT_FALSE(workerQueued);
  EXPECT_EQ(late, 0);
  // Released after the delivery: other threads raise again.
  std::thread([&] { workerQueued = Raise("late"); }).join();
  EXPECT_TRUE(workerQueued);
  Step();
  EXPECT_EQ(late, 1);
}

// Covers two kinds of owner: an engine object, which counts as gone once it is destroyed, and a
// shared_ptr object, which is gone when its last reference is dropped. The bus therefore must not
// keep the plain listener alive itself.
TEST_F(EventDispatcherTest, AListenerWhoseOwnerIsGoneIsSkippedAndDropped) {
  Recorder* live = MakeRecorder("live");
  Recorder* doomed = MakeRecorder("doomed");
  auto plain = std::make_shared<PlainListener>(PlainListener{&journal});
  // The doomed and plain listeners are registered ahead of the live one, so "live:E" also shows
  // that delivery carries on past a skipped entry.
  bus->AddEventListener("E", doomed, &Recorder::OnEvent);
  bus->AddEventListener("E", plain, &PlainListener::OnEvent);
  bus->AddEventListener("E", live, &Recorder::OnEvent);

  Raise("E");  // queued while every owner is alive
  engine::Destroy(doomed->gameObject());
  // This is the last strong reference, so unlike the game object above, the plain listener is gone
  // before the step and gets no call.
  plain.reset();
  Step();  // the destroy is carried out at the end of this frame, after delivery
  EXPECT_EQ(journal, (Journal{"doomed:E", "live:E"}));

  journal.clear();
  Raise("E");
  Step();
  EXPECT_EQ(journal, (Journal{"live:E"}));

  // Once every owner is gone the name has no listener left.
  engine::DestroyImmediate(live->gameObject());
  journal.clear();
  // Returns true although nobody is called: the entry of the destroyed owner is still registered
  // when the call starts. This pass drops it, which is why the Raise below finds no listener and
  // returns false.
  EXPECT_TRUE(bus->DispatchEventImmediate(std::make_shared<BaseEvent>("E")));
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(Raise("E"));
}

// An exception from a listener is logged and ends the step. The remaining listeners of that event
// are not called, and the events behind it stay queued for the next step.
TEST_F(EventDispatcherTest, AFailingListenerStopsItsEventButNotTheRestOfTheQueue) {
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  testsupport::CapturingLogHandler* log = handler.get();
  // The fixture does not look after the log handler, so this test saves it and puts it back at its
  // end. The checks in between use EXPECT, which carries on after a failure, so the restore is
  // still reached.
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(handler);

  bus->AddEventListener("E", [&](BaseEvent&) { throw std::runtime_error("listener failed"); });
  bus->AddEventListener("E", [&](BaseEvent& e) { journal.push_back("after:" + e.type); });
  bus->AddEventListener("F", [&](BaseEvent& e) { journal.push_back("f:" + e.type); });
  Raise("E");
  Raise("F");
  Step();
  EXPECT_TRUE(log->Contains("listener failed"));
  // Neither "after:E" nor "f:F" has arrived: the first is lost with its event, the second waits
  // for the next step.
  EXPECT_TRUE(journal.empty());
  Step();
  EXPECT_EQ(journal, (Journal{"f:F"}));
  // The lock was released: a worker can raise again.
  bool queued = false;
  // The raise must come from another thread to prove this. Listeners can raise on the main thread
  // during a delivery, so a raise from here could succeed even with the lock still held.
  std::thread([&] { queued = Raise("F"); }).join();
  EXPECT_TRUE(queued);
  engine::Debug::SetHandler(previous);
}

TEST_F(EventDispatcherTest, ListenersMayChangeRegistrationsDuringDelivery) {
  EventListenerToken self = 0;
  // The token is known only after AddEventListener returns, so the callback captures self by
  // reference and reads it later, when the step runs.
  self = bus->AddEventListener("E", [&](BaseEvent&) {
    journal.push_back("once");
    bus->RemoveEventListener("E", self);
    bus->AddEventListener("E", [&](BaseEvent&) { journal.push_back("added"); });
  });
  bus->AddEventListener("E", [&](BaseEvent&) { journal.push_back("stays"); });
  Raise("E");
  Step();
  EXPECT_EQ(journal, (Journal{"once", "stays"})) << "a delivery calls the listeners it started with";
  journal.clear();
  Raise("E");
  Step();
  // The listener added during the first delivery now takes part, behind "stays" because it was
  // registered later, and "once" is gone.
  EXPECT_EQ(journal, (Journal{"stays", "added"}));
}

// Both events are queued before the clear. A has no listener at delivery and is dropped, while B
// goes to the listener registered after the clear, even though it was raised before that listener
// existed.
TEST_F(EventDispatcherTest, ClearEventDropsListenersButKeepsTheQueue) {
  bus->AddEventListener("A", [&](BaseEvent& e) { journal.push_back("old:" + e.type); });
  bus->AddEventListener("B", [&](BaseEvent& e) { journal.push_back("old:" + e.type); });
  Raise("A");
  Raise("B");
  bus->clearEvent();
  EXPECT_FALSE(Raise("A"));
  bus->AddEventListener("B", [&](BaseEvent& e) { journal.push_back("new:" + e.type); });
  Step();
  EXPECT_EQ(journal, (Journal{"new:B"}));
}

TEST_F(EventDispatcherTest, CommonEventsCarryTheirValuesToTheBus) {
  int bare = 0;
  // A wrong event type adds 100 instead of 1, so a total of 1 means exactly one call with the
  // right type.
  bus->AddEventListener("OnConfigHubUpdated", [&](BaseEvent& e) { bare += dynamic_cast<CommonEvent<>*>(&e) ? 1 : 100; });
  std::string one;
  int two = 0;
  std::string five;
  // A dynamic_cast to a reference throws when the type does not match, so a wrong event class
  // would leave the result variable at its starting value and fail the check below.
  bus->AddEventListener("One", [&](BaseEvent& e) { one = dynamic_cast<CommonEvent<std::string>&>(e).Data; });
  bus->AddEventListener("Two", [&](BaseEvent& e) {
    auto& ev = dynamic_cast<CommonEvent<int, bool>&>(e);
    // Both values matter: 7 is stored only if the flag arrived as true, otherwise -1.
    two = ev.Data2 ? ev.Data1 : -1;
  });
  bus->AddEventListener("Five", [&](BaseEvent& e) {
    auto& ev = dynamic_cast<CommonEvent<int, int, int, int, std::string>&>(e);
    // The four numbers are added before being turned into text, so 1, 2, 3, 4 and "!" give "10!".
    five = std::to_string(ev.Data1 + ev.Data2 + ev.Data3 + ev.Data4) + ev.Data5;
  });
  EXPECT_TRUE(CommonEvent<>::DispatchEvent("OnConfigHubUpdated"));
  EXPECT_TRUE(CommonEvent<int>::DispatchEvent("One", std::string("text")));  // generic in its own value type
  EXPECT_TRUE((CommonEvent<int, bool>::DispatchEvent("Two", 7, true)));
  EXPECT_TRUE((CommonEvent<int, int, int, int, std::string>::DispatchEvent("Five", 1, 2, 3, 4, std::string("!"))));
  EXPECT_FALSE(CommonEvent<>::DispatchEvent("Nobody"));
  Step();
  EXPECT_EQ(bare, 1);
  EXPECT_EQ(one, "text");
  EXPECT_EQ(two, 7);
  EXPECT_EQ(five, "10!");
}

// ---- the event classes ----

using Corvane::Config::Gallery::GalleryDebrisType;

// Listeners register under these strings, so changing one cuts them off without a compile error.
// The names cannot be derived from the class names: UnlockNewRestaurantEvent, for instance, uses
// UNLOCK_NEW_RESTAURANT_AFTER_WINDOW_CLOSED. A new event class needs a row here.
TEST(GameEventsTest, EveryClassSetsItsName) {
  const std::vector<std::pair<std::shared_ptr<BaseEvent>, std::string>> cases = {
      {std::make_shared<CoinChangedEvent>(1, 2, true, false), "COIN_CHANGED"},
      {std::make_shared<DiamondChangeEvent>(1, 2), "DIAMOND_CHANGED"},
      {std::make_shared<EnergyChangedEvent>(false, 1, 2), "ENERGY_CHANGED"},
      {std::make_shared<EndlessActivityEnergyChangedEvent>(1, 2), "ENDLESS_ACTIVITY_ENERGY_CHANGED"},
      {std::make_shared<NoDieChallengeEnergyChangedEvent>(1, 2), "NO_DIE_CHALLENGE_ENERGY_CHANGED"},
      {std::make_shared<DebrisChangeEvent>(GalleryDebrisType{1}, 1, 2), "DEBRIS_CHANGED"},
      {std::make_shared<AddKeyEvent>(1), "ADD_KEY"},
      {std::make_shared<AddLotteryCountEvent>(1), "ADD_LOTTERY"},
      {std::make_shared<UseItemEvent>(1), "USE_ITEM"},
      {std::make_shared<UnlimitedBoostChanged>(), "UNLIMITED_BOOST_CHANGED"},
      {std::make_shared<UpGradeCookerEvent>(ECurrencyType::WORLD1_COIN, 5), "UPGRADECOOKER"},
      {std::make_shared<UpGradeFoodEvent>(ECurrencyType::DIAMOND, 5), "UPGRADEFOOD"},
      {std::make_shared<LevelResultEvent>(true), "LEVEL_RESULT"},
      {std::make_shared<PassCheckPointEvent>(1011, 3), "PASS_CHECKPOINT"},
      {std::make_shared<ServeCustomerEvent>(4, true), "SERVE_CUSTOMER"},
      {std::make_shared<DishSentEvent>(std::map<std::string, int>{}, true), "DISH_SENT"},
      {std::make_shared<GetComboEvent>(std::map<int, int>{}, true), "GET_COMBO"},
      {std::make_shared<LikeReceivedEvent>(1, true), "LIKE_RECEIVED"},
      {std::make_shared<AddComboCoinEvent>(1, true), "ADD_COMBOCOIN"},
      {std::make_shared<AddTipCoinEvent>(1, true), "ADD_TIPCOIN"},
      {std::make_shared<GuideGameEvent>(GGEventTypeEnum{1}, 0), "GUIDE_GAME_EVENT"},
      {std::make_shared<LevelStarsEvent>(nullptr), "LEVEL_STARS"},
      {std::make_shared<OpenLevelUIEvent>(OpenLevelUIEvent::Tab::Cooker, 3), "OPEN_LEVEL_UI"},
      {std::make_shared<TouchLevelCellEvent>(nullptr), "TOUCH_LEVEL_CELL"},
      {std::make_shared<UnlockNewRestaurantEvent>(2), "UNLOCK_NEW_RESTAURANT_AFTER_WINDOW_CLOSED"},
      {std::make_shared<UnlockNewRoundEvent>(1011), "UNLOCK_NEW_ROUND"},
      {std::make_shared<RefreshUpgradeShopEvent>(1), "REFRESH_UPGRADE_SHOP"},
      {std::make_shared<ScreenOrientationChangedEvent>(), "SCREEN_ORIENTATION_CHANGED"},
      {std::make_shared<ActivityUpdateEvent>(), "ACTIVITY_UPDATE"},
      {std::make_shared<ActivityStageCompletedEvent>(CorvaneKit::Storage::EActivityType{36}, 2), "ACTIVITY_STAGE_COMPLETED"},
      {std::make_shared<BuyGoldenCouponRefreshUIEvent>(), "BUY_GOLDENCOUPON_REFRESH_ACTIVITY_UI"},
      {std::make_shared<GalleryRefreshMainUIEvent>(1, true), "GALLERY_REFRESH_ACTIVITY_MAIN_UI"},
      {std::make_shared<LevelPassBonusRefreshMainUIEvent>(), "LEVELPASSBONUS_REFRESH_ACTIVITY_MAIN_UI"},
      {std::make_shared<CollectionRankActivityStateChangedEvent>(), "COLLECTION_RANK_ACTIVITY_STATE_CHANGED"},
      {std::make_shared<LeaderBoardPassLeagueEvent>(1), "LEADERBOARD_PASS_LEAGUE"},
      {std::make_shared<LeaderBoardTaskRewardChangeEvent>(), "LEADERBOARD_TASK_REWARDSTATE_CHANGE"},
      {std::make_shared<RefreshTokenBundleEvent>(1), "REFRESH_TOKEN_BUNDLE"},
      {std::make_shared<FoodFestivalBuyEvent>(), "FOOT_FESTIVAL_BUY"},
      {std::make_shared<DailyTaskProgressEvent>(), "DAILYTASK_PROGRESS"},
      {std::make_shared<RefreshDailyTaskShowADEvent>(1), "REFRESH_DAILYTASK_SHOWAD"},
      {std::make_shared<LoginNewDayEvent>(), "LOGIN_NEWDAY"},
      {std::make_shared<ClaimDailyBonusEvent>(3), "CLAIM_DAILY_BONUS"},
      {std::make_shared<RefreshBoostStoreEvent>(), "REFRESH_BOOST_STORE"},
      {std::make_shared<RefreshPurchaseStoreEvent>(), "REFRESH_PURCHASE_STORE"},
      {std::make_shared<SaleUpdateEvent>(), "SALE_UPDATE"},
      {std::make_shared<StoreSaleUpdateEvent>(), "STORE_SALE_UPDATE"},
      {std::make_shared<AskedforFriendGiftEvent>(std::vector<std::string>{}), "ASKEDFOR_FRIEND_GIFT"},
      {std::make_shared<SenttoFriendGiftEvent>(std::vector<std::string>{}), "SENTTO_FRIEND_GIFT"},
      {std::make_shared<ClaimedFriendGiftEvent>("g"), "CLAIMED_FRIEND_GIFT"},
      {std::make_shared<RepliedFriendGiftEvent>("g"), "REPLIED_FRIEND_GIFT"},
      {std::make_shared<ClaimedSystemMailRewardEvent>("m"), "CLAIMED_SYSTEM_MAIL_REWARD"},
      {std::make_shared<RefreshSystemMailEvent>(), "REFRESH_SYSTEM_MAIL"},
      {std::make_shared<RefreshFriendMailEvent>(), "REFRESH_FRIEND_MAIL"},
      {std::make_shared<RefreshFacebookFriendsEvent>(), "REFRESH_FACEBOOK_FRIENDS"},
      {std::make_shared<RefreshMailboxVisible>(), "REFRESH_MAILBOX_VISIBLE"},
      {std::make_shared<PopAnnouncementEvent>("m"), "POP_ANNOUNCEMENT"},
      {std::make_shared<PrivacyAcceptedEvent>(), "PRIVACY_ACCEPTED"},
      {std::make_shared<PrivacyRefusedEvent>(), "PRIVACY_REFUSED"},
      {std::make_shared<DownloadFinishEvent>(), "DOWNLOAD_FINISH"},
      {std::make_shared<DownloadFileError>(), "DOWNLOAD_ERROR"},
      {std::make_shared<LoadingEvent>("n", 0.5f, "m"), "LOADING_PROGRESS"},
      {std::make_shared<SpeedUpLoadingAnimation>(2.0f), "SPEED_UP_LOADING_ANIMATION"},
      {std::make_shared<RedPointEvent>(1, 2), "REDPOINT"},
      {std::make_shared<GetStarPosEvent>(nullptr), "GET_STAR"},
  };
  for (const auto& [evt, name] : cases) EXPECT_EQ(evt->type, name);
}

// Neighbouring arguments get different values, such as 4 and 9, so a constructor that swapped two
// fields of the same type would be caught.
TEST(GameEventsTest, PayloadsLandInTheFieldsOfTheirMeaning) {
  RedPointEvent red(4, 9);
  EXPECT_EQ(red.Index, 4);
  EXPECT_EQ(red.Value, 9);
  PassCheckPointEvent pass(1021, 3);
  EXPECT_EQ(pass.LevelID, 1021);
  EXPECT_EQ(pass.CheckPointPassStar, 3);
  DebrisChangeEvent debris(GalleryDebrisType{1025}, 40, -5);
  EXPECT_EQ(static_cast<int>(debris.GalleryDebrisType), 1025);
  EXPECT_EQ(debris.CurrentNumber, 40);
  EXPECT_EQ(debris.ChangedNumber, -5);
  LevelPassBonusRefreshMainUIEvent bonus;
  EXPECT_EQ(bonus.ActivityCardID, 0);
  EXPECT_FALSE(bonus.SpecialValue);
  // The two-argument form leaves the animation duration at zero.
  DiamondChangeEvent diamonds(10, 2);
  EXPECT_EQ(diamonds.NumberAnimationDuration, 0.0f);
  GuideGameEvent guide(GGEventTypeEnum{33}, 7);
  EXPECT_EQ(static_cast<int>(guide.GuideEventType), 33);
  EXPECT_EQ(guide.ParamId, 7);
  EXPECT_EQ(guide.LeaveCustomer, nullptr);
  EXPECT_FALSE(guide.EndAction);

  std::vector<std::string> ids{"a", "b"};
  AskedforFriendGiftEvent asked(ids);
  SenttoFriendGiftEvent sent(ids);
  // The source list is changed after both events were built. They must hold copies, since a queued
  // event is read later, when the caller's list may have changed or gone.
  ids.push_back("c");
  ids[0] = "changed";
  EXPECT_EQ(asked.FacebookIds, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(sent.FacebookIds, (std::vector<std::string>{"a", "b"}));
}

}  // namespace

}  // namespace event_dispatcher_test
