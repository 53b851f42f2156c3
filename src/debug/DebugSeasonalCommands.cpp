// The seasonal level events' command lists: Christmas 2020 and Halloween 2020
// share one design (the event's parts as parameters), Halloween 2021 has its
// own; and the routines that take an event's album cards away again.
#include "debug/DebugModel.h"

#ifndef NDEBUG

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActivityEvents.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2021/Halloween2021EntryButton.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "app/CommonUtilsCollections.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/ConfigRecord.h"
#include "debug/DebugCommandSupport.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "sdk/DebugUtil.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageGalleryRecords.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"
#include "world/EnterGameParm.h"

namespace Corvane {
namespace {

using DebugNumbers::TryInt;
using Inputs = const std::string&;
using Command = std::function<void(Inputs, Inputs)>;
using DebugCommands::Cook;

// Only the description is filled in, so every other field of the window's data keeps its default.
void Notice(std::string text) {
  NoticeUIData data;
  data.DescString = std::move(text);
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The golden ticket's shop item of the event row; none without a row.
template <class Model>
std::optional<int> ConfiguredTicketItem(Model& m) {
  if (!m.config().activity) return std::nullopt;
  return m.config().activity->goldenTicketShopItem();
}

// The parts of one level event that its commands differ in.
struct ChristmasParts {
  using Model = Christmas2020ActivityModel;
  using Record = Model::Record;
  static constexpr const char* kPrefix = "Christmas2020";
  static constexpr const char* kResource = "Configs/Christmas2020Config/christmas2020";
  // Added to ten times the typed number to form a level id: 3 gives 3 * 10 + 96001 = 96031.
  static constexpr int kLevelBase = 96001;
  // Decides at compile time whether the three win-streak commands are built, so only a record with
  // those streak fields needs it true.
  static constexpr bool kWinStreak = true;
  static constexpr bool kKeepOwnedGolden = false;
  // Returns a reference into the save's activity data, so a Remove on it changes the save itself
  // and not a copy.
  static auto& Records(CorvaneKit::Storage::StorageCookActivity& holder) { return holder.ActivityChristmas2020; }
  static void DeleteCards() { DebugModel::Instance()->DeleteChristmasCards(); }
};

// Carries the same member names as ChristmasParts, because the templates below reach them through
// Parts at compile time. Another event of this design needs a struct with all of them.
struct HalloweenParts {
  using Model = Halloween2020ActivityModel;
  using Record = Model::Record;
  static constexpr const char* kPrefix = "Halloween2020";
  static constexpr const char* kResource = "Configs/Halloween2020Config/halloween2020";
  static constexpr int kLevelBase = 97001;
  static constexpr bool kWinStreak = false;
  // Its golden track's first reward comes with the ticket, so a cleared list keeps it.
  static constexpr bool kKeepOwnedGolden = true;
  static auto& Records(CorvaneKit::Storage::StorageCookActivity& holder) { return holder.ActivityHalloween2020; }
  static void DeleteCards() { DebugModel::Instance()->DeleteHalloweenCards(); }
};

// Indexed by the model's state number. It has entries for 0 to 3 only, so the index must be
// checked first.
const char* const kStateNames[] = {"None", "Actived", "ShowReward", "Closed"};

// Ends the model's current state at `now`: its deadline moves there (in
// memory; the state follows at the model's next update).
void EndCurrentState(ActivityEntity& m, uint64_t now) {
  // Only the deadline that ends the current state moves; the later ones stay. In state 1, for
  // example, EndTime becomes now while RewardEndTime keeps its value, so the reward phase still
  // has its planned end. State 3 and unknown numbers have no deadline to move, so nothing happens.
  // The times are in milliseconds, as ServerNowMs gives them.
  switch (m.state()) {
    case 0: m.StartTime = now; break;
    case 1: m.EndTime = now; break;
    case 2: m.RewardEndTime = now; break;
    default: break;
  }
}

// The event's album cards leave the owned event cards; its stage claims are emptied.
template <class Parts>
void DeleteCardsOf(typename Parts::Model& m) {
  // The cards need a loaded save, but the stage claims below are handled separately, so a null
  // save skips only the card part.
  auto* cook = Cook();
  if (cook) {
    auto& owned = cook->Gallery.Get().ActivityCardsDict;
    // Walks the event's own card sheet and not the owned dictionary. Cards of other events in the
    // same dictionary stay, and nothing is removed from a container while it is being iterated.
    // Empty sheet rows are skipped.
    for (const auto& card : m.Sheets().Cards())
      if (card && owned.ContainsKey(card->CardID())) owned.Remove(card->CardID());
  }
  if (auto r = m.GetStorage()) r->ClaimedStage.Clear();
  m.Log("Delete cards...");
}

// Builds the whole list for one event. The commands run long after this function has returned, so
// each lambda holds the model pointer and the key strings by value, never by reference to a local.
// The model's state and record are read when a command is tapped, not when the list is built.
template <class Parts>
std::vector<DebugCfg> LevelEventCommands() {
  using Model = typename Parts::Model;
  Model* m = Model::Instance();
  const std::string prefix = Parts::kPrefix;
  // The preference keys are the event prefix plus a fixed suffix. This one also gets a state
  // number at the point of use, so state 1 of the Christmas event is
  // Christmas2020LastNoticeWindowOpenTime1.
  const std::string noticeKey = prefix + "LastNoticeWindowOpenTime";
  const std::string unlockKey = prefix + "AnimationUnlock";
  const std::string levelUpKey = prefix + "AnimationLevelup";
  // Runs `act` on the record (made by the model when there is none).
  auto onRecord = [m](std::function<void(typename Parts::Record&)> act) -> Command {
    // The record is fetched again on every tap, so the command works on the current one even if
    // the delete-save command has removed an earlier one.
    return [m, act = std::move(act)](Inputs, Inputs) {
      if (auto r = m->GetStorage()) act(*r);
      else engine::Debug::LogWarning("debug seasonal: no save is loaded");
    };
  };

  std::vector<DebugCfg> list = {
      {"查看活动状态",
       [m](Inputs, Inputs) {
         const int s = m->state();
         // The range check protects the four-entry name table; a state outside it is shown as its
         // number.
         const std::string name = s >= 0 && s <= 3 ? kStateNames[s] : std::to_string(s);
         Notice("State:" + name + "\nLast Time:" + m->GetStateLastTimeString() +
                "\nLuckyDays:" + TrueFalse(m->luckyDaysActived()));
       }},
      {"查看黄金券状态",
       [m](Inputs, Inputs) {
         const bool online = engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
         // The ticket can be missing. The item id then comes from the event's config row, or stays
         // blank without one, and the product line shows null.
         const auto ticket = m->goldenTicket();
         std::string text = std::string("Network:") + (online ? "Online" : "Offline") + "\n";
         text += std::string("Current:") + TrueFalse(m->goldenTicketState()) + "\n";
         text += "ShopItemID: ";
         if (ticket) text += std::to_string(ticket->Id());
         else if (const auto item = ConfiguredTicketItem(*m)) text += std::to_string(*item);
         text += "\n";
         text += "ProductID: ";
         text += ticket ? StoreUIModel::GetProductId(*ticket) : "null";
         text += "\n";
         text += std::string("Owned: ") + TrueFalse(CommonUtils::HasProduct(ticket.get()));
         Notice(text);
       }},
      {"重新加载活动",
       [m](Inputs a, Inputs b) {
         uint64_t active = DebugNumbers::DurationSeconds(a);
         uint64_t reward = DebugNumbers::DurationSeconds(b);
         // A duration of 0 means the default: 600 seconds active, then 200 seconds of rewards.
         // With both at 0 the event ends at now + 600000 ms and its reward phase at now + 800000
         // ms.
         if (active == 0) active = 600;
         if (reward == 0) reward = 200;
         auto asset = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::TextAsset>(
             Parts::kResource, false, true);
         // Returning here, before the model is touched, leaves the running event as it was when
         // the config can't be loaded.
         if (!asset || !asset->text) {
           CorvaneKit::DebugUtil::LogError("Load config file failed...");
           return;
         }
         // The reloaded event gets the current id plus one, so 12 becomes 13. An id that isn't a
         // number counts as 0 and gives 1.
         const auto id = DebugNumbers::ParseWhole<int64_t>(m->ActivityId, true).value_or(0);
         const uint64_t now = Model::ServerNowMs();
         // Seconds to milliseconds without wrapping: a count too large ends at the clock's limit.
         auto later = [now](uint64_t seconds) {
           // The largest number of seconds that still fits after now. If now is 5000 below the
           // maximum, the limit is 5: five seconds lands exactly on the maximum, and six is cut to
           // it instead of wrapping to a time in the past.
           const uint64_t limit = (UINT64_MAX - now) / 1000;
           return seconds > limit ? UINT64_MAX : now + seconds * 1000;
         };
         // Both ends are measured from now, so the reward end uses active plus reward. That sum is
         // checked for overflow before it is formed, since later() can only protect the
         // multiplication and the addition to now.
         m->InitFromServerData(std::to_string(id + 1), Model::kTypeName, now, later(active),
                               later(active > UINT64_MAX - reward ? UINT64_MAX : active + reward), false, *asset->text,
                               "");
         // Sent after the model holds the new times, so a listener that reads the model sees the
         // reloaded event.
         EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
       }},
      {"删除弹出缓存\n参数1: 指定状态",
       [noticeKey](Inputs a, Inputs) {
         // A typed number deletes the key of that state alone. Without a number the loop below
         // clears the keys of all four states, 0 to 3.
         if (const auto k = TryInt(a)) {
           engine::Preferences::DeleteKey(noticeKey + std::to_string(*k));
           return;
         }
         for (int k = 0; k <= 3; ++k) engine::Preferences::DeleteKey(noticeKey + std::to_string(k));
       }},
      {"弹出自动弹窗\n参数1: 指定状态", [m](Inputs a, Inputs) { m->TryOpenNoticeWindow(TryInt(a).value_or(0)); }},
      {"结束当前状态", [m](Inputs, Inputs) { EndCurrentState(*m, Model::ServerNowMs()); }},
      {"重置通行证", [m, unlockKey](Inputs, Inputs) {
         if (auto r = m->GetStorage()) {
           r->GoldenTicketState.Set(0);
           r->ClaimedGoldenRewards.Clear();
         }
         // The unlock mark is a preference and not part of the record, so it is deleted even when
         // no save is loaded.
         engine::Preferences::DeleteKey(unlockKey);
       }},
      {"删除存档",
       [m](Inputs, Inputs) {
         if (auto* cook = Cook()) Parts::Records(cook->ActivityDataNew.Get()).Remove(m->StorageKey());
         // The model keeps no reference to its record: the next read finds it gone.
         Parts::DeleteCards();
       }},
      {"删除解锁缓存", [unlockKey](Inputs, Inputs) { engine::Preferences::DeleteKey(unlockKey); }},
      {"删除引导", [](Inputs, Inputs) { Model::RemoveGuideData(); }},
      {"删除黄金领奖记录", onRecord([m](typename Parts::Record& r) {
         (void)m;  // read only where owned golden tickets are kept
         // Clears first and then puts index 0 back where the event keeps it. For Halloween with an
         // owned ticket the list ends as just 0; in the other cases it ends empty.
         r.ClaimedGoldenRewards.Clear();
         if constexpr (Parts::kKeepOwnedGolden)
           if (m->goldenTicketState()) r.ClaimedGoldenRewards.Add(0);
       })},
      {"删除免费领奖记录", onRecord([](typename Parts::Record& r) { r.ClaimedRewards.Clear(); })},
      {"删除Stage领奖记录", onRecord([](typename Parts::Record& r) { r.ClaimedStage.Clear(); })},
      {"删除获得的卡片", [](Inputs, Inputs) { Parts::DeleteCards(); }},
      {"设置升级缓存",
       [levelUpKey](Inputs a, Inputs b) { engine::Preferences::SetString(levelUpKey, a + "," + b); }},
      {"添加战令币\n可以为负数",
       [m](Inputs a, Inputs) {
         // Input that isn't a number changes nothing. A negative number is passed on unchanged and
         // so lowers the balance.
         if (const auto n = TryInt(a)) m->AddCoin(*n, false, true, 0);
       }},
      {"添加N张卡片\n默认为 1",
       [m](Inputs a, Inputs) {
         const auto parsed = TryInt(a);
         // No number, 0 and negative numbers all count as one card.
         const int count = parsed && *parsed >= 1 ? *parsed : 1;
         auto cards = m->Sheets().Cards();
         // Shuffling once makes the first card not yet owned, which the loop picks, a random one.
         CommonUtils::Shuffle(cards);
         auto* gallery = GalleryActivityModelManager::Instance();
         for (int turn = 0; turn < count; ++turn) {
           // Each turn searches from the start and asks the gallery again, so a card saved in an
           // earlier turn is passed over. Asking for 5 cards with 2 left to own adds those 2 and
           // stops on the third turn.
           const auto next = std::find_if(cards.begin(), cards.end(),
                                          [gallery](const auto& c) { return c && !gallery->IsMyCard(c->CardID()); });
           if (next == cards.end()) break;  // every card is owned: the remaining turns do nothing
           const int id = (*next)->CardID();
           gallery->SaveCard(id, true);
           m->Log("Add card <b>[" + std::to_string(id) + "]</b>.");
         }
       }},
      {"跳关(输入序号1-50)",
       [m](Inputs a, Inputs) {
         const auto n = TryInt(a);
         if (!n) return;
         // A level can be entered while the event is active or in its reward phase; in the other
         // states the command logs an error and stops.
         if (!m->IsActivityOpened() && !m->IsActivityInReward()) {
           CorvaneKit::DebugUtil::LogError("活动未开启");
           return;
         }
         // Widened to 64 bits before the multiplication, so a very large typed number can't
         // overflow int. Typing 50 gives 50 * 10 + 96001 = 96501 for Christmas and 97501 for
         // Halloween.
         const int64_t levelId = static_cast<int64_t>(*n) * 10 + Parts::kLevelBase;
         std::shared_ptr<LevelConfig> level;
         for (const auto& row : m->Sheets().LevelConfigList)
           if (row && row->LevelId() == levelId) {
             level = row;
             break;
           }
         // A number with no sheet row goes to the model's generator, which takes the typed number
         // and not the level id. It is an error only when that gives nothing either.
         if (!level) level = m->GenerateLevelConfig(*n);
         if (!level) {
           CorvaneKit::DebugUtil::LogError("关卡id错误");
           return;
         }
         EnterGameParm parm;
         // Taken from the row that was found or generated, not from the computed id, so the game
         // scene gets the id its config carries. ActivityLevelId keeps the number as typed.
         parm.LevelID = level->LevelId();
         parm.ActivityType = m->ActivityType;
         parm.ActivityLevelId = *n;
         // The change goes to the loading scene, which is handed the game scene and its parameters
         // as the next step.
         if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
         else engine::Debug::LogError("debug seasonal: no scene state machine; the event level does not start");
       }},
  };
  // A compile-time branch: for an event without win streaks this block is dropped, so its record
  // type doesn't need the streak fields.
  if constexpr (Parts::kWinStreak) {
    list.push_back({"设置当日连赢次数[0, ]", [m](Inputs a, Inputs) {
                      const auto n = TryInt(a);
                      if (!n) return;
                      if (auto r = m->GetStorage()) {
                        // Five wins are the threshold for the daily reward, so the claimed mark is
                        // set to agree with the count. Typing 7 stores 7 and marks today's reward
                        // as claimed; typing -2 stores 0 and removes the mark.
                        const int wins = std::max(0, *n);
                        r->ConstantWins.Set(wins);
                        r->IsClaimedTodayConstantReward.Set(wins >= 5);
                      }
                    }});
    list.push_back({"设置连赢天数[0, 5]", [m](Inputs a, Inputs) {
                      const auto n = TryInt(a);
                      if (!n) return;
                      // Out-of-range input is pulled to the nearest limit and not refused, so 9 is
                      // stored as 5. The rounds command below does the same with 0 to 3.
                      if (auto r = m->GetStorage()) r->FullConstantWinsDays.Set(std::clamp(*n, 0, 5));
                    }});
    list.push_back({"设置连赢轮数[0, 3]", [m](Inputs a, Inputs) {
                      const auto n = TryInt(a);
                      if (!n) return;
                      if (auto r = m->GetStorage()) r->FullConstantWinsRound.Set(std::clamp(*n, 0, 3));
                    }});
  }
  return list;
}

}  // namespace

std::vector<DebugCfg> DebugModel::GetChristmas2020Cfg() { return LevelEventCommands<ChristmasParts>(); }
std::vector<DebugCfg> DebugModel::GetHalloween2020Cfg() { return LevelEventCommands<HalloweenParts>(); }

// The card commands come here through Parts::DeleteCards, so the menu and a direct call to this
// method run the same removal.
void DebugModel::DeleteChristmasCards() { DeleteCardsOf<ChristmasParts>(*Christmas2020ActivityModel::Instance()); }
void DebugModel::DeleteHalloweenCards() { DeleteCardsOf<HalloweenParts>(*Halloween2020ActivityModel::Instance()); }

std::vector<DebugCfg> DebugModel::GetHalloween2021Cfg() {
  using M = Halloween2021Model;
  M* m = M::Instance();
  return {
      {"删除存档",
       [m](Inputs, Inputs) {
         // This event's record is filed under the activity id itself, where the shared design asks
         // its model for a storage key.
         if (auto* cook = Cook()) cook->ActivityDataNew.Get().ActivityHalloween2021.Remove(m->ActivityId);
       }},
      {"结束当前状态", [m](Inputs, Inputs) { EndCurrentState(*m, M::ServerNowMs()); }},
      {"删除引导", [](Inputs, Inputs) { Halloween2021Helper::RemoveGuideData(); }},
      {"重置引导", [](Inputs, Inputs) { Halloween2021Helper::ResetGuideData(); }},
      {"重置双倍券", [m](Inputs, Inputs) { m->BoughtDoubleProp(false); }},
      // The event's pop-ups, opened as the lobby opens them on its own (isAuto).
      {"弹出追赶弹窗", [](Inputs, Inputs) { Halloween2021DoubleCatchUpController::Open(true); }},
      {"弹出公告弹窗", [](Inputs, Inputs) { Halloween2021NoticeController::Open(true, true); }},
      {"弹出完结弹窗", [](Inputs, Inputs) { Halloween2021ActivityEndsController::Open(true); }},
      {"弹出展示期弹窗", [](Inputs, Inputs) { Halloween2021NoticeController::Open(true, false); }},
      {"设置当前关卡进度",
       [m](Inputs a, Inputs b) {
         const int k = DebugNumbers::Int(a);
         // The first input picks the level and the second its result; a second input that isn't a
         // number counts as 0.
         m->SetDebugLeveLResult(k, TryInt(b).value_or(0));
       }},
      {"设置装修碎片数量",
       [m](Inputs a, Inputs b) { m->SetDebugBuildingCardCount(TryInt(a).value_or(0), TryInt(b).value_or(0)); }},
      {"获得所有装修碎片",
       [m](Inputs, Inputs) {
         // Both bounds are included, so this covers nine ids and passes a count of 1 for each.
         for (int id = 180001; id <= 180009; ++id) m->SetDebugBuildingCardCount(id, 1);
       }},
  };
}

}  // namespace Corvane

#endif  // NDEBUG
