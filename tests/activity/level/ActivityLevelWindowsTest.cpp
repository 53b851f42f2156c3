// The level's screens routed to its event (pause, end, fail, exit, second
// chances, the analytics record) and the event objects of a level (customer
// clones and looks, HUD templates, bundle lists, album models).
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ActivityLevelFixture.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/GameObject.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"
#include "world/RestaurantModel.h"

namespace activityleveltest {
namespace {

using Window = ActivityLevelWindow;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ActivityLevelWindowsTest : public ActivityLevelFixture {};

TEST_F(ActivityLevelWindowsTest, EachTypeTakesOverOnlyItsOwnWindows) {
  // A bell level: pause and win are the event's, a loss is the common one.
  TestEvent& bell = Install(Slot::XmasBell, ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL);
  auto lc = Level(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL);
  EXPECT_TRUE(ActivityUtils::OnClickPause(lc.get()));
  EXPECT_TRUE(ActivityUtils::OnGameEnd(lc.get()));
  EXPECT_FALSE(ActivityUtils::OnGameFail(lc.get()));
  // Three calls but two entries, in call order: the loss never reached the event.
  EXPECT_EQ(bell.windows, (std::vector<Window>{Window::Pause, Window::Completed}));

  // Express compete: only the pause; Halloween 2021: no exit of its own.
  TestEvent& express = Install(Slot::ExpressCompete2021, EActivityType::OPS_EVENT_TYPE_EXPRESSCOMPETE2021);
  auto expressLevel = Level(EActivityType::OPS_EVENT_TYPE_EXPRESSCOMPETE2021);
  EXPECT_TRUE(ActivityUtils::OnClickPause(expressLevel.get()));
  EXPECT_FALSE(ActivityUtils::OnGameEnd(expressLevel.get()));
  EXPECT_FALSE(ActivityUtils::OnClickExit(expressLevel.get()));
  EXPECT_EQ(express.windows, std::vector<Window>{Window::Pause});
  Install(Slot::Halloween2021, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021);
  auto h21 = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021);
  EXPECT_FALSE(ActivityUtils::OnClickExit(h21.get()));
  EXPECT_FALSE(ActivityUtils::UseSecondProgress(h21.get()));
  EXPECT_TRUE(ActivityUtils::UseSecondProgress(lc.get()));

  // An ordinary level, or an event level whose event does not run: common windows.
  auto ordinary = Level();
  EXPECT_FALSE(ActivityUtils::OnClickPause(ordinary.get()));
  // The type is an event type but its slot is empty, which has to end in the common window and not
  // in a null access.
  auto noEvent = Level(EActivityType::OPS_EVENT_TYPE_EASTER);
  EXPECT_FALSE(ActivityUtils::OnGameFail(noEvent.get()));
}

// Stand-ins for the no-die challenge's two windows (the game ships neither):
// they keep the arguments they were opened with.
class NoDieWindow : public UIWindow {
 public:
  // Empty because the layouts written below hold just a name, so there are no child objects to
  // look up.
  void PrivateAwake() override {}
  // Copies the argument list, so it can be read after the opening call has returned. The level
  // inside it is still a raw pointer owned by the test.
  void OnOpenWindow(const Args& args) override { opened = args; }
  Args opened;
};
// Two separate types, because GetUIWindow finds a window by its class. Each class name is the
// layout name plus "Controller".
class NoDieChallengeLevelFailedUIController : public NoDieWindow {};
class NoDieChallengeQuitController : public NoDieWindow {};
ENGINE_REGISTER_COMPONENT(NoDieChallengeLevelFailedUIController);
ENGINE_REGISTER_COMPONENT(NoDieChallengeQuitController);

// No event is installed here: the no-die windows are tried from the level's type alone.
TEST_F(ActivityLevelWindowsTest, WithoutItsLayoutsANoDieChallengeLevelKeepsTheCommonWindows) {
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_NO_DIE_CHALLENGE);
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // The handler is global, so the old one is kept and put back before the checks; otherwise later
  // tests would log into this one.
  auto saved = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  EXPECT_FALSE(ActivityUtils::OnGameFail(lc.get()));
  EXPECT_FALSE(ActivityUtils::OnClickCloseInMoreguest(lc.get()));
  engine::Debug::SetHandler(saved);
  // The messages prove that both windows were really tried. The false results alone would also fit
  // a hook that skipped them.
  EXPECT_TRUE(log->Contains("Create ui fail: NoDieChallenge/NoDieChallengeLevelFailedUI"));
  EXPECT_TRUE(log->Contains("Create ui fail: NoDieChallenge/NoDieChallengeQuit"));
}

