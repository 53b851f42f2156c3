/*
 * Turns the buffs a player owns into objects and applies them to a level. InitBuffs builds them
 * through MakeBuff and groups them by type; InitLevel then lets each one edit the level's configs,
 * result or customer manager. Most effects are done at that point, while a few act later through
 * Update, TriggerAction or TryConsume. Many edits add to the values already there, so a second
 * InitLevel on the same level would apply them again. Charges live in RogueLikeActivityModel, not
 * in the buff objects.
 */
#include "activity/roguelike/BuffManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "engine/Random.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Customer.h"

namespace Corvane {

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

// Float to a 32-bit integer toward zero; out-of-range values saturate.
int Trunc(float v) {
  // NaN fails every comparison below and would reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  // As a float this constant is 2147483648, the first value too large for an int, so the cast sees
  // only values that fit. 2.9 becomes 2 and -2.9 becomes -2.
  if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Config arguments are floats, so ids are compared as floats; this is exact for ids up to
// 16777216.
bool IdIs(int id, float arg) { return static_cast<float>(id) == arg; }

// The base-level upgrade rows whose area lists name cook regions.
template <class F>
void ForBaseUpgrades(LevelCollection& level, F pick) {
  // Only rows of level 0 with at least one area are passed on.
  if (!level.MapConfigSet.UpgradeConfigs) return;
  for (const auto& row : *level.MapConfigSet.UpgradeConfigs)
    if (row && row->Level() == 0 && !row->AreaIds().empty()) pick(*row);
}

template <class F>
void ForCookRegions(LevelCollection& level, int areaId, F edit) {
  if (!level.MapConfigSet.CookRegionConfigs) return;
  for (const auto& region : *level.MapConfigSet.CookRegionConfigs)
    if (region && region->AreaId() == areaId) edit(*region);
}

// Shortens the first entry of PhaseTime1 in every region of the row's areas, stopping at 0: 3
// seconds less 5 gives 0, not -2.
void ReduceCookTime(LevelCollection& level, const Config::UpgradeConfig& row, float by) {
  for (int area : row.AreaIds())
    ForCookRegions(level, area, [by](Config::CookRegionConfig& region) {
      auto& times = region.PhaseTime1.Mutable();
      if (times.empty()) return;
      times[0] = std::max(0.0f, times[0] - by);
    });
}

// Arg1 is the food id and Arg2 the rise per buff. Arg2 is truncated before the multiplication, so
// 5.7 with a count of 3 adds 15, not 17. Only the first price entry changes.
class AddFoodPriceBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    if (!level.MapConfigSet.FoodConfigs) return;
    for (const auto& food : *level.MapConfigSet.FoodConfigs)
      if (food && !food->Price().empty() && IdIs(food->Id(), BuffConfig().Arg1()))
        food->Price.Mutable()[0] += Num() * Trunc(BuffConfig().Arg2());
  }
};

// Opens more cook areas of the upgrade rows named by Arg1 or listed in Arg3. An area with an
// unlock row has its level set to 0; an area without one is handled through the decoration bound
// to it.
class AddCookerCountBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    const auto& cfg = BuffConfig();
    const auto& extra = cfg.Arg3();
    ForBaseUpgrades(level, [&](const Config::UpgradeConfig& row) {
      const bool named = IdIs(row.Id(), cfg.Arg1()) || std::find(extra.begin(), extra.end(), row.Id()) != extra.end();
      if (!named) return;
      // The budget starts afresh for each matching row, and areas already at level 0 cost nothing.
      // With a budget of 2 and area levels 0, 3, 5, 6, the areas at 3 and 5 are opened and 6
      // stays. Since the test is budget > 0, a fraction left over still opens one more.
      float budget = cfg.Arg2() * static_cast<float>(Num());
      for (int area : row.AreaIds()) {
        auto unlock = level.MapConfigSet.UnlockRegionConfigDic.find(area);
        if (unlock != level.MapConfigSet.UnlockRegionConfigDic.end() && unlock->second) {
          if (budget > 0 && unlock->second->Level() > 0) {
            unlock->second->Level = 0;
            budget -= 1;
          }
          continue;
        }
        const auto& decorations = level.MapConfigSet.DecorationConfigs();
        if (!decorations) continue;
        for (const auto& deco : *decorations)
          if (deco && deco->UpgradeBindType() == 2 && deco->UpgradeBindValue() == area) {
            // The value must be matched before it is replaced: afterwards it holds the truncated
            // count instead of the area id. Only the first matching decoration is rebound, and the
            // budget is not spent here.
            deco->UpgradeBindType = 3;
            deco->UpgradeBindValue = Trunc(cfg.Arg2() * static_cast<float>(Num()));
            break;
          }
      }
    });
  }
};

