// A restaurant's resource download against the loopback file server: the
// bundle lists, the download list from the version records, and the routine's
// reports for success, failure, a missing version file and an abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "assets/DownloadInfo.h"
#include "assets/FilePathTools.h"
#include "engine/Resources.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/WorldSeams.h"
#include "world/download/DownloadFixture.h"
#include "world/download/MapDownloadMgr.h"
#include "world/download/RestaurantResModel.h"

namespace {

using namespace downloadtest;

// The cases 16 and 17 sit on either side of the boundary where the full list drops from six
// bundles to five; 2 and 30 check maps further out. The ui bundle has to come first, and the
// in-game list holds three bundles on both sides.
TEST(RestaurantBundleLists, MapsFrom17OnHaveNoCardShadowAtlas) {
  struct Case {
    int mapId;
    std::size_t all;
  } cases[] = {{2, 6}, {16, 6}, {17, 5}, {30, 5}};
  for (const Case& c : cases) {
    const auto all = RestaurantModel::AllRes(c.mapId);
    EXPECT_EQ(all.size(), c.all) << "map " << c.mapId;
    EXPECT_EQ(all.front(), "ui/map" + std::to_string(c.mapId) + ".ab");
    EXPECT_EQ(RestaurantModel::AllResInGameScene(c.mapId).size(), 3u);
  }
}

TEST(RestaurantBundleLists, AMapWhoseDeskShipsNeedsNoDownloadWhileTheGameReadsItsOwnFiles) {
  // Two of the cases count on a desk among the game's own files, so the root those files are read
  // from is set before IsBuiltIn is asked.
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  struct Case {
    int mapId;
    bool bundlesUsed, builtIn;
  } cases[] = {
      {1, true, true},    // the first map always ships
      {2, false, true},   // its desk is among the game's files
      {3, false, true},   // so is world 2's restaurant
      {2, true, false},   // read from bundles: they must be downloaded
      {9, false, false},  // no desk of its own
  };
  for (const Case& c : cases) {
    // The callback refers to an entry of cases, which lives until the test returns. Setting
    // nullptr after the loop drops the last callback before that entry goes away.
    CorvaneKit::Asset::FilePathTools::SetUseAssetBundleSource([&c] { return c.bundlesUsed; });
    EXPECT_EQ(RestaurantModel::IsBuiltIn(c.mapId), c.builtIn) << "map " << c.mapId << ", bundles " << c.bundlesUsed;
    if (c.builtIn) {
      // A built-in map must count as downloaded although this test puts no bundle on the device.
      // For the other cases the answer would depend on the device's files, so nothing is checked
      // there.
      EXPECT_TRUE(RestaurantModel::IsResDownloaded(c.mapId)) << "map " << c.mapId;
    }
  }
  // Settings that have not said how the game reads its files: bundles.
  CorvaneKit::Asset::FilePathTools::SetUseAssetBundleSource(nullptr);
  // Map 2 gives the same answer here as in the case with bundles used, and the opposite of the
  // case without them, so an unset source reads as bundles.
  EXPECT_FALSE(RestaurantModel::IsBuiltIn(2));
}

// An open event answering for its map 98 only, with lists of its own.
class FakeEventMaps final : public IWorldEventMaps {
 public:
  // The music is bgm_easter and not a name built from the map number, so a test can tell whether
  // the event's list or the numbered one was used. The in-game list is a shorter part of this one,
  // which keeps the two calls apart as well.
  std::vector<std::string> inMap{"ui/map98.ab", "audios/bgm/bgm_easter.ab", "spriteatlas/map98gameatlas.ab",
                                 "spriteatlas/map98atlas.ab"};
  std::vector<std::string> inGame{"ui/map98.ab", "audios/bgm/bgm_easter.ab"};
  // An empty optional means that the event has no say about the map, and RestaurantModel then
  // falls back to its numbered lists. An empty vector would instead be an answer: a map with no
  // bundles.
  std::optional<std::vector<std::string>> AllResInMap(int mapId) override {
    return mapId == 98 ? std::optional(inMap) : std::nullopt;
  }
  std::optional<std::vector<std::string>> AllResInGameScene(int mapId) override {
    return mapId == 98 ? std::optional(inGame) : std::nullopt;
  }
};

// Installs the fake for one test and puts back what was connected before.
struct EventMapsScope {
  // This initializer runs before the constructor's body installs the fake, so it holds the earlier
  // connection. Read any later, it would hold the fake itself, and the destructor would leave the
  // services pointing at a destroyed object.
  IWorldEventMaps* before = &WorldServices::EventMaps();
  FakeEventMaps fake;
  EventMapsScope() { WorldServices::SetEventMaps(&fake); }
  ~EventMapsScope() { WorldServices::SetEventMaps(before); }
};

TEST(RestaurantBundleLists, AnEventsMapUsesTheEventsOwnListsAndOtherMapsTheirNumberedOnes) {
  EventMapsScope scope;
  // By number alone map 98 would fall in the group from 17 on, with five bundles. The event's list
  // has four, so equality shows that it replaces the numbered list and is not added to it.
  EXPECT_EQ(RestaurantModel::AllRes(98), scope.fake.inMap);
  EXPECT_EQ(RestaurantModel::AllResInGameScene(98), scope.fake.inGame);
  EXPECT_EQ(RestaurantModel::AllRes(17).size(), 5u);
  EXPECT_EQ(RestaurantModel::AllRes(16).size(), 6u);
  EXPECT_EQ(RestaurantModel::AllResInGameScene(17).front(), "ui/map17.ab");
}

class RestaurantDownloadTest : public DownloadFixture {
 protected:
  // A fatal assertion cannot be used in a function that returns a value, so a missing map is
  // recorded as a failure and null is returned. Callers therefore assert the pointer before they
  // use it.
  std::shared_ptr<RestaurantModel> Map2() {
    auto world = Enter();
    for (const auto& r : world->Restaurants)
      if (r->MapId() == 2) return r;
    ADD_FAILURE() << "the sample world has no map 2";
    return nullptr;
  }
  // Runs the download of map 2 to its end; the listener's reports.
  bool RunToEnd(const std::shared_ptr<RestaurantModel>& model, RecordingListener& listener, bool gameSceneOnly = false) {
    // This call only starts the routine; the steps below carry it on. Stepping stops at the
    // listener's first ending, so single bundles may still be in flight when this returns. False
    // means that no ending came.
    RestaurantResModel::Instance()->DownloadRes(model, &listener, gameSceneOnly);
    return StepUntil([&] { return !listener.Endings().empty(); });
  }
  std::size_t Gets(const std::string& name) const { return server.Hits(Served(name)); }
};

TEST_F(RestaurantDownloadTest, TheDownloadListHoldsTheSharedAtlasAndTheMapsBundlesThatNeedAnUpdate) {
  PublishMap(2, false);
  Install("MapRes", "spriteatlas/map2atlas.ab");  // already current
  UseVersions();

  RestaurantModel::FileDict gameScene;
  // The in-game list gives three names and the shared picture atlas is the fourth. The installed
  // map2atlas is not on that list, so it matters only to the full merge below.
  RestaurantModel::MergeNeedDownloadFiles(2, gameScene, true);
  std::vector<std::string> names;
  // The names are compared in the order in which the dictionary yields them, so the expected list
  // is written in name order.
  for (const auto& [name, md5] : gameScene) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"audios/bgm/bgm_map2.ab", "spriteatlas/map2gameatlas.ab",
                                             "spriteatlas/uigamepictureatlas.ab", "ui/map2.ab"}));
  EXPECT_EQ(gameScene["ui/map2.ab"], Md5Of(BodyOf("ui/map2.ab")));

  RestaurantModel::FileDict all;
  RestaurantModel::MergeNeedDownloadFiles(2, all, false);
  EXPECT_EQ(all.size(), 6u);  // seven bundles, one current
  EXPECT_FALSE(all.contains("spriteatlas/map2atlas.ab"));
}

