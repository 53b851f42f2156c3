/*
 * Drives an offer list and an event list through frame steps and checks which buttons they build,
 * how they order them, and when they refresh, scroll, show a guide or record buttons as seen. A
 * test registers creators that point at Feature objects, attaches a list to a built group and
 * steps once, which builds and sorts the buttons. Later edits to a Feature reach the list only
 * when an event or a direct call makes it ask again. Creators, scene factories and the guides
 * service are set through static calls, so tests that loop or install their own reset them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "boot/SceneStates.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "lobby/buttons/ButtonListFixture.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/ScrollViewExtension.h"

namespace listtest {
namespace {

using Ints = std::vector<int>;

// The creators receive raw pointers to the Features in features_, so a test can change show, top
// or key after registering and the list sees the new value when it next asks. The map must keep
// owning a Feature for as long as a creator may be called.
class ButtonListTest : public ButtonListFixture {
 protected:
  // Registers one feature per type on the offer list, keyed "k<type>".
  void OfferFeatures(const Ints& types) {
    for (int type : types) {
      std::string key = "k";
      key += std::to_string(type);
      features_[type] = std::make_unique<Feature>(Feature{key});
      OfferList::RegisterCreator(static_cast<OfferList::ButtonType>(type), CreatorOf(features_[type].get()));
    }
  }
  // at() throws for a type that was not offered, where operator[] would insert a null pointer and
  // then dereference it.
  Feature& F(int type) { return *features_.at(type); }
  std::map<int, std::unique_ptr<Feature>> features_;
};

// ---- the sort rule ----

TEST_F(ButtonListTest, PinnedThenNewThenSeenEachInTypeOrder) {
  struct Row {
    int type;
    int mark;  // 1: marked seen, -1: marked false, 0: not marked
    bool top;
  };
  struct Case {
    const char* name;
    std::vector<Row> rows;
    Ints order;
    Ints values;  // in `order`
  };
  // The expected sort value is the type's offset from 200, plus nothing when pinned, 100 when new
  // and 200 when seen. So 202 pinned gives 2 although it is marked seen, 212 without a mark gives
  // 112, and 201 marked seen stays 201. Ascending values then give the three bands, each in type
  // order.
  const std::vector<Case> cases = {
      {"seen starter pack after new weekly diamonds", {{201, 1, false}, {212, 0, false}}, {212, 201}, {112, 201}},
      {"a full piggy bank before everything, seen or not",
       {{201, 0, false}, {202, 1, true}, {205, 1, false}, {212, 0, false}},
       {202, 201, 212, 205},
       {2, 101, 112, 205}},
      {"all new in type order", {{213, 0, false}, {204, 0, false}, {210, 0, false}}, {204, 210, 213},
       {104, 110, 113}},
      {"a key marked false counts as not seen", {{203, -1, false}, {201, 1, false}}, {203, 201}, {103, 201}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new world, and the old creators are dropped before the next step,
    // because they point at the Features that clear() frees.
    engine::World::Reset();
    testsupport::BootLevelServices(5'000'000);
    features_.clear();
    OfferList::ResetCreators();
    Ints types;
    for (const Row& r : c.rows) types.push_back(r.type);
    OfferFeatures(types);
    // Pins and marks must be in place before the list is attached, since the first frame already
    // sorts by them.
    for (const Row& r : c.rows) {
      F(r.type).top = r.top;
      // A mark of -1 writes an explicit false, while 0 writes no entry; both have to sort as new.
      if (r.mark != 0) Cook().MainUIButtonListSort.Set(F(r.type).key, r.mark > 0);
    }
    auto* list = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
    Step();  // the first frame sorts
    // A wrong order ends the test here, because the checks below look buttons up by the expected
    // types and positions.
    ASSERT_EQ(list->OrderedTypes(), c.order);
    std::vector<std::string> names;
    for (size_t i = 0; i < c.order.size(); ++i) {
      IMainUIScrollListButton* b = list->GetButton(static_cast<OfferList::ButtonType>(c.order[i]));
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->SortOrder(), c.values[i]);
      EXPECT_EQ(b->Index(), static_cast<int>(i));
      names.push_back("k" + std::to_string(c.order[i]));
    }
    // The child objects must follow the sorted order too, not just the list's own record of it.
    EXPECT_EQ(ChildNames(list), names);
  }
}

TEST_F(ButtonListTest, ANewEventInstanceSortsAsNewThoughTheOldOneWasSeen) {
  OfferFeatures({201, 213});
  // Seen marks are stored by key, not by type. Changing the key before the list is attached leaves
  // 213 without a mark, so it gets 113 and sorts ahead of the seen 201, whose value is 201.
  F(213).key = "magicbox_17";
  Cook().MainUIButtonListSort.Set("magicbox_16", true);  // the previous instance
  Cook().MainUIButtonListSort.Set("k201", true);
  auto* list = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
  Step();
  EXPECT_EQ(list->OrderedTypes(), (Ints{213, 201}));
  EXPECT_EQ(list->GetButton(OfferList::ButtonType::UpgradePackage)->SortOrder(), 113);
}

// ---- seen flags at destruction ----

TEST_F(ButtonListTest, LeavingTheLobbyMarksEveryShownButtonSeen) {
  OfferFeatures({201, 212});
  // A feature that does not show gets no button, so there is nothing to mark for it when the list
  // goes.
  F(212).show = false;
  auto* group = BuildGroup("Activities", kOfferPaths);
  Attach<OfferList>(group);
  Step();
  EXPECT_FALSE(Marked("k201"));  // not while the list lives
  engine::Destroy(group);
  // The marks are checked after a further frame, once the destruction has been carried out.
  Step();
  EXPECT_TRUE(Seen("k201"));
  EXPECT_FALSE(Marked("k212"));  // never shown
}

TEST_F(ButtonListTest, QuittingTheAppFromTheLobbyMarksNothing) {
  // There are two ways to learn of a quit: the notice sent through the world to an active list,
  // and the quit request made while the group is inactive. Either must suppress the marking that
  // destruction does otherwise.
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "a hidden list, the quit request" : "the quit notice");
    engine::World::Reset();
    testsupport::BootLevelServices(5'000'000);
    features_.clear();
    OfferList::ResetCreators();
    OfferFeatures({201});
    auto* group = BuildGroup("Activities", kOfferPaths);
    Attach<OfferList>(group);
    Step();
    if (hidden) {
      group->SetActive(false);
      engine::Application::Quit();
    } else {
      engine::World::SendApplicationQuit();
    }
    engine::Destroy(group);
    Step();
    EXPECT_FALSE(Marked("k201"));
  }
}

TEST_F(ButtonListTest, ADestroyedListStopsListening) {
  OfferFeatures({201});
  // The type stays without a button, so a list that still listened would have to ask for it again
  // on the update event.
  F(201).show = false;
  auto* group = BuildGroup("Activities", kOfferPaths);
  Attach<OfferList>(group);
  Step();
  engine::Destroy(group);
  Step();
  // Counted after the destruction, so that any later increase could only come from the event
  // below.
  const int calls = F(201).calls;
  F(201).show = true;
  Dispatch(std::make_shared<ActivityUpdateEvent>());
  Step();
  EXPECT_EQ(F(201).calls, calls);
}

// ---- refresh ----

TEST_F(ButtonListTest, RefreshAsksOnlyMissingTypesAndNeverRemoves) {
  OfferFeatures({201, 204});
  F(204).show = false;
  auto* list = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
  Step();
  EXPECT_EQ(list->OrderedTypes(), (Ints{201}));
  F(201).show = false;  // a feature that ends raises its remove event; refresh keeps the button
  F(204).show = true;
  Dispatch(std::make_shared<MainUIActivityButtonListUpdateEvent>());
  Step();
  EXPECT_EQ(list->OrderedTypes(), (Ints{201, 204}));
  // 201 was asked once, at the first build, and is skipped afterwards because it has a button. 204
  // was refused at the first build and asked again by the refresh, which makes two calls.
  EXPECT_EQ(F(201).calls, 1);
  EXPECT_EQ(F(204).calls, 2);
}

TEST_F(ButtonListTest, TheNeverBuiltTypesGetNoButton) {
  Feature offer{"boost"}, event{"endless"};
  // Registration itself refuses these types, so the creators are never called, neither at the
  // first build nor by the update event.
  EXPECT_FALSE(OfferList::RegisterCreator(OfferList::ButtonType::BoostSpecialOffer, CreatorOf(&offer)));
  EXPECT_FALSE(EventList::RegisterCreator(EventList::ButtonType::EndlessTreasure2022, CreatorOf(&event)));
  auto* offers = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
  auto* events = Attach<EventList>(BuildGroup("Resident", kEventPaths));
  Dispatch(std::make_shared<ActivityUpdateEvent>());
  Step(2);
  EXPECT_EQ(offers->GetButton(OfferList::ButtonType::BoostSpecialOffer), nullptr);
  EXPECT_EQ(events->GetButton(EventList::ButtonType::EndlessTreasure2022), nullptr);
  EXPECT_EQ(offer.calls + event.calls, 0);
}

TEST_F(ButtonListTest, DownloadFinishRefreshesAtTheEndOfItsFrame) {
  OfferFeatures({207});
  F(207).show = false;
  auto* list = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
  Step();
  F(207).show = true;  // the layout asset is there now
  // Starts at -1 so that the expected 1 also proves the listener ran. A refresh made during
  // delivery, before this listener, would have shown 2.
  int callsWhenHeard = -1;
  EventDispatcher::Instance()->AddEventListener("DOWNLOAD_FINISH",
                                                [&](BaseEvent&) { callsWhenHeard = F(207).calls; });
  Dispatch(std::make_shared<DownloadFinishEvent>());
  Step();
  EXPECT_EQ(callsWhenHeard, 1);  // not refreshed while the event was delivered
  EXPECT_EQ(F(207).calls, 2);
  EXPECT_EQ(list->OrderedTypes(), (Ints{207}));
}

// ---- removal ----

TEST_F(ButtonListTest, ARemoveEventDropsTheTypeFromItsOwnListOnly) {
  // The numbers 201 and 205 exist in both lists: LevelRush is 205 and MonthCardBuy is 201 in the
  // event list. The common-list event for 205 must therefore leave the offer list's own 205 alone.
  OfferFeatures({205, 201});
  Feature rush{"LevelRush"}, month{"MonthCardBuyButton"};
  EventList::RegisterCreator(EventList::ButtonType::LevelRush, CreatorOf(&rush));
  EventList::RegisterCreator(EventList::ButtonType::MonthCardBuy, CreatorOf(&month));
  auto* offers = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
  auto* events = Attach<EventList>(BuildGroup("Resident", kEventPaths));
  Step();
  // The reference tests false once its object is destroyed, which shows that removal destroys the
  // button and does not merely forget it.
  engine::Ref<engine::GameObject> rushObject = events->GetButton(EventList::ButtonType::LevelRush)->ButtonGameObject();
  Dispatch(std::make_shared<RemoveButtonFromCommonListEvent>(205));
  Step();
  EXPECT_EQ(events->OrderedTypes(), (Ints{201}));
  EXPECT_FALSE(rushObject);
  EXPECT_EQ(events->GetButton(EventList::ButtonType::MonthCardBuy)->Index(), 0);
  EXPECT_EQ(offers->OrderedTypes(), (Ints{201, 205}));
  // A type the list does not hold only re-sorts.
  Dispatch(std::make_shared<RemoveButtonFromActivityListEvent>(212));
  Step();
  EXPECT_EQ(offers->OrderedTypes(), (Ints{201, 205}));
}

TEST_F(ButtonListTest, VisibilityAndLookups) {
  OfferFeatures({215});
  auto* list = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
  Step();
  EXPECT_TRUE(list->GetButtonVisible(OfferList::ButtonType::WatchAds));
  // Visibility follows the active state of the button's object, while the button stays in the
  // list. A type without a button counts as not visible.
  list->GetButton(OfferList::ButtonType::WatchAds)->ButtonGameObject()->SetActive(false);
  EXPECT_FALSE(list->GetButtonVisible(OfferList::ButtonType::WatchAds));
  EXPECT_FALSE(list->GetButtonVisible(OfferList::ButtonType::Invite));
  // Direct removal takes effect at once; the lookup below needs no frame in between.
  list->RemoveButtonFromList(OfferList::ButtonType::WatchAds);
  EXPECT_EQ(list->GetButton(OfferList::ButtonType::WatchAds), nullptr);
}

TEST_F(ButtonListTest, AButtonDestroyedByItsFeatureIsForgottenNotUsed) {
  OfferFeatures({201, 204});
  auto* list = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
  Step();
  auto* starter = list->GetButton(OfferList::ButtonType::StarterPack);
  // The interface pointer is cast across to the engine object so that only the component goes and
  // its game object is left. After the next frame the pointer must not be used.
  engine::Destroy(dynamic_cast<engine::Object*>(starter));  // the component alone, no remove event
  Step();
  EXPECT_EQ(list->GetButton(OfferList::ButtonType::StarterPack), nullptr);
  // Sorting visits the held buttons, so the destroyed one has to be dropped first.
  list->SortOrder();
  EXPECT_EQ(list->OrderedTypes(), (Ints{204}));
  // Here the whole game object goes. Both types are then missing while their features still show,
  // so the update event builds both again.
  engine::Destroy(list->GetButton(OfferList::ButtonType::PushBundle)->ButtonGameObject());
  Step();
  Dispatch(std::make_shared<ActivityUpdateEvent>());
  Step();
  EXPECT_EQ(list->OrderedTypes(), (Ints{201, 204}));  // built again by the next refresh
}

// ---- the event list's scene filter ----

// A quiet activity scene of a chosen activity type.
class QuietActivity : public SceneFsmActivity {
 public:
  explicit QuietActivity(int type) : type_(type) {}
  // Entering only publishes the activity type, which the event list's filter reads; no real
  // activity is started.
  void Enter(const ObjectArray&) override { ActivityType = static_cast<CorvaneKit::Storage::EActivityType>(type_); }
  void Exit() override {}

 private:
  int type_;
};

TEST_F(ButtonListTest, TheEventListBuildsOnlyTheTypesOfItsScene) {
  struct Case {
    const char* name;
    SceneType scene;
    int activityType;
    Ints events;
  };
  // Creators for 205, 210 and 214 are registered in each case, so the differences come from the
  // scene alone. The activity type matters only for activity scenes: 36 lets through 214, and 10
  // lets through nothing.
  const std::vector<Case> cases = {
      {"lobby: never the rogue-like gallery", SceneType::World, 0, {205, 210}},
      {"rogue-like scene: only the gallery", SceneType::Activity, 36, {214}},
      {"endless scene: nothing", SceneType::Activity, 10, {}},
      {"no scene: no filter", SceneType::Non, 0, {205, 210, 214}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    testsupport::BootLevelServices(5'000'000);
    // The factory is stored and called later, so it captures its own copy of the number.
    const int activityType = c.activityType;
    SceneFsm::SetStateFactory(SceneType::World, [] { return std::make_unique<FsmState<SceneFsm>>(); });
    SceneFsm::SetStateFactory(SceneType::Activity,
                              [activityType] { return std::make_unique<QuietActivity>(activityType); });
    // For the last case no state machine is created, so the list finds no current scene to filter
    // by.
    if (c.scene != SceneType::Non) {
      auto* fsm = engine::GameObject::Create("GameMain")->AddComponent<SceneFsm>();
      fsm->ChangeScene(c.scene, {});
      Step(3);
      // The scene change takes some frames; building the lists before it has finished would test
      // the wrong scene.
      ASSERT_EQ(fsm->GetCurrSceneType(), c.scene);
    }
    Feature rush{"LevelRush"}, rogue{"RogueLike "}, gallery{"RogueLikeGalleryButton "}, starter{"StarterPackButton"};
    EventList::RegisterCreator(EventList::ButtonType::LevelRush, CreatorOf(&rush));
    EventList::RegisterCreator(EventList::ButtonType::RogueLike, CreatorOf(&rogue));
    EventList::RegisterCreator(EventList::ButtonType::RogueLikeGalleryButton, CreatorOf(&gallery));
    OfferList::RegisterCreator(OfferList::ButtonType::StarterPack, CreatorOf(&starter));
    auto* events = Attach<EventList>(BuildGroup("Resident", kEventPaths));
    auto* offers = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
    Step();
    EXPECT_EQ(events->OrderedTypes(), c.events);
    EXPECT_EQ(offers->OrderedTypes(), (Ints{201}));  // no filter on the offer list
    // The factories and creators outlast this pass, and the creators point at Features local to
    // it, so all are cleared before the pass ends.
    SceneFsm::SetStateFactory(SceneType::World, nullptr);
    SceneFsm::SetStateFactory(SceneType::Activity, nullptr);
    EventList::ResetCreators();
    OfferList::ResetCreators();
  }
}

// ---- scrolling to a button ----

TEST_F(ButtonListTest, ScrollToButtonScrollsAtFrameEndThenRunsItsActionLater) {
  OfferFeatures({201, 202, 203});
  auto* list = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
  Step();
  int ran = 0;
  list->ScrollToButton(OfferList::ButtonType::PiggyBank2022, [&] { ++ran; });
  EXPECT_EQ(list->ScrollView()->TargetIndex(), -1);  // waits for the end of the frame
  Step();
  EXPECT_EQ(ran, 0);
  Step(6, 0.02);  // 0.12 s
  EXPECT_EQ(ran, 0);
  // Ten frames of 0.02 s make 0.2 s since the scroll. The action had not run at 0.12 s, so its
  // delay lies between the two.
  Step(4, 0.02);
  EXPECT_EQ(ran, 1);
  bool never = false;
  // This type has no button here, so its action is dropped, not kept for later; 30 frames make 0.6
  // s, well past the delay.
  list->ScrollToButton(OfferList::ButtonType::StoreSale, [&] { never = true; });
  Step(30, 0.02);
  EXPECT_FALSE(never);
}

TEST_F(ButtonListTest, ScrollToButtonTargetsTheButtonsIndex) {
  OfferFeatures({201, 202, 203});
  auto* list = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
  Step();
  list->ScrollToButton(OfferList::ButtonType::PiggyBank2022, {});
  engine::World::Step(1.0 / 60);  // its end of frame asks the scroll view
  // The new types 201, 202 and 203 sort as 101, 102 and 103, which puts the wanted button at index
  // 2.
  EXPECT_EQ(list->ScrollView()->TargetIndex(), 2);
  EXPECT_EQ(list->ScrollView()->ScrollScrollOffset(), 1);
}

// ---- guides ----

TEST_F(ButtonListTest, TheOfferGuideNeedsFiveButtonsAndAnUnfinishedStep) {
  OfferFeatures({201, 202, 203, 204, 205});
  F(205).show = false;
  auto* list = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
  Step();
  EXPECT_FALSE(list->TryShowGuide());
  F(205).show = true;
  // Refresh builds the fifth button at once, so the refusal that follows comes from the finished
  // step and no longer from the button count.
  list->Refresh();
  ui.guides.finishedSteps.insert(OfferList::kGuideStep);
  EXPECT_FALSE(list->TryShowGuide());
  ui.guides.finishedSteps.clear();
  EXPECT_TRUE(list->TryShowGuide());
  // The guide appears with a delay: nothing after 20 frames (0.4 s), one guide after 26 (0.52 s).
  Step(20, 0.02);  // 0.4 s
  EXPECT_TRUE(ui.guides.worldGuides.empty());
  Step(6, 0.02);
  ASSERT_EQ(ui.guides.worldGuides.size(), 1u);
  const WorldGuideData& guide = ui.guides.worldGuides[0];
  EXPECT_EQ(guide.step, 111191);
  EXPECT_EQ(guide.tutorialId, 20008);
  EXPECT_FLOAT_EQ(guide.radiusScale, 1.3f);
  EXPECT_TRUE(guide.isSave);
  EXPECT_EQ(guide.target, list->gameObject()->Find("ExtraGroup/ActivitiesGroupToBottomButton"));
  ASSERT_TRUE(guide.callbackInside);
  // Stands for a tap inside the highlighted area, which scrolls to the last of the five buttons,
  // index 4.
  guide.callbackInside();
  EXPECT_EQ(list->ScrollView()->TargetIndex(), 4);
}

// Stands in for the buttons' own guides and keeps the order of the questions, which reveals the
// order in which the event list tries its cases.
class RecordingButtonGuides : public IListButtonGuides {
 public:
  std::map<int, bool> ownGuides;  // type -> whether its own guide starts
  bool cardsActive = false;
  std::vector<std::string> bi;
  std::vector<int> asked;
  bool TryStartButtonOwnGuide(int type, IMainUIScrollListButton*) override {
    asked.push_back(type);
    // A type without an entry is inserted as false, so by default no button has a guide of its
    // own.
    return ownGuides[type];
  }
  bool LevelRushCardsActive() override { return cardsActive; }
  void SendLevelRushGuideBI(const std::string& tutorialId) override { bi.push_back(tutorialId); }
};

TEST_F(ButtonListTest, TheEventGuideTakesTheFirstCaseThatApplies) {
  RecordingButtonGuides guides;
  LobbyButtonServices::SetGuides(&guides);
  Feature halloween{"Halloween2020"}, rush{"LevelRush"}, christmas{"Christmas2020"}, rogue{"RogueLike "};
  EventList::RegisterCreator(EventList::ButtonType::Halloween2020, CreatorOf(&halloween));
  EventList::RegisterCreator(EventList::ButtonType::LevelRush, CreatorOf(&rush));
  EventList::RegisterCreator(EventList::ButtonType::Christmas2020, CreatorOf(&christmas));
  EventList::RegisterCreator(EventList::ButtonType::RogueLike, CreatorOf(&rogue));
  auto* list = Attach<EventList>(BuildGroup("Resident", kEventPaths));
  Step();

  EXPECT_FALSE(list->TryShowGuide());
  // With no case applying, the order of questions is Halloween (208), Christmas (209), rogue-like
  // (210). The level rush check sits between the first two, but is not recorded because it goes
  // through LevelRushCardsActive.
  EXPECT_EQ(guides.asked, (Ints{208, 209, 210}));

  guides.ownGuides[210] = true;
  guides.asked.clear();
  EXPECT_TRUE(list->TryShowGuide());
  Step();
  // A guide started by the button itself only needs the list to scroll to that button.
  EXPECT_EQ(list->ScrollView()->TargetIndex(), list->GetButton(EventList::ButtonType::RogueLike)->Index());

  guides.cardsActive = true;
  guides.asked.clear();
  EXPECT_TRUE(list->TryShowGuide());
  EXPECT_EQ(guides.asked, (Ints{208}));  // the level rush comes before Christmas and the rogue-like
  EXPECT_EQ(guides.bi, std::vector<std::string>{"70001"});
  int taps = 0;
  // Counts real clicks, to show that the guide's inside callback presses the level rush button.
  list->GetButton(EventList::ButtonType::LevelRush)
      ->ButtonGameObject()
      ->GetComponent<engine::Button>()
      ->onClick.Add([&] { ++taps; });
  Step(30, 0.02);
  // Exactly one guide also shows that the rogue-like case above added none of its own.
  ASSERT_EQ(ui.guides.worldGuides.size(), 1u);
  const WorldGuideData& guide = ui.guides.worldGuides[0];
  EXPECT_EQ(guide.step, 610001);
  EXPECT_EQ(guide.tutorialId, 70001);
  EXPECT_TRUE(guide.hasCircle);
  EXPECT_FLOAT_EQ(guide.radiusScale, 1.0f);
  EXPECT_EQ(guide.target, list->GetButton(EventList::ButtonType::LevelRush)->ButtonGameObject());
  guide.callbackInside();
  EXPECT_EQ(taps, 1);

  ui.guides.finishedSteps.insert(610001);
  // Halloween is asked before anything else, so its guide ends the search and 208 is the last type
  // asked.
  guides.ownGuides[208] = true;
  EXPECT_TRUE(list->TryShowGuide());
  EXPECT_EQ(guides.asked.back(), 208);
  // The recorder is a local object, so the service must let go of it before the test returns.
  LobbyButtonServices::SetGuides(nullptr);
}

}  // namespace
}  // namespace listtest