TEST_F(ActivityLevelWindowsTest, ANoDieChallengeLevelOpensItsFailedAndQuitWindowsByPathWithTheLevel) {
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_NO_DIE_CHALLENGE);
  // The layouts go into a folder of their own, so the whole tree can be removed at the end.
  const auto root = engine::Application::PersistentDataPath() / "nodie_res";
  for (const char* name : {"NoDieChallengeLevelFailedUI", "NoDieChallengeQuit"}) {
    // The hook asks for "NoDieChallenge/" plus the name; on disk that is the same path below "UI",
    // with ".json" added.
    const auto file = root / "UI/NoDieChallenge" / (std::string(name) + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the resources read it.
    std::ofstream(file) << nlohmann::json{{"name", name}}.dump();
  }
  engine::Resources::SetDownloadedRoot(root);
  ASSERT_TRUE(ActivityUtils::OnGameFail(lc.get()));
  auto* failed = UIManager::Instance()->GetUIWindow<NoDieChallengeLevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  // Checks the size first, since the lines below index into the list.
  ASSERT_EQ(failed->opened.size(), 2u);
  // any_cast needs the exact stored type, so this also pins that the level is passed as a
  // non-const LevelCollection pointer; another type would throw.
  EXPECT_EQ(std::any_cast<LevelCollection*>(failed->opened[0]), lc.get());
  EXPECT_FALSE(std::any_cast<bool>(failed->opened[1]));
  ASSERT_TRUE(ActivityUtils::OnClickCloseInMoreguest(lc.get()));
  auto* quit = UIManager::Instance()->GetUIWindow<NoDieChallengeQuitController>();
  ASSERT_NE(quit, nullptr);
  // The quit window gets one argument more than the failed window: the level, then false, then
  // true.
  ASSERT_EQ(quit->opened.size(), 3u);
  EXPECT_EQ(std::any_cast<LevelCollection*>(quit->opened[0]), lc.get());
  EXPECT_FALSE(std::any_cast<bool>(quit->opened[1]));
  EXPECT_TRUE(std::any_cast<bool>(quit->opened[2]));
  // Its other windows stay common.
  EXPECT_FALSE(ActivityUtils::OnClickPause(lc.get()));
  EXPECT_FALSE(ActivityUtils::OnGameEnd(lc.get()));
  // The root is a global setting, so it is reset before its folder is deleted and cannot point at
  // a missing path later.
  engine::Resources::SetDownloadedRoot({});
  std::filesystem::remove_all(root);
}

// A limit of 2 allows tries one and two and refuses three and four; -1 sets no bound, so all four
// pass; 0 refuses from the start.
TEST_F(ActivityLevelWindowsTest, ASubLevelOffersItsSecondChancesUpToTheLimit) {
  struct Case {
    int limit;
    int offered;  // of 4 tries
  };
  for (const Case& c : {Case{2, 2}, Case{-1, 4}, Case{0, 0}}) {
    SCOPED_TRACE(c.limit);
    // Starts each round with empty slots, so the event of the round before cannot answer.
    ActivityUtils::ResetForTests();
    TestEvent& h20 = Install(Slot::Halloween2020, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);
    h20.continues = SubLevelContinueConfig{c.limit, 10, 15};
    auto sub = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, 1011, true);
    // The level is built from the sample row 1011 and renamed afterwards, so building it does not
    // need a row for 97010.
    sub->LevelId = 97010;
    int offered = 0;
    for (int i = 0; i < 4; ++i) offered += ActivityUtils::TryPopMoreGuest(sub.get(), [] {}) ? 1 : 0;
    EXPECT_EQ(offered, c.offered);
    // The level counts an offer when it is made, not when it is taken: the ok action is never run
    // here, yet the count equals the number of offers.
    EXPECT_EQ(sub->SubLevelContinueLifeTimes, c.offered);
  }
  // Not a sub-level: no offer.
  auto main = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, 1011);
  main->LevelId = 97010;
  EXPECT_FALSE(ActivityUtils::TryPopMoreGuest(main.get(), [] {}));
}