TEST_F(RestaurantDownloadTest, AnEventsMapAsksTheVersionFileForTheEventsBundlesAndChecksThemOnTheDevice) {
  EventMapsScope scope;
  // The event's lists do not name the shared atlas, yet the merge adds it for this map too, so it
  // needs a version record of its own.
  Publish("MapRes", "spriteatlas/uigamepictureatlas.ab");
  for (const std::string& name : scope.fake.inMap) Publish("MapRes", name);
  Publish("MapRes", "audios/bgm/bgm_map98.ab");  // a numbered name the event does not use
  UseVersions();

  RestaurantModel::FileDict gameScene;
  RestaurantModel::MergeNeedDownloadFiles(98, gameScene, true);
  std::vector<std::string> names;
  for (const auto& [name, md5] : gameScene) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"audios/bgm/bgm_easter.ab", "spriteatlas/uigamepictureatlas.ab",
                                             "ui/map98.ab"}));
  RestaurantModel::FileDict all;
  RestaurantModel::MergeNeedDownloadFiles(98, all, false);
  // Four event bundles and the shared atlas make five. The published bgm_map98 would be a sixth if
  // the numbered names were mixed in.
  EXPECT_EQ(all.size(), 5u);
  EXPECT_FALSE(all.contains("audios/bgm/bgm_map98.ab"));

  EXPECT_FALSE(RestaurantModel::IsResDownloaded(98));
  // Only the event's four files are written, not the shared atlas that the download list also
  // names, and that is enough for the map to count as downloaded.
  for (const std::string& name : scope.fake.inMap) WriteFile(name, BodyOf(name));
  EXPECT_TRUE(RestaurantModel::IsResDownloaded(98));  // no bgm_map98 needed
}

