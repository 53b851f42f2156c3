/*
 * Decides from the stored end time, the revenue and the buy states whether the offer is open, and
 * drives its pop-up, badge and bonus amounts. CheckIfCanOpen is the centre and is more than a
 * query: its first successful pass through the early rules starts the timer. The pop-up and the
 * badge both go through it, so refreshing the badge can start the offer too. The opener and the
 * reminder adder are plugged in from outside and may be empty.
 */
#include "activity/offers/NewChefModel.h"

#include <random>
#include <utility>

#include "activity/offers/OfferSupport.h"
#include "activity/offers/StarterPackModel.h"
#include "analytics/RMBI.h"
#include "app/RedPointCenter.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/PlayerProgress.h"
#include "engine/Log.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"

namespace Corvane {
namespace {

std::function<bool(NewChefModel::UiType)>& Opener() {
  static std::function<bool(NewChefModel::UiType)> opener;
  return opener;
}

std::function<void(engine::Transform*)>& ReminderAdder() {
  static std::function<void(engine::Transform*)> adder;
  return adder;
}

}  // namespace

void NewChefModel::SetReminderAdder(std::function<void(engine::Transform*)> adder) { ReminderAdder() = std::move(adder); }

void NewChefModel::TryAddRedPoint(engine::Transform* transform) {
  // When the offer is closed this returns without touching the badge; a stale count is cleared by
  // UpdateRedPointData, not here.
  if (!transform || !CheckIfCanOpen()) return;
  if (ReminderAdder()) ReminderAdder()(transform);
  UpdateRedPointData();
}

void NewChefModel::SendPopEvent(bool isAuto) {
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_NEW_CHEF_AUTOPOP, std::to_string(Economy::MaxLevel()), {}, {}, {},
                      0, isAuto);
}

NewChefModel& NewChefModel::Instance() {
  static NewChefModel model;
  return model;
}

void NewChefModel::SetNoticeOpener(std::function<bool(UiType)> opener) { Opener() = std::move(opener); }

std::shared_ptr<Config::NewChefConfig> NewChefModel::GetConfig(int shopItemId) const {
  auto& game = *GameConfigManager::Instance();
  if (shopItemId == 0) {
    if (!game.NewChefConfigs || game.NewChefConfigs->empty()) return nullptr;
    return game.NewChefConfigs->front();
  }
  auto it = game.NewChefConfigsDic.find(shopItemId);
  return it == game.NewChefConfigsDic.end() ? nullptr : it->second;
}

NewChefModel::UiType NewChefModel::GetUiType() const {
  // Only the first record decides the type for all packs. With no records the type is Double.
  auto first = GetConfig(0);
  return first && first->LowLimit() != first->UpLimit() ? UiType::Random : UiType::Double;
}

bool NewChefModel::CheckIfCanOpen() {
  auto& pack = StarterPackModel::Instance();
  if (!pack.IsDead() || pack.CheckIfCanOpen(false)) return false;
  auto* cook = Offers::Cook();
  auto* common = Offers::Common();
  auto first = GetConfig(0);
  if (!cook || !common || !first) return false;
  // A player who bought the pack out (the limit of the record chosen for them) never gets it.
  if (cook->StarterPackBuyCount() >= pack.GetConfig()->MaxBuyCount()) return false;
  // Whoever paid before the offer started never gets it.
  if (common->RevenueUSDCents() != 0 && cook->NewChefEndTime() == 0) return false;
  const int64_t now = Offers::DeviceNowMs();
  // Duration is in seconds, the stamp in milliseconds. The cast comes before the multiplication
  // because 30 days, 2,592,000 s, would give 2,592,000,000 and overflow a 32-bit int.
  if (cook->NewChefEndTime() == 0) cook->NewChefEndTime = now + static_cast<int64_t>(first->Duration()) * 1000;
  if (cook->NewChefEndTime() < now || first->IsOpen() == 0) return false;
  // One unbought pack is enough to keep the offer open: with three records and two bought it still
  // returns true.
  for (const auto& row : *GameConfigManager::Instance()->NewChefConfigs)
    if (row && !GetBuyState(row->ShopItemId())) return true;
  return false;
}