// Keeps a list and not a sum, so a time that is sent twice would show as two entries.
struct AddTimeListener {
  void OnAddTime(float seconds) { added.push_back(seconds); }
  std::vector<float> added;
};

TEST_F(ActivityLevelWindowsTest, TakingTheSubLevelOfferAddsItsTime) {
  TestEvent& h21 = Install(Slot::Halloween2021, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021);
  // The two values differ, so the 15 seconds expected below can come only from the last one, not
  // from the 10.
  h21.continues = SubLevelContinueConfig{-1, 10, 15};
  auto sub = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021, 1011, true);
  sub->LevelId = 97001;
  ASSERT_TRUE(ActivityUtils::TryPopMoreGuest(sub.get(), [] {}));
  AddTimeListener listener;
  // Listening starts after the offer and before it is taken, so the recorded time belongs to the
  // ok action.
  GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameAddTime, &listener, &AddTimeListener::OnAddTime);
  // The offer must have handed over an action, as calling an empty std::function throws.
  ASSERT_TRUE(h21.okAction);
  h21.okAction();
  EXPECT_EQ(listener.added, std::vector<float>{15.0f});
  // The dispatcher was given the address of a local object, so the listener has to be removed
  // before this function returns. The arguments match those of AddListener.
  GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameAddTime, &listener,
                                                  &AddTimeListener::OnAddTime);
}

// Covers two hooks: the warning on closing the offer, which depends on the smiles collected, and
// the offer of the event itself, which depends on the level's type.
TEST_F(ActivityLevelWindowsTest, TheOfferCloseWarnsInACollectionLevelOnlyWithASmile) {
  TestEvent& rank = Install(Slot::CollectionRank, EActivityType::OPS_EVENT_TYPE_COLLECTION_RANK);
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_COLLECTION_RANK);
  EXPECT_FALSE(ActivityUtils::OnClickCloseInMoreguest(lc.get()));
  lc->LevelResult->CurrentSmileCount = 1;
  EXPECT_TRUE(ActivityUtils::OnClickCloseInMoreguest(lc.get()));
  // Two calls, one entry: the first, without a smile, did not reach the event.
  EXPECT_EQ(rank.windows, std::vector<Window>{Window::MoreguestClose});

  TestEvent& christmas = Install(Slot::Christmas2020, EActivityType::OPS_EVENT_TYPE_CHRISTMAS2020);
  auto xmas = Level(EActivityType::OPS_EVENT_TYPE_CHRISTMAS2020, 1011, false, 6);
  EXPECT_TRUE(ActivityUtils::TryPopActivityMoreGuest(xmas.get()));
  // The record is placement, data1 and data2 as text; 1011 is the id the level was built with.
  EXPECT_EQ(christmas.moreguest, (std::vector<std::string>{"6", "1011", "6"}));
  // A collection level gets no such offer, although its own event is installed and would accept
  // one.
  EXPECT_FALSE(ActivityUtils::TryPopActivityMoreGuest(lc.get()));
}