// Arg1 picks the upgrade row and Arg2 is the time taken off per buff.
class AddCookerEfficiencyBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    const float by = BuffConfig().Arg2() * static_cast<float>(Num());
    ForBaseUpgrades(level, [&](const Config::UpgradeConfig& row) {
      if (IdIs(row.Id(), BuffConfig().Arg1())) ReduceCookTime(level, row, by);
    });
  }
};

// Has no row id to match, so its time per buff is Arg1 and every base upgrade row is affected. A
// region reached through two rows is shortened twice.
class AddGlobalEfficiencyBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    const float by = BuffConfig().Arg1() * static_cast<float>(Num());
    ForBaseUpgrades(level, [&](const Config::UpgradeConfig& row) { ReduceCookTime(level, row, by); });
  }
};

class AddBurnTimeBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    const float by = BuffConfig().Arg2() * static_cast<float>(Num());
    ForBaseUpgrades(level, [&](const Config::UpgradeConfig& row) {
      if (!IdIs(row.Id(), BuffConfig().Arg1())) return;
      for (int area : row.AreaIds())
        ForCookRegions(level, area, [by](Config::CookRegionConfig& region) {
          auto& times = region.PhaseTime2.Mutable();
          // A first PhaseTime2 entry of 0 or less is left as it is; only a positive time is
          // lengthened.
          if (!times.empty() && times[0] > 0) times[0] += by;
        });
    });
  }
};

class AddPriceOfTipBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    if (!level.LevelResult) return;
    // The percentage is truncated per buff and then multiplied: 12.5 with a count of 2 gives 24
    // percent of TipPrecentBase. It is added, so several tip buffs sum up.
    const int percent = Trunc(BuffConfig().Arg1()) * Num();
    level.LevelResult->TipPrecent +=
        Trunc(static_cast<float>(percent) / 100.0f * static_cast<float>(LevelResult::TipPrecentBase));
  }
};

class AddLevelTimeBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    // Applies only to levels with a time limit; AddCustomerCountBuff tests the opposite and covers
    // the rest. Here the product is truncated last, so 2.5 with a count of 3 adds 7.
    if (level.CopyConfig && level.CopyConfig->TimeOut() > 0)
      level.CopyConfig->TimeOut = level.CopyConfig->TimeOut() + Trunc(BuffConfig().Arg1() * static_cast<float>(Num()));
  }
};

class AddCustomerCountBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    if (level.CopyConfig && level.CopyConfig->TimeOut() < 1 && level.CustomerMgr)
      level.CustomerMgr->AddMoreCustomer(Num() * Trunc(BuffConfig().Arg1()));
  }
};

class AddComboTimeBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    // Combo time keeps its fraction, whereas AddCoinsOfComboBuff truncates Arg1 before
    // multiplying.
    for (const auto& combo : level.ComboConfigs)
      if (combo) combo->Time = combo->Time() + BuffConfig().Arg1() * static_cast<float>(Num());
  }
};

class AddCoinsOfComboBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    for (const auto& combo : level.ComboConfigs)
      if (combo) combo->Score = combo->Score() + Num() * Trunc(BuffConfig().Arg1());
  }
};

class AddSpeedOfCustomerBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    for (const auto& type : level.CustomerTypeConfigs)
      if (type) type->CustomerWalkSpeed = type->CustomerWalkSpeed() + BuffConfig().Arg1() * static_cast<float>(Num());
  }
};

class AddMaxPatientValueBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    // The config receives the truncated value and the customer manager the full one: 2.5 adds 2 to
    // the first and passes 2.5 to the second.
    const float patience = BuffConfig().Arg1() * static_cast<float>(Num());
    if (level.CopyConfig)
      level.CopyConfig->OverlappedDefaultPatience = level.CopyConfig->OverlappedDefaultPatience() + Trunc(patience);
    if (level.CustomerMgr) level.CustomerMgr->AddMaxPatience(patience);
  }
};

class AddPatientValueByProvidingBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    for (const auto& type : level.CustomerTypeConfigs)
      if (type) type->ServingPatience = type->ServingPatience() + Num() * Trunc(BuffConfig().Arg1());
  }
};

class AlwaysFullTipsBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    // A plain switch, so the buff count makes no difference.
    if (level.LevelResult) level.LevelResult->TipFull = true;
  }
};

class ExtraProvideBuff final : public BaseBuff {
 public:
  using BaseBuff::BaseBuff;
  void Init(LevelCollection& level) override {
    if (!level.TimelineConfig) return;
    // A percentage that grows with the count: Arg1 of 15 with a count of 2 gives 30, which beats
    // rolls 0 to 29. The comparison is strict, so a chance of 0 does not win even on a roll of 0.
    const float chance = BuffConfig().Arg1() * static_cast<float>(Num());
    for (auto& info : level.TimelineConfig->Infos.Mutable()) {
      const int dishes = static_cast<int>(info.Foods().size());
      // Two neighbouring dishes are linked, so an order with fewer than two has no pair to offer.
      if (dishes < 2) continue;
      const int r = engine::Random::Range(0, 100);
      if (!(chance > static_cast<float>(r))) continue;
      // Relies on Range leaving out its upper bound: with 3 dishes c is 0 or 1, and c + 1 stays a
      // valid index.
      const int c = engine::Random::Range(0, dishes - 1);
      info.RelatedFoodIndex1 = c;
      info.RelatedFoodIndex2 = c + 1;
    }
  }
};

}  // namespace

// ---- buffs with state ------------------------------------------------------------------

bool ShieldBuff::IsValid() const { return M().GetBuffLeftTimes(BuffConfig().Id()) > 0; }

// Validity is read from the model's remaining count for this buff id, so a shield with no charges
// returns false and changes nothing. The event goes out after the charge is taken, so listeners
// that ask the model see the reduced count.
bool ShieldBuff::Consume() {
  if (!IsValid()) return false;
  ++ConsumedCount;
  M().ConsumeBuffLeftTimes(BuffConfig().Id(), 1);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RogueLikeConsumeBuffEvent>(BuffConfigPtr()));
  return true;
}

// The duration is Arg1 times the count, so 10 with a count of 2 lasts 20 seconds. A duration of 0
// or less leaves the buff idle and the coins unchanged.
void DoubleCoinInSecondsBuff::Init(LevelCollection& level) {
  BuffLeftTime = BuffConfig().Arg1() * static_cast<float>(Num());
  if (!(BuffLeftTime > 0)) return;
  // Kept as a plain pointer for Update, so the level must outlive the countdown.
  level_ = &level;
  if (level.LevelResult) level.LevelResult->CoinMultiple = 2;
  EnabledUpdate = true;
}

void DoubleCoinInSecondsBuff::Update(float delta) {
  BuffLeftTime -= delta;
  if (BuffLeftTime > 0) return;
  // Ends the countdown: the manager skips this buff from now on, and the coin multiple returns to
  // 1.
  EnabledUpdate = false;
  if (level_ && level_->LevelResult) level_->LevelResult->CoinMultiple = 1;
}

void RemoveLevelTargetBuff::Init(LevelCollection& level) {
  // -1 means there is no second target. Returning here also keeps a second Init from replacing the
  // remembered type with -1.
  if (!level.CopyConfig || level.CopyConfig->SecondLevelPassType() == -1) return;
  RemovedLevelPassType = level.CopyConfig->SecondLevelPassType();
  level.CopyConfig->SecondLevelPassType = -1;
  if (level.LevelResult) level.LevelResult->SecondPassType = GamePassTypeEnum::E_None;
}

