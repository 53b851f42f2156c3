// What the level driver leaves for the world map and the lobby: the last
// played and entered level (entry and retry), the one-shot flags cleared on
// entry, the atlases it lets go of, and the win steps that an event's own
// completed window takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LevelDriverTest.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "engine/render/Sprite.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelEventSeams.h"
#include "level/core/LevelResult.h"
#include "world/ClientMgr.h"

namespace leveldrivertest {
namespace {

using CorvaneKit::Asset::ResourcesManager;

// An event beside the connected ones that answers only the end of a level:
// with takeWin it takes the win over, as an event's own completed window does.
class WinTakingEvents final : public ILevelEvents {
 public:
  bool OnGameEnd(LevelCollection* /*lc*/) override { return takeWin; }

  bool takeWin = false;
};

class LevelDriverRecordsTest : public LevelDriverTest {
 protected:
  void TearDown() override {
    LevelEvents::Remove(&events_);
    LevelDriverTest::TearDown();
  }
  void Win() {
    Level()->LevelResult->CurrentScore = Level()->LevelResult->NeedScore;
    Bus()->Dispatch(GameEventConst::C_GameEnd);
  }
  // Marks the atlases loaded, as the lobby or a level would have left them.
  static void LoadAtlases(const std::vector<std::string>& names) {
    for (const std::string& name : names)
      ResourcesManager::Instance()->loadedAtlasDict.emplace_back("SpriteAtlas/" + name,
                                                                  std::make_shared<engine::SpriteAtlas>());
  }
  static std::vector<std::string> LoadedAtlases() {
    std::vector<std::string> names;
    for (const auto& [key, atlas] : ResourcesManager::Instance()->loadedAtlasDict) names.push_back(key);
    return names;
  }

  WinTakingEvents events_;
};

TEST_F(LevelDriverRecordsTest, EntryAndRetryRecordTheLevelForTheLobby) {
  struct Case {
    const char* name;
    EActivityType type;
    int lastFight;  // the saved last played level after entry
  };
  for (const Case& c : {Case{"normal", EActivityType{}, 1012},
                        Case{"type 1", static_cast<EActivityType>(1), 1012},
                        Case{"no-die challenge", EActivityType::OPS_EVENT_TYPE_NO_DIE_CHALLENGE, 1033}}) {
    SCOPED_TRACE(c.name);
    SetEnergy(3);
    Cook().LastLevel = 1033;
    ClientMgr* client = ClientMgr::Instance();
    client->LastEnterLevelId = 0;
    client->SetIsLastLevelSuccess(true);
    client->SetIsDoubleCoin(true);
    EnterLevel(1012, c.type);
    EXPECT_EQ(Cook().LastLevel(), c.lastFight);
    EXPECT_EQ(client->LastEnterLevelId, 1012);
    EXPECT_FALSE(client->GetLastLevelSuccess()) << "the last level's flags are cleared on entry";
    EXPECT_FALSE(client->IsDoubleCoin());

    // A retry records the level as played whatever the event.
    Cook().LastLevel = 1033;
    Bus()->Dispatch(GameEventConst::C_GameReset, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{});
    EXPECT_EQ(Cook().LastLevel(), 1012);
    state->Exit();
  }
}

TEST_F(LevelDriverRecordsTest, TheLobbysAtlasesGoOnEntryAndTheLevelsOnExit) {
  const std::vector<std::string> lobby = {"UIDailyTask/UIDailyTask", "UIReward/UIReward"};
  const std::vector<std::string> level = {"Map1GameAtlas/Map1GameAtlas",
                                          "Map1Atlas/Map1Atlas",
                                          "Map1bGameAtlas/Map1bGameAtlas",
                                          "UIGamePictureAtlas/UIGamePictureAtlas",
                                          "UILevelResult/UILevelResult",
                                          "CommonEffectAtlas/CommonEffectAtlas"};
  LoadAtlases(lobby);
  LoadAtlases({"UICommon/UICommon", "Map2GameAtlas/Map2GameAtlas"});
  EnterLevel(1011);
  EXPECT_EQ(LoadedAtlases(),
            (std::vector<std::string>{"SpriteAtlas/UICommon/UICommon", "SpriteAtlas/Map2GameAtlas/Map2GameAtlas"}));
  LoadAtlases(level);
  state->Exit();
  // Only the level's own map's atlases go; shared and other maps' stay.
  EXPECT_EQ(LoadedAtlases(),
            (std::vector<std::string>{"SpriteAtlas/UICommon/UICommon", "SpriteAtlas/Map2GameAtlas/Map2GameAtlas"}));
}

TEST_F(LevelDriverRecordsTest, AWinTakenByAnEventSkipsTheNormalWinSteps) {
  WinTakingEvents& events = events_;
  LevelEvents::Add(&events);
  int levelSuccess = 0;
  EventDispatcher::Instance()->AddEventListener("GUIDE_GAME_EVENT", [&](BaseEvent& e) {
    auto& guide = static_cast<GuideGameEvent&>(e);
    if (static_cast<int>(guide.GuideEventType) == 3 && guide.ParamId == 1011) ++levelSuccess;
  });
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "taken by the event" : "normal");
    levelSuccess = 0;
    events.takeWin = taken;
    SetEnergy(3);
    EnterLevel(1011);
    Win();
    Step();
    const CallLog calls = Take();
    EXPECT_EQ(Has(calls, "windows.LevelCompleted 0"), !taken);
    EXPECT_EQ(levelSuccess, taken ? 0 : 1) << "the tutorial's level-success trigger";
    EXPECT_EQ(Energy(), 3) << "the energy comes back either way";
    state->Exit();
  }
}

}  // namespace
}  // namespace leveldrivertest