TEST_F(ActivityLevelWindowsTest, TheHalloweenAnalyticsCountLuckyDays) {
  TestEvent& h20 = Install(Slot::Halloween2020, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, 1011, false, 3);
  // Map 97 holds three copy configs: level 3 is not yet a repeat.
  auto map97 = std::make_shared<MapConfigSet>();
  // A level repeats when its activity level id exceeds the number of copy configs; 3 is not above
  // 3, so the last copy still counts as new.
  map97->CopyConfigs = Config::Rows<Config::CopyConfig>(3);
  h20.source.set = map97;
  lc->LevelResult->IsSuccess = true;
  lc->LevelResult->CurrentActivityCount["OPS_EVENT_TYPE_HALLOWEEN2020"] = 30;
  // The level itself is won but its sub-level is lost, so the false "result" below shows that the
  // record reports the sub-level. Its score of 2 comes back as "dishes".
  lc->SubLevelResult = LevelCollection::SubLevelState::Fail;
  lc->SubLevelScore = 2;
  struct Case {
    std::optional<int> rate;
    int reward;
  };
  // The 30 collected are multiplied by the lucky day rate: 30 times 2 gives 60. A rate of 0 or a
  // missing rate leaves 30 and does not wipe out the reward.
  for (const Case& c : {Case{2, 60}, Case{0, 30}, Case{std::nullopt, 30}}) {
    h20.analytics.luckyDaysRate = c.rate;
    // ordered_json keeps the keys as written. The plain json type sorts them, which would put
    // "dishes" ahead of "has_ghost" and break the order check.
    const auto data = nlohmann::ordered_json::parse(ActivityUtils::GeneralActivityLevelDatas(lc.get()));
    EXPECT_EQ(data["reward"], c.reward);
    EXPECT_EQ(data["repeated"], false);
    EXPECT_EQ(data["helloweenlevelid"], 3);
    EXPECT_EQ(data["is_appear"], true);
    EXPECT_EQ(data["result"], false);
    EXPECT_EQ(data["dishes"], 2);
    EXPECT_EQ(data.begin().key(), "has_ghost") << "keys in the record's order";
  }
  EXPECT_EQ(h20.source.askedMap, 97);
  // "repeated" counts map 97's copy configs, never the event's level rows.
  struct Repeat {
    const char* what;
    std::optional<size_t> copyConfigs;
    std::optional<int> levelRows;
    bool repeated;
  };
  // For activity level 3: 3 configs give no repeat, 2 give one, a missing table counts as none and
  // so gives one, and 4 give none. The row counts of 10 or nothing change none of these results.
  for (const Repeat& r : {Repeat{"3 copy configs, 10 level rows", 3, 10, false},
                          Repeat{"2 copy configs, 10 level rows", 2, 10, true},
                          Repeat{"no copy config table", std::nullopt, 10, true},
                          Repeat{"4 copy configs, no level row", 4, std::nullopt, false}}) {
    SCOPED_TRACE(r.what);
    h20.analytics.levelCount = r.levelRows;
    auto set = std::make_shared<MapConfigSet>();
    // Tests whether a count is given, not its value; without one the set keeps its table unset.
    if (r.copyConfigs) set->CopyConfigs = Config::Rows<Config::CopyConfig>(*r.copyConfigs);
    h20.source.set = set;
    const auto data = nlohmann::ordered_json::parse(ActivityUtils::GeneralActivityLevelDatas(lc.get()));
    EXPECT_EQ(data["repeated"], r.repeated);
  }
  h20.analytics.levelCount.reset();
  // Halloween 2021 while its event is not opened: an empty object.
  Install(Slot::Halloween2021, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021, false);
  auto h21 = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021);
  EXPECT_EQ(ActivityUtils::GeneralActivityLevelDatas(h21.get()), "{}");
  // An ordinary won level reports the express compete score as text.
  TestEvent& express = Install(Slot::ExpressCompete2021, EActivityType::OPS_EVENT_TYPE_EXPRESSCOMPETE2021);
  express.playerScore = 12;
  auto ordinary = Level();
  ordinary->LevelResult->IsSuccess = true;
  // Compares the whole text, which pins two things at once: the score is a quoted string, unlike
  // the numeric Halloween reward, and no other key is present.
  EXPECT_EQ(ActivityUtils::GeneralActivityLevelDatas(ordinary.get()), R"({"reward":"12"})");
}