TEST_F(RestaurantDownloadTest, AWholeDownloadReportsProgressAndFinishesOnceToEveryListener) {
  PublishMap(2);
  UseVersions();
  auto model = Map2();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->RestauResState, DownloadContentState::NeedDownload);
  RecordingListener given, registered;
  model->AddDownloadingListener(&registered);
  model->AddDownloadingListener(&registered);  // once only

  RestaurantResModel::Instance()->DownloadRes(model, &given, false);
  EXPECT_EQ(model->RestauResState, DownloadContentState::Downloading);
  // No step has run yet, so both the state and the task entry are set within the call itself. The
  // entry's key is the map id as text.
  ASSERT_TRUE(MapDownloadMgr::Instance()->DownloadTask.contains("2"));
  ASSERT_TRUE(StepUntil([&] { return !given.Endings().empty(); }));

  // One listener is only passed to the call and the other is only registered on the model, so each
  // ending proves one route. A single ending for the second also shows that registering it twice
  // had no effect.
  EXPECT_EQ(given.Endings(), std::vector<std::string>{"finished"});
  EXPECT_EQ(registered.Endings(), std::vector<std::string>{"finished"});
  ASSERT_FALSE(given.rates.empty());
  // The reported progress must not go backwards. An empty list also counts as sorted, which is why
  // the line above first demands at least one report.
  EXPECT_TRUE(std::is_sorted(given.rates.begin(), given.rates.end()));
  EXPECT_EQ(model->RestauResState, DownloadContentState::Downloaded);
  EXPECT_FALSE(MapDownloadMgr::Instance()->DownloadTask.contains("2"));
  for (const std::string& name : RestaurantModel::AllRes(2)) {
    EXPECT_TRUE(OnDevice(name)) << name;
    EXPECT_EQ(Gets(name), 2u) << name;  // its length, then its bytes
  }
  // Recorded in the local version file: nothing is asked for next time.
  RestaurantModel::FileDict again;
  RestaurantModel::MergeNeedDownloadFiles(2, again, false);
  EXPECT_TRUE(again.empty());
}

TEST_F(RestaurantDownloadTest, AListenerGivenAndRegisteredIsToldTwiceAndAGoneOneNotAtAll) {
  PublishMap(2);
  UseVersions();
  auto model = Map2();
  ASSERT_TRUE(model);
  RecordingListener both;
  // Held by pointer so that it can be destroyed in the middle of the download. The model and the
  // routine both hold its raw address, so a report sent to it after the reset would touch freed
  // memory.
  auto gone = std::make_unique<RecordingListener>();
  model->AddDownloadingListener(&both);
  model->AddDownloadingListener(gone.get());
  RestaurantResModel::Instance()->DownloadRes(model, gone.get(), false);
  gone.reset();  // the map node went while its download runs
  ASSERT_TRUE(StepUntil([&] { return !both.Endings().empty(); }));
  EXPECT_EQ(both.Endings(), std::vector<std::string>{"finished"});

  RecordingListener twice;
  model->AddDownloadingListener(&twice);
  // Everything is current now: the routine finishes at once, without a request.
  const std::size_t before = server.TotalHits();
  RestaurantResModel::Instance()->DownloadRes(model, &twice, false);
  // Waits for two endings, one for each route, since stopping at the first could miss the second.
  // The earlier listener is still registered and has to live on through this run.
  ASSERT_TRUE(StepUntil([&] { return twice.Endings().size() == 2; }));
  EXPECT_EQ(twice.Endings(), (std::vector<std::string>{"finished", "finished"}));
  EXPECT_EQ(server.TotalHits(), before);
}