// Counts happy customers and grants one extra point each time the count reaches Arg1. It works
// only when one of the level's targets is E_Happy. With Arg1 of 3 the events report 1/3, 2/3 and
// 1, then the point is added and the count starts over. An Arg1 of 0 or less gives a point for
// every happy customer.
void ExtraPraiseBuff::TriggerAction(LevelCollection& level, Customer& customer) {
  LevelResult* result = level.LevelResult.get();
  if (!result) return;
  const bool likeTarget =
      result->PassType == GamePassTypeEnum::E_Happy || result->SecondPassType == GamePassTypeEnum::E_Happy;
  if (!likeTarget || customer.GetCurrentPatienceStage() != PatienceStageEnum::E_Happy) return;
  const float goal = BuffConfig().Arg1();
  ++PraiseGap;
  const float progress = goal > 0 ? static_cast<float>(PraiseGap) / goal : 1.0f;
  // Sent before the count is reset, so listeners do see the full 1.0.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RogueLikeExtraPraiseEvent>(progress));
  if (goal > static_cast<float>(PraiseGap)) return;
  PraiseGap = 0;
  // If both targets are E_Happy, only the first one gets the point.
  if (result->PassType == GamePassTypeEnum::E_Happy) ++result->CurrentScore;
  else ++result->SecondCurrentScore;
}

// A new buff type needs a case here; an unlisted type gives nullptr, and InitBuffs then skips that
// row.
std::unique_ptr<BaseBuff> MakeBuff(int type, std::shared_ptr<Config::RogueLike::Buff> row, int num) {
  const auto t = static_cast<BuffType>(type);
  switch (t) {
    case BuffType::AddFoodPrice: return std::make_unique<AddFoodPriceBuff>(t, row, num);
    case BuffType::AddCookerCount: return std::make_unique<AddCookerCountBuff>(t, row, num);
    case BuffType::AddCookerEfficiency: return std::make_unique<AddCookerEfficiencyBuff>(t, row, num);
    case BuffType::AddPriceOfTip: return std::make_unique<AddPriceOfTipBuff>(t, row, num);
    case BuffType::AddLevelTime: return std::make_unique<AddLevelTimeBuff>(t, row, num);
    case BuffType::AddCustomerCount: return std::make_unique<AddCustomerCountBuff>(t, row, num);
    case BuffType::AddComboTime: return std::make_unique<AddComboTimeBuff>(t, row, num);
    case BuffType::AddCoinsOfCombo: return std::make_unique<AddCoinsOfComboBuff>(t, row, num);
    case BuffType::AddSpeedOfCustomer: return std::make_unique<AddSpeedOfCustomerBuff>(t, row, num);
    case BuffType::AddMaxPatientValue: return std::make_unique<AddMaxPatientValueBuff>(t, row, num);
    case BuffType::AddPatientValueByProviding: return std::make_unique<AddPatientValueByProvidingBuff>(t, row, num);
    case BuffType::Shield: return std::make_unique<ShieldBuff>(t, row, num);
    case BuffType::AlwaysFullTips: return std::make_unique<AlwaysFullTipsBuff>(t, row, num);
    case BuffType::RemoveLevelTarget: return std::make_unique<RemoveLevelTargetBuff>(t, row, num);
    case BuffType::DoubleCoinInSeconds: return std::make_unique<DoubleCoinInSecondsBuff>(t, row, num);
    case BuffType::ExtraProvide: return std::make_unique<ExtraProvideBuff>(t, row, num);
    case BuffType::ExtraPraise: return std::make_unique<ExtraPraiseBuff>(t, row, num);
    case BuffType::AddBurnTime: return std::make_unique<AddBurnTimeBuff>(t, row, num);
    case BuffType::AddGlobalEfficiency: return std::make_unique<AddGlobalEfficiencyBuff>(t, row, num);
    default: return nullptr;
  }
}

// ---- the manager ------------------------------------------------------------------------