// The first preload asks for two clones; later calls ask for one more only if the map holds no
// inactive clone of that guest.
TEST_F(ActivityLevelWindowsTest, FlipCardCustomersAreToppedUpOnlyWhenNoCloneIsFree) {
  const std::string type = "OPS_EVENT_TYPE_VALENTINE";
  // An event customer's name is the plain figure's name followed by the event type. The look
  // checks at the end rely on this form.
  const std::string guest = "footballguy" + type;
  AvatarConfig::InitActivity(type, guest);
  // The slot name and the event type differ here; the lookup below returns the type that the event
  // reports.
  TestEvent& flip = Install(Slot::Thanksgiving, EActivityType::OPS_EVENT_TYPE_VALENTINE);
  flip.avatars = {guest};
  auto lc = Level();
  ASSERT_EQ(ActivityUtils::GetAvailableActivityType(), type);

  PoolNameCloneMap map;
  std::vector<std::pair<std::string, int>> asked;
  // Notes the request and creates nothing, so the test alone decides which clones are in the map.
  auto skin = [&](const std::string& name, int count) { asked.emplace_back(name, count); };
  ActivityUtils::PreloadAvatarClone(map, skin, {}, EActivityType::OPS_EVENT_TYPE_VALENTINE);
  EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{guest, 2}}));
  // The guest has its entry in the map even though the callback made no clone.
  ASSERT_EQ(map.count(guest), 1u);

  // Both clones busy: one more (logged).
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto saved = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  auto* busy = engine::GameObject::Create("clone");
  // A new object is active and therefore counts as busy, which leaves no free clone for this
  // guest.
  map[guest].emplace_back(busy);
  ActivityUtils::PreloadAvatarClone(map, skin, {}, EActivityType::OPS_EVENT_TYPE_VALENTINE);
  EXPECT_EQ(asked.back(), std::make_pair(guest, 1));
  EXPECT_TRUE(log->Contains(guest));
  // A free clone: nothing.
  busy->SetActive(false);
  const size_t before = asked.size();
  ActivityUtils::PreloadAvatarClone(map, skin, {}, EActivityType::OPS_EVENT_TYPE_VALENTINE);
  EXPECT_EQ(asked.size(), before);
  engine::Debug::SetHandler(saved);

  // Looks: the plain figure behind the guest, the Valentine skin for it.
  EXPECT_EQ(ActivityUtils::GetOriginalAvatarName(guest), "footballguy");
  EXPECT_EQ(ActivityUtils::GetOriginalAvatarName("gentleman"), "gentleman");
  EXPECT_EQ(ActivityUtils::GetAvatarSkin(guest), "Valentine");
  EXPECT_EQ(ActivityUtils::GetAvatarSkin("gentleman"), std::nullopt);
}

// The look needs both a running Christmas level and a customer who is not one of the event's own.
TEST_F(ActivityLevelWindowsTest, TheChristmasLookIsForOrdinaryCustomersOfItsLevels) {
  const std::string type = "OPS_EVENT_TYPE_CHRISTMAS2020";
  AvatarConfig::InitActivity(type, "gentleman" + type);
  Install(Slot::Christmas2020, EActivityType::OPS_EVENT_TYPE_CHRISTMAS2020);
  EXPECT_EQ(ActivityUtils::GetAvatarSkin("gentleman"), std::nullopt) << "no live event yet";
  // The level is not passed on, but building it is what makes the event live: the same query gave
  // nothing a moment ago. It must stay in scope for the checks.
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_CHRISTMAS2020);
  EXPECT_EQ(ActivityUtils::GetAvatarSkin("gentleman"), "Christmas_day");
  // An event customer already has its own figure, so it gets no extra skin.
  EXPECT_EQ(ActivityUtils::GetAvatarSkin("gentleman" + type), std::nullopt);
}

TEST_F(ActivityLevelWindowsTest, EventAvatarNamesThatAreNotPlainNamesAreNotLoaded) {
  TestEvent& easter = Install(Slot::Easter2020, EActivityType::OPS_EVENT_TYPE_EASTER);
  // Names are appended to a folder to form a resource path. The first one contains path parts and
  // would lead out of that folder, so it has to be dropped while the second still loads.
  easter.avatars = {"../../etc/passwd", "bunnyOPS_EVENT_TYPE_EASTER"};
  easter.resFolder = "Easter2020";
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_EASTER);
  PoolNameCloneMap map;
  std::vector<std::string> made;
  // The skin callback is left empty: customers of this event are made through the second callback,
  // which also receives the folder.
  ActivityUtils::PreloadAvatarClone(
      map, {}, [&](const std::string& name, int, const std::string& folder) { made.push_back(folder + name); },
      EActivityType::OPS_EVENT_TYPE_EASTER);
  // The folder arrives as "UI/", the event's resource folder and a closing slash, so joining it
  // with the name gives the full path.
  EXPECT_EQ(made, std::vector<std::string>{"UI/Easter2020/bunnyOPS_EVENT_TYPE_EASTER"});
}