TEST_F(RestaurantDownloadTest, AFailedBundleEndsWithAFailureAndTheNextRunAsksOnlyForWhatIsMissing) {
  ReadBundles();
  PublishMap(2);
  testsupport::LoopbackFileServer::File missing;
  missing.status = 404;
  // Put comes after PublishMap, so it replaces the served file but leaves the version record in
  // place. The routine therefore asks for a bundle that the server answers with 404.
  server.Put(Served("spriteatlas/map2atlas.ab"), missing);
  UseVersions();
  auto model = Map2();
  ASSERT_TRUE(model);
  RecordingListener listener;
  ASSERT_TRUE(RunToEnd(model, listener));

  EXPECT_EQ(listener.Endings(), std::vector<std::string>{"res-failed"});
  EXPECT_EQ(model->RestauResState, DownloadContentState::NeedDownload);
  // The bundles still in flight when the routine ended arrive and are recorded.
  ASSERT_TRUE(StepUntil([] { return DownloadManager::Instance()->m_DownloadingTasks.empty() &&
                                    DownloadManager::Instance()->pendingDownloads.empty(); }));
  RestaurantModel::FileDict left;
  RestaurantModel::MergeNeedDownloadFiles(2, left, false);
  // A failed run keeps what it did fetch: of the map's bundles only the one that got the 404 is
  // still wanted.
  EXPECT_EQ(left.size(), 1u);
  EXPECT_TRUE(left.contains("spriteatlas/map2atlas.ab"));

  Publish("MapRes", "spriteatlas/map2atlas.ab");  // served now
  RecordingListener second;
  // Taken after the first run's jobs have drained, so a higher count later could only come from
  // the second run asking for a bundle it already has.
  const std::size_t uiGets = Gets("ui/map2.ab");
  ASSERT_TRUE(RunToEnd(model, second));
  EXPECT_EQ(second.Endings(), std::vector<std::string>{"finished"});
  EXPECT_EQ(Gets("ui/map2.ab"), uiGets);
  EXPECT_EQ(model->RestauResState, DownloadContentState::Downloaded);
}

TEST_F(RestaurantDownloadTest, AMissingVersionFileTellsEveryListenerAndQueuesNothing) {
  PublishMap(2);
  // No remote record and no version file on the server: loading fails.
  auto model = Map2();
  ASSERT_TRUE(model);
  RecordingListener given, registered;
  model->AddDownloadingListener(&registered);
  ASSERT_TRUE(RunToEnd(model, given));

  EXPECT_EQ(given.Endings(), std::vector<std::string>{"version-failed"});
  EXPECT_EQ(registered.Endings(), std::vector<std::string>{"version-failed"});
  EXPECT_EQ(model->RestauResState, DownloadContentState::NeedDownload);
  // The bundles themselves are on the server, so zero requests show that the routine stopped at
  // the version file, before it queued anything.
  EXPECT_EQ(Gets("ui/map2.ab"), 0u);
  EXPECT_TRUE(MapDownloadMgr::Instance()->DownloadTask.empty());
}

TEST_F(RestaurantDownloadTest, BundlesOnTheDeviceWithAnotherMd5AreDownloadedAgain) {
  PublishMap(2);
  // These bodies differ from the published ones and so have another MD5, while the names are the
  // ones the model looks for.
  for (const std::string& name : RestaurantModel::AllRes(2)) WriteFile(name, "an older build of " + name);
  UseVersions();
  auto model = Map2();
  ASSERT_TRUE(model);
  // The model's state goes by the presence of the files and not by their content. DownloadRes must
  // not take it as a reason to stop; it compares MD5s and fetches each bundle again.
  EXPECT_EQ(model->RestauResState, DownloadContentState::Downloaded);  // every file exists
  RecordingListener listener;
  ASSERT_TRUE(RunToEnd(model, listener));
  EXPECT_EQ(listener.Endings(), std::vector<std::string>{"finished"});
  for (const std::string& name : RestaurantModel::AllRes(2)) EXPECT_EQ(Gets(name), 2u) << name;
}

