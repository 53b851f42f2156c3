/*
 * Wraps game payloads, adds a snapshot of the player's state and passes them to BIManager. The
 * typed helpers end in a SendEvent overload, and the overloads all go through Submit, which either
 * sends at once or queues the wrapper on the component for Update to release. BuildAndSend is
 * shared by both routes and reads the registered balance source and the save's records at that
 * moment.
 */
#include "analytics/RMBI.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "analytics/BIManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

ENGINE_REGISTER_COMPONENT(RMBI);

using CorvaneKit::BIManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

namespace {

struct BalanceSlot {
  std::mutex lock;
  RMBI::BalanceSource source;
};
// Built on first use, so the slot exists even when a source is registered during static
// initialisation.
BalanceSlot& Balance() {
  static BalanceSlot slot;
  return slot;
}

RMBI::Balances ReadBalances() {
  RMBI::BalanceSource source;
  {
    std::lock_guard guard(Balance().lock);
    source = Balance().source;
  }
  // Runs on the copy with the lock released, so a source may call SetBalanceSource without
  // deadlock.
  if (source) return source();
  engine::WarnSeamUnfilled("RMBI.SetBalanceSource", "currency and card counts are reported as 0");
  return RMBI::Balances{};
}

// HasInstance is asked first, so Instance() is not reached while there is no storage manager.
bool SaveReady() { return StorageManager::HasInstance() && StorageManager::Instance()->Inited(); }

// Turns the std::out_of_range of a record that is not there into nullptr, so callers can skip its
// fields. It does not check the manager itself: call it only after SaveReady has returned true.
template <class T>
T* Record() {
  try {
    return &StorageManager::Instance()->GetStorage<T>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

}  // namespace

void RMBI::SetBalanceSource(BalanceSource source) {
  std::lock_guard guard(Balance().lock);
  Balance().source = std::move(source);
}

// From here on Submit has a queue to hold payloads in; before this, one raised without a ready
// save is dropped.
void RMBI::Awake() { instance = this; }

void RMBI::Update() {
  if (messages.empty() || !SaveReady()) return;
  // Taken off the queue before it is sent, so a payload cannot go out twice if sending throws, and
  // one queued meanwhile does not disturb it.
  BiEventRM9 next = std::move(messages.front());
  messages.pop_front();
  BuildAndSend(next);
}

void RMBI::Submit(BiEventRM9 wrapper) {
  // The save is tested before the component, so with a ready save a payload goes out even if no
  // component exists.
  if (SaveReady()) {
    BuildAndSend(wrapper);
    return;
  }
  RMBI* sender = Instance();
  if (sender == nullptr) {
    engine::Debug::LogWarning("[analytics] game event raised before the sender exists and the save is ready; dropped");
    return;
  }
  sender->messages.push_back(std::move(wrapper));
}

// The snapshot is taken now, so a held payload carries the state of its release.
void RMBI::BuildAndSend(BiEventRM9& wrapper) {
  BiEventRM9::Common& common = *wrapper.mutable_common();
  const Balances balances = ReadBalances();
  common.set_diamond(balances.diamond);
  common.set_coin_1(balances.coin);
  common.set_fragment(balances.blueDebris);
  // Without this record its four fields stay unset and the rest of the snapshot is still sent.
  if (const StorageCook* cook = Record<StorageCook>()) {
    common.set_energy(static_cast<std::uint64_t>(cook->Energy()));
    common.set_max_level(static_cast<std::uint32_t>(cook->MaxLevel()));
    common.set_unlock_key(static_cast<std::uint32_t>(cook->FragmentCount()));
    common.set_candy_level(static_cast<std::uint32_t>(cook->HourlyBonusLevel()));
  }
  // The array counts from 0: index 0 holds the one-star cards for card_lv1, index 4 the five-star
  // cards for card_lv5.
  common.set_card_lv1(balances.cardsByStar[0]);
  common.set_card_lv2(balances.cardsByStar[1]);
  common.set_card_lv3(balances.cardsByStar[2]);
  common.set_card_lv4(balances.cardsByStar[3]);
  common.set_card_lv5(balances.cardsByStar[4]);
  if (const StorageCommon* account = Record<StorageCommon>()) {
    common.set_setting_language(account->Locale());
    std::int32_t group = account->AdsPredictUserGroup();
    std::uint32_t rewardGroup = 0;
    // Group 0 is sent as 0 without a lookup. Any other group gives way to the remote id when there
    // is one: group 3 with remote id 12 sends 12, and without that key it sends 3.
    common.set_usergroupad(group != 0 && account->RemoteGroupIdDatas.TryGetValue("reward_ad_config", rewardGroup)
                               ? rewardGroup
                               : static_cast<std::uint32_t>(group));
  }
  BIManager::Instance().SendEvent(wrapper);
}

// The payload is copied into the wrapper, so the caller may change or destroy its message while
// the wrapper waits in the queue. The other overloads differ only in the payload field they fill.
void RMBI::SendEvent(const BiEventRM9::LevelInfo& message) {
  BiEventRM9 wrapper;
  *wrapper.mutable_level_info() = message;
  Submit(std::move(wrapper));
}
void RMBI::SendEvent(const BiEventRM9::GameEvent& message) {
  BiEventRM9 wrapper;
  *wrapper.mutable_game_event() = message;
  Submit(std::move(wrapper));
}
void RMBI::SendEvent(const BiEventRM9::ItemChange& message) {
  BiEventRM9 wrapper;
  *wrapper.mutable_item_change() = message;
  Submit(std::move(wrapper));
}
void RMBI::SendEvent(const BiEventRM9::OpsEvent& message) {
  BiEventRM9 wrapper;
  *wrapper.mutable_ops_event() = message;
  Submit(std::move(wrapper));
}
void RMBI::SendEvent(const BiEventRM9::MonetizationAdEvent& message) {
  BiEventRM9 wrapper;
  *wrapper.mutable_monetization_ad_event() = message;
  Submit(std::move(wrapper));
}
void RMBI::SendEvent(const BiEventRM9::MonetizationIAPEvent& message) {
  BiEventRM9 wrapper;
  *wrapper.mutable_monetization_i_a_p_event() = message;
  Submit(std::move(wrapper));
}

void RMBI::SendGameEvent(BiEventRM9::GameEventType type, std::string_view data1, std::string_view data2,
                         std::string_view data3, std::string_view status, std::uint64_t /*duration*/, bool isAuto) {
  BiEventRM9::GameEvent event;
  event.set_game_event_type(type);
  event.set_is_auto(isAuto);
  if (!data1.empty()) event.set_data1(std::string(data1));
  if (!data2.empty()) event.set_data2(std::string(data2));
  if (!data3.empty()) event.set_data3(std::string(data3));
  if (!status.empty()) event.set_status(std::string(status));
  SendEvent(event);
}

void RMBI::SendGameEventOnlyOnce(BiEventRM9::GameEventType type, std::string_view data1, std::string_view data2,
                                 std::string_view data3, std::string_view status, std::uint64_t duration,
                                 bool isAuto) {
  StorageCook* cook = SaveReady() ? Record<StorageCook>() : nullptr;
  if (cook == nullptr) {
    // Whether it was sent before is only known from the save.
    engine::Debug::LogWarning("[analytics] once-only game event raised before the save is ready; not sent");
    return;
  }
  if (cook->BiEventRecords.Contains(static_cast<int>(type))) return;
  // Marked before sending, so the same type raised again during the send is already stopped by the
  // check above. The type alone is the key: a second call with other texts is not sent either.
  cook->BiEventRecords.Add(static_cast<int>(type));
  SendGameEvent(type, data1, data2, data3, status, duration, isAuto);
}

void RMBI::SendItemChangeEvent(BiEventRM9::Item item, std::int64_t amount, std::uint64_t current,
                               const ItemChangeReasonArgs& args, std::string_view itemSubType) {
  BiEventRM9::ItemChange event;
  event.set_item(item);
  event.set_amount(amount);
  event.set_current(current);
  event.set_reason(args.reason);
  // Both ids are written even when they are 0, unlike the texts below, which are left unset when
  // empty.
  event.set_boost_id(args.boostId);
  event.set_card_id(args.cardId);
  if (!itemSubType.empty()) event.set_item_sub_type(std::string(itemSubType));
  if (!args.data1.empty()) event.set_data1(args.data1);
  if (!args.data2.empty()) event.set_data2(args.data2);
  if (!args.data3.empty()) event.set_data3(args.data3);
  if (!args.data4.empty()) event.set_data4(args.data4);
  if (!args.source.empty()) event.set_source(args.source);
  SendEvent(event);
}