TEST_F(ActivityLevelWindowsTest, EventTemplatesFollowTheScreenAndTheType) {
  TestEvent& rogue = Install(Slot::RogueLike, EActivityType::OPS_EVENT_TYPE_ROGUELIKE);
  rogue.resFolder = "RogueLike";
  // 2048 by 1536 is a 4:3 screen, ratio 1.33, and takes the _IPAD template; 1920 by 1080 is 16:9,
  // ratio 1.78, and takes the plain one.
  engine::Screen::SetResolution(2048, 1536);
  EXPECT_EQ(ActivityUtils::GameUIPath(EActivityType::OPS_EVENT_TYPE_ROGUELIKE), "UI/RogueLike/RogueLikeGameUI_IPAD");
  engine::Screen::SetResolution(1920, 1080);
  EXPECT_EQ(ActivityUtils::GameUIPath(EActivityType::OPS_EVENT_TYPE_ROGUELIKE), "UI/RogueLike/RogueLikeGameUI");
  // A type without a HUD of its own gives an empty path, not a guessed one.
  EXPECT_EQ(ActivityUtils::GameUIPath(EActivityType::OPS_EVENT_TYPE_EASTER), "");
  // Neither Halloween event is installed, so these paths follow from the type alone.
  EXPECT_EQ(ActivityUtils::OrderFramePath(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021), "UI/Map97/OrderFrame");
  EXPECT_EQ(ActivityUtils::DeskControllerPath(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020), "UI/Map97/map97");
  std::vector<std::string> effects;
  ActivityUtils::TryPreloadSubSceneGameObject(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021,
                                              [&](GamePrefabEnum, const std::string& path) { effects.push_back(path); });
  // Stops the test on a wrong count, so that reading the first entry is valid.
  ASSERT_EQ(effects.size(), 5u);
  EXPECT_EQ(effects[0], "UI/Activities/Halloween2021/Combo1_effect");
  // Without a running rogue-like event no event HUD is made.
  ActivityUtils::SetLevelEvent(Slot::RogueLike, nullptr);
  EXPECT_EQ(ActivityUtils::CreateGameUI(EActivityType::OPS_EVENT_TYPE_ROGUELIKE, nullptr), nullptr);
}

TEST_F(ActivityLevelWindowsTest, BundleListsAndAlbumModelsComeFromTheirEvents) {
  TestEvent& easter = Install(Slot::Easter2020, EActivityType::OPS_EVENT_TYPE_EASTER);
  easter.source.bundles = std::vector<std::string>{"easter2020.ab"};
  EXPECT_EQ(ActivityUtils::AllResInMap(98), easter.source.bundles);
  // No installed event owns map 1, and the unset optional says so; an empty list would mean an
  // event that has no bundles.
  EXPECT_EQ(ActivityUtils::AllResInGameScene(1), std::nullopt);
  TestEvent& rogue = Install(Slot::RogueLike, EActivityType::OPS_EVENT_TYPE_ROGUELIKE, false);
  // The rogue-like map id is not fixed in the hook but read from the event's source, so the test
  // has to supply it.
  rogue.source.rogueMapId = 95;
  rogue.source.bundles = std::vector<std::string>{"roguelike.ab"};
  EXPECT_EQ(ActivityUtils::AllResInMap(95), std::nullopt) << "the rogue-like event is over";
  // The event is still closed; the reward period alone is enough to make its bundles available
  // again.
  rogue.rewardPeriod = true;
  EXPECT_EQ(ActivityUtils::AllResInMap(95), rogue.source.bundles);
  // The world's bundle lists of a map take the event's lists when it answers.
  EXPECT_EQ(RestaurantModel::AllRes(98), *easter.source.bundles);
  EXPECT_EQ(RestaurantModel::AllResInGameScene(95), *rogue.source.bundles);
  // No event answers for map 17, so the world's own list of five bundles comes back.
  EXPECT_EQ(RestaurantModel::AllRes(17).size(), 5u);

  const std::string xmas = "OPS_EVENT_TYPE_XMAS";
  TestEvent& snow = Install(Slot::XmasSnow, ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW);
  EXPECT_EQ(ActivityUtils::GetActivityModel(&xmas), nullptr) << "an album of neither Xmas model";
  // The same type with the flag set finds the snow event's model, so callers have to pass it to
  // reach that model.
  EXPECT_EQ(ActivityUtils::GetActivityModel(&xmas, true), snow.Model());
  const std::string easterType = "OPS_EVENT_TYPE_EASTER";
  EXPECT_EQ(ActivityUtils::GetActivityModel(&easterType), easter.Model());
  // A null type is allowed and gives no model.
  EXPECT_EQ(ActivityUtils::GetActivityModel(nullptr), nullptr);
}

}  // namespace
}  // namespace activityleveltest