TEST_F(RestaurantDownloadTest, AbortingEveryDownloadEndsTheRoutineWithAFailure) {
  ReadBundles();
  // Slow answers keep the first jobs on the wire and the rest queued.
  for (const std::string& name : RestaurantModel::AllRes(2)) {
    const std::string body = BodyOf(name);
    Publish("MapRes", name, true, {.body = {body.begin(), body.end()}, .delay = std::chrono::milliseconds(1500)});
  }
  UseVersions();
  // Six bundles are published, so with two at a time the abort meets running jobs and waiting ones
  // together.
  DownloadManager::Instance()->SetMaxDownloadsCount(2);
  auto model = Map2();
  ASSERT_TRUE(model);
  RecordingListener listener;
  RestaurantResModel::Instance()->DownloadRes(model, &listener, false);
  ASSERT_TRUE(StepUntil([] { return !DownloadManager::Instance()->m_DownloadingTasks.empty(); }));

  // What the world scene does when it is left.
  DownloadManager::Instance()->AbortAllDownloadTask();
  // The routine learns of the abort while it is stepped, so its ending is waited for and not
  // expected straight after the call.
  ASSERT_TRUE(StepUntil([&] { return !listener.Endings().empty(); }));
  EXPECT_EQ(listener.Endings(), std::vector<std::string>{"res-failed"});
  EXPECT_EQ(model->RestauResState, DownloadContentState::NeedDownload);
  EXPECT_FALSE(MapDownloadMgr::Instance()->DownloadTask.contains("2"));
  // Nothing more is said afterwards.
  for (int i = 0; i < 30; ++i) engine::World::Step(1.0 / 60);
  // Thirty steps of 1/60 s make half a second of game time, in which a late second ending would
  // show up.
  EXPECT_EQ(listener.Endings().size(), 1u);
}

TEST_F(RestaurantDownloadTest, TwoOverlappingDownloadsOfOneMapBothFinish) {
  PublishMap(2);
  UseVersions();
  auto model = Map2();
  ASSERT_TRUE(model);
  RecordingListener first, second;
  RestaurantResModel::Instance()->DownloadRes(model, &first, false);
  // Nothing is stepped between the two calls, so this one starts while the map is already
  // Downloading. Each listener belongs to one call and is not registered, so each ending has to
  // come from its own run.
  RestaurantResModel::Instance()->DownloadRes(model, &second, false);
  ASSERT_TRUE(StepUntil([&] { return !first.Endings().empty() && !second.Endings().empty(); }));
  EXPECT_EQ(first.Endings(), std::vector<std::string>{"finished"});
  EXPECT_EQ(second.Endings(), std::vector<std::string>{"finished"});
  EXPECT_EQ(model->RestauResState, DownloadContentState::Downloaded);
}

TEST_F(RestaurantDownloadTest, AnUnsafeBundleNameInTheVersionFileIsNeverRequestedNorWritten) {
  PublishMap(2);
  // A whole-group update lists every bundle of the group, whatever its name.
  local->GetVersionItemInfo("MapRes")->UpdateWholeGroup = true;
  // The flag is set on the local record and the remote one alike, so that the two names published
  // next reach the merge although no list of map 2 contains them.
  remote->GetVersionItemInfo("MapRes")->UpdateWholeGroup = true;
  Publish("MapRes", "../../outside.ab");
  Publish("MapRes", "/etc/absolute.ab");
  UseVersions();
  RestaurantModel::FileDict files;
  RestaurantModel::MergeNeedDownloadFiles(2, files, false);
  // The loop below would pass on an empty dictionary, so the ordinary bundles must be there first.
  EXPECT_FALSE(files.empty());
  for (const auto& [name, md5] : files) EXPECT_TRUE(name.find("..") == std::string::npos && name[0] != '/') << name;

  auto model = Map2();
  ASSERT_TRUE(model);
  RecordingListener listener;
  ASSERT_TRUE(RunToEnd(model, listener));
  // Such names are left out of the run and do not make it fail: the map's own bundles still arrive
  // and the ending is a normal one.
  EXPECT_EQ(listener.Endings(), std::vector<std::string>{"finished"});
  EXPECT_FALSE(fs::exists(engine::Application::PersistentDataPath() / "outside.ab"));
}

}  // namespace
