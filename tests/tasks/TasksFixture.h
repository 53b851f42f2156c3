#pragma once
// Fixture of the daily task and achievement tests: the level boot (save,
// analytics, the shipped configuration), world 1 entered, the gallery model
// started, a local clock the test sets, the badge tree, a recording ads
// service and helpers that build task rows and read the queued analytics.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "app/RedPointCenter.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocaleConfigManager.h"
#include "gallery/GalleryModelManager.h"
#include "sdk/Utils.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/QueuedAnalytics.h"
#include "support/game/RecordingLevelUi.h"
#include "tasks/DailyTaskModel.h"
#include "world/ClientMgr.h"

namespace taskstest {

using namespace Corvane;
using CorvaneKit::Storage::StorageCook;
using TaskRow = std::shared_ptr<Config::TaskConfig>;

class TasksFixture : public testsupport::WorldTest {
 protected:
  static constexpr int64_t kDayMs = 86'400'000;

  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(0);
    ClientMgr::Instance()->ReadStorage();
    ClientMgr::Instance()->EnterWorld(1);
    GalleryModelManager::Instance()->Init();
    Config::LocaleConfigManager::Instance()->InitConfigs();
    RedPointCenter::Instance()->Init();
    levelUi = std::make_unique<testsupport::RecordingLevelUi>();
    DailyTaskModel::SetClock([this] { return now; });
    now = Local(2026, 12, 23, 10, 0);  // a Wednesday
  }
  void TearDown() override {
    levelUi.reset();
    WorldTest::TearDown();
  }

  // The stamp of a local date and time (days from 1970-01-01 by the civil calendar).
  static int64_t Local(int y, int m, int d, int h, int mi, int s = 0) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days = era * 146097 + doe - 719468;
    const int64_t micros = ((days * 24 + h) * 60 + mi) * 60'000'000LL + s * 1'000'000LL;
    return CommonUtils::ConvertDateTimeToTimeStampWithZone(
        CorvaneKit::DateTime{micros, CorvaneKit::DateTimeKind::Local});
  }

  static DailyTaskModel& M() { return *DailyTaskModel::Instance(); }
  static StorageCook& Cook() { return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<StorageCook>(); }
  static GameConfigManager& Configs() { return *GameConfigManager::Instance(); }

  static TaskRow Row(int id, const std::string& type, int category, int count, int guide = 0, int valid = 1,
                     int weight = 10, int point = 20) {
    auto row = std::make_shared<Config::TaskConfig>();
    row->Id = id;
    row->Type = type;
    row->Category = category;
    row->Count = count;
    row->Name = "TASK_" + type + "_name";
    row->Desc = "TASK_" + type + "_desc";
    row->Reward = 2;  // coins
    row->RewardCount = 100;
    row->Point = point;
    row->Probability = weight;
    row->Valid = valid;
    row->Guide = guide;
    return row;
  }
  // The "task" table becomes `rows`; the model reads it again.
  static void SetTasks(const std::vector<TaskRow>& rows) {
    Configs().TaskConfigs = Config::Rows<Config::TaskConfig>(rows.begin(), rows.end());
    M().Init();
  }
  // Puts the tasks in the slots as a day's draw would, progress 0, unclaimed.
  static void Slots(const std::vector<int>& ids) {
    Cook().LastTaskCookingContent.Clear();
    Cook().LastTaskCookingRewardFetched.Clear();
    Cook().LastTaskCookingProgress.Clear();
    for (int id : ids) {
      Cook().LastTaskCookingContent.Add(std::to_string(id));
      Cook().LastTaskCookingRewardFetched.Add(false);
      Cook().LastTaskCookingProgress.Add(0);
    }
    M().RefreshAllEventListene();
  }
  static std::vector<int> SlotIds() {
    std::vector<int> ids;
    for (int slot = 0; slot < Cook().LastTaskCookingContent.Count(); ++slot) ids.push_back(M().GetTaskId(slot));
    return ids;
  }
  static int Progress(int slot) { return Cook().LastTaskCookingProgress[slot]; }
  // The data texts of the queued game events of `type`, in order.
  static std::vector<std::string> GameEvents(int type) {
    std::vector<std::string> out;
    for (const auto& message : testsupport::QueuedRm9Events())
      if (message.has_game_event() && message.game_event().game_event_type() == type)
        out.push_back(message.game_event().data1() + "|" + message.game_event().data2());
    return out;
  }
  void Dispatch(std::shared_ptr<BaseEvent> e) { EventDispatcher::Instance()->DispatchEvent(std::move(e)); }

  int64_t now = 0;
  std::unique_ptr<testsupport::RecordingLevelUi> levelUi;
};

}  // namespace taskstest
