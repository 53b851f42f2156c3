#pragma once
// The level finder's world: world 1 with restaurant 1 (levels A 101x, B 102x,
// C 103x) and restaurant 2 (levels D 201x, E 202x) in three rounds
// ([1011,1023] gives 1 key, [1031,1033] 2 keys, [2011,2023] 3 keys: C costs
// 1 key, D and E 2), and a world 2 whose first level the test places.
// Level and key states are set on the models directly, so that each rule
// is met exactly where a case wants it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/currency/KeyModel.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/ProgressFixture.h"

namespace worldtest {

class FinderFixture : public ProgressFixture {
 public:
  enum Level { A = 0, B, C, D, E };

 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    Config::LocaleConfigManager::Instance()->InitConfigs();
    auto map1 = Levels(1, 1, 3);
    auto map2 = Levels(2, 1, 2);
    rows.clear();
    for (auto& row : map1) rows[row->LevelId()] = row;
    for (auto& row : map2) rows[row->LevelId()] = row;
    SetMapLevels(1, map1);
    SetMapLevels(2, map2);
    SetRounds({RoundRow(1, "[1011,1023]", 1, 1, 1), RoundRow(2, "[1031,1033]", 1, 1, 2),
               RoundRow(3, "[2011,2023]", 2, 1, 3)});
    Mgr().SetMaxRoundId(3);
    AddWorld(2, {3});
    world = Enter();
    ASSERT_EQ(world->Levels.size(), 5u);
  }

 public:
  // The level models in world order.
  std::shared_ptr<LevelModel> At(Level level) const { return world->Levels[static_cast<size_t>(level)]; }
  void Set(Level level, LevelState state, KeyState key = KeyState::Hide) const {
    At(level)->LevelState = state;
    At(level)->KeyState = key;
  }
  void SetAll(LevelState state) const {
    for (auto& level : world->Levels) {
      level->LevelState = state;
      level->KeyState = KeyState::Hide;
    }
  }
  std::shared_ptr<RestaurantModel> Restaurant(int mapId) const { return world->GetRestaurantModelById(mapId); }
  // A sub-level row gives a key.
  void KeyOn(int levelId) { rows.at(levelId)->UnlockFragment = 1; }
  static void HoldKeys(int keys) {
    Cook().FragmentCount = keys;
    Cook().TotalFragmentCount = keys;
  }
  // A first level for world 2 (rows of map 3, which has no level table).
  std::shared_ptr<LevelModel> PlaceNextWorldLevel(LevelState state) {
    std::vector<LevelModel::Row> sub{LevelRow(3011), LevelRow(3012), LevelRow(3013)};
    auto level = std::make_shared<LevelModel>(sub, 1, 3011, RoundState::Locked);
    level->LevelState = state;
    auto next = Mgr().GetWorldModel(2);
    EXPECT_TRUE(next);
    if (next) next->Levels.push_back(level);
    return level;
  }
  static int IdOf(const std::shared_ptr<LevelModel>& level) {
    return level && level->StaticData ? level->StaticData->LevelId() : -1;
  }
  static std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }
  static NoticeController* Notice() { return UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath); }
  static bool NoticeOpen() { return UIManager::Instance()->IsWindowOpen(NoticeController::kPath); }
  static void OpenSomeWindow() {
    NoticeUIData data;
    data.DescString = "in the way";
    NoticeController::OpenCommonConfirmWindow(data);
  }

  std::shared_ptr<WorldModel> world;
  std::map<int, std::shared_ptr<Config::CopyConfig>> rows;
  testsupport::RecordingLevelUi ui;
};

}  // namespace worldtest