void BuffManager::InitBuffs(const std::vector<std::pair<int, int>>& owned) {
  // Takes pairs of buff id and count; ids missing from the table are skipped. Types keep the order
  // in which they first appear, and that is the order in which the buffs later run.
  const auto& dic = Config::RogueLike::RogueLikeBuffConfigManager::Instance().BuffDic;
  for (const auto& [id, count] : owned) {
    auto row = dic.find(id);
    if (row == dic.end() || !row->second) continue;
    std::unique_ptr<BaseBuff> buff = MakeBuff(row->second->BuffType(), row->second, count);
    if (!buff) continue;
    const BuffType type = buff->Type();
    auto typeIt = std::find_if(actived_.begin(), actived_.end(), [type](const TypeEntry& e) { return e.first == type; });
    if (typeIt == actived_.end()) {
      actived_.emplace_back(type, std::vector<Entry>{});
      // emplace_back may move the storage, so the iterator is taken again.
      typeIt = actived_.end() - 1;
    }
    auto& inner = typeIt->second;
    const int rowId = row->second->Id();
    auto same = std::find_if(inner.begin(), inner.end(), [rowId](const Entry& e) { return e.first == rowId; });
    // A repeated id replaces the earlier buff in its place, and the counts are not summed: (7, 1)
    // followed by (7, 3) leaves one buff built with 3.
    if (same != inner.end()) same->second = std::move(buff);
    else inner.emplace_back(rowId, std::move(buff));
  }
}

void BuffManager::InitLevel(LevelCollection& level) {
  for (auto& [type, inner] : actived_)
    for (auto& [id, buff] : inner) buff->Init(level);
}

void BuffManager::Update(float delta) {
  for (auto& [type, inner] : actived_)
    for (auto& [id, buff] : inner)
      if (buff->EnabledUpdate) buff->Update(delta);
}

void BuffManager::TriggerAction(LevelCollection& level, Customer& customer) {
  for (auto& [type, inner] : actived_)
    for (auto& [id, buff] : inner) buff->TriggerAction(level, customer);
}

// Uses at most one charge per call: the first buff of the type that accepts ends the search. The
// action runs only after a successful consume and may be empty.
bool BuffManager::TryConsume(BuffType type, const std::function<void()>& consumedAction) {
  const auto* inner = TryGetBuffDicByType(type);
  if (!inner) return false;
  for (const auto& [id, buff] : *inner) {
    if (!buff->Consume()) continue;
    if (consumedAction) consumedAction();
    return true;
  }
  return false;
}

// When several rows share the type, this returns the one added first.
BaseBuff* BuffManager::TryGetBuffByType(BuffType type) const {
  const auto* inner = TryGetBuffDicByType(type);
  return inner && !inner->empty() ? inner->front().second.get() : nullptr;
}

// The result points into actived_, so do not hold it across a call to InitBuffs, which may move
// the entries.
const std::vector<BuffManager::Entry>* BuffManager::TryGetBuffDicByType(BuffType type) const {
  for (const auto& [t, inner] : actived_)
    if (t == type) return &inner;
  return nullptr;
}

// Sums the model's remaining counts over all rows of the type, so charges already consumed are not
// included.
int BuffManager::GetBuffLeftTotalTimesByType(BuffType type) const {
  const auto* inner = TryGetBuffDicByType(type);
  if (!inner) return 0;
  int total = 0;
  for (const auto& [id, buff] : *inner) total += M().GetBuffLeftTimes(id);
  return total;
}

// Looks at the first buff of the type only; it stops being true once Update has brought the time
// to 0 or below.
bool BuffManager::IsDoubleCoinRunning() const {
  auto* buff = TryGetBuffByType<DoubleCoinInSecondsBuff>(BuffType::DoubleCoinInSeconds);
  return buff && buff->BuffLeftTime > 0;
}

// Without such a buff the answer is -1, the same value the config uses for no second target.
int BuffManager::RemovedLevelPassType() const {
  auto* buff = TryGetBuffByType<RemoveLevelTargetBuff>(BuffType::RemoveLevelTarget);
  return buff ? buff->RemovedLevelPassType : -1;
}

}  // namespace Corvane
