/*
 * Reads and writes the coin balance straight in the save record, with no copy held in the model.
 * AddCoin and CostCoin work out the new balance, hand it to SetCoin, which stores it and raises
 * the bus event, and then send the analytics event themselves.
 */
#include "economy/currency/CoinModel.h"

#include <memory>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/WorldConfig.h"
#include "economy/currency/CurrencySupport.h"
#include "storage/StorageCook.h"
#include "ui/CurrencyBalances.h"

namespace Corvane {

using BiEventRM9 = RMBI::BiEventRM9;

namespace {
constexpr const char* kUICommonAtlas = "UICommon/UICommon";
}

void CoinModel::InitImmediately() {
  // The lambda asks for the balance when it is called, so the effects see the count of that moment
  // and not the one at start-up.
  ui::CurrencyBalances::SetCoinSource([] { return CoinModel::Instance()->CoinNumber(); });
}

int CoinModel::CoinNumber() const {
  auto* cook = Economy::detail::Cook();
  return cook ? cook->GetCoinBalance() : 0;
}

bool CoinModel::SetCoin(int num, bool disEvent) {
  auto* cook = Economy::detail::Cook();
  if (!cook) return false;
  const int old = cook->GetCoinBalance();
  const int stored = num < 0 ? 0 : num;
  cook->SetCoinBalance(stored);
  // Dispatched after the store, so a listener that reads CoinNumber gets the new balance. disEvent
  // does not hold the event back; it travels inside it for the listeners to use.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<CoinChangedEvent>(stored, stored - old, disEvent, true));
  return true;
}

bool CoinModel::AddCoin(int addNum, RMBI::ItemChangeReasonArgs args, bool disEvent) {
  auto* cook = Economy::detail::Cook();
  if (!cook) return false;
  const int old = cook->GetCoinBalance();
  const int next = Economy::detail::ClampedAdd(old, addNum, "coin balance");
  SetCoin(next, disEvent);
  // Reports next - old and not addNum, so a clamped change shows its real size: a balance of 100
  // with addNum -150 ends at 0 and sends -100.
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_COIN, static_cast<int64_t>(next) - old, static_cast<uint64_t>(next), args);
  return true;
}

bool CoinModel::CostCoin(int costNum, RMBI::ItemChangeReasonArgs args) {
  auto* cook = Economy::detail::Cook();
  if (!cook || costNum < 1) return false;
  const int balance = cook->GetCoinBalance();
  // Checked before anything is written, so a refused spend leaves no trace in the save, on the bus
  // or in analytics.
  if (balance < costNum) return false;
  SetCoin(balance - costNum, true);
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_COIN, -static_cast<int64_t>(costNum),
                            static_cast<uint64_t>(balance - costNum), args);
  return true;
}

std::optional<SpriteRef> CoinModel::GetCoinSprite(int worldId) const {
  auto world = WorldConfigManager::Instance()->GetWorldConfig(worldId);
  if (!world) return std::nullopt;
  return SpriteRef{kUICommonAtlas, world->LevelTopCoinImage()};
}

std::optional<SpriteRef> CoinModel::GetComboCoinSprite(int worldId) const {
  auto world = WorldConfigManager::Instance()->GetWorldConfig(worldId);
  if (!world) return std::nullopt;
  return SpriteRef{kUICommonAtlas, world->ComboCoinIconImage()};
}

}  // namespace Corvane