// Unlike CheckIfCanOpen this stamps nothing and ignores the starter pack, so both can be false
// while the offer has yet to start. Missing storage or records count as dead.
bool NewChefModel::IsDead() {
  auto* cook = Offers::Cook();
  auto* common = Offers::Common();
  auto first = GetConfig(0);
  if (!cook || !common || !first) return true;
  if (common->RevenueUSDCents() != 0 && cook->NewChefEndTime() == 0) return true;
  // An end time of 0 means not started, so it must be excluded before the comparison or every
  // unstarted offer would look expired.
  if ((cook->NewChefEndTime() != 0 && cook->NewChefEndTime() < Offers::DeviceNowMs()) || first->IsOpen() == 0)
    return true;
  for (const auto& row : *GameConfigManager::Instance()->NewChefConfigs)
    if (row && !GetBuyState(row->ShopItemId())) return false;
  return true;
}

bool NewChefModel::GetBuyState(int shopItemId) const {
  auto* cook = Offers::Cook();
  bool bought = false;
  return cook && cook->NewChefBuyState.TryGetValue(shopItemId, bought) && bought;
}

void NewChefModel::SetBuyState(int shopItemId) {
  if (auto* cook = Offers::Cook()) cook->NewChefBuyState.Set(shopItemId, true);
  UpdateRedPointData();
}

int NewChefModel::GetRandomnGemNum(int shopItemId) {
  if (GetUiType() == UiType::Double) {
    auto row = GameConfigManager::Instance()->GetShopConfig(shopItemId);
    return row ? row->Amount() : 0;
  }
  auto cfg = GetConfig(shopItemId);
  if (!cfg) return 0;
  // Equal limits are returned as they are, because the distribution below requires its lower bound
  // not to exceed its upper one.
  if (cfg->UpLimit() <= cfg->LowLimit()) return cfg->LowLimit();
  std::mt19937 random{std::random_device{}()};
  // The upper limit is exclusive: limits 10 and 20 give 10 to 19. Each call draws anew, so a
  // caller that both shows and grants the amount must keep the result of one call.
  return std::uniform_int_distribution<int>(cfg->LowLimit(), cfg->UpLimit() - 1)(random);
}

int64_t NewChefModel::GetLeftTime() {
  auto* cook = Offers::Cook();
  if (!cook) return 0;
  // The end was stamped on the device clock; the countdown reads the same clock.
  const int64_t left = cook->NewChefEndTime() - Offers::DeviceNowMs();
  return left > 0 ? left : 0;
}

bool NewChefModel::TryOpenDialog() {
  auto* cook = Offers::Cook();
  if (!cook) return false;
  const int64_t now = Offers::DeviceNowMs();
  // At most one pop-up a day. This comes before CheckIfCanOpen, so a repeated call on the same day
  // does no further work.
  if (CommonUtils::IsSameDay(cook->NewChefPopWindowTime() / 1000, now / 1000)) return false;
  if (!CheckIfCanOpen()) return false;
  // On failure the pop-up time is not stored, so a later call on the same day can try again.
  if (!Opener() || !Opener()(GetUiType())) {
    engine::Debug::LogWarning("[new chef] no notice window installed");
    return false;
  }
  SendPopEvent(true);
  cook->NewChefPopWindowTime = now;
  return true;
}

void NewChefModel::UpdateRedPointData() { RedPointCenter::Instance()->Set("storeNewChef", CheckIfCanOpen() ? 1 : 0); }

#ifndef NDEBUG
void NewChefModel::Debug_clear() {
  auto* cook = Offers::Cook();
  if (!cook) return;
  // With the end time back at 0, a player who has revenue counts as having paid before the start,
  // so the offer reopens only for one without revenue.
  cook->NewChefEndTime.Set(0);
  cook->NewChefBuyState.Clear();
  cook->NewChefPopWindowTime.Set(0);
}
#endif

}  // namespace Corvane
