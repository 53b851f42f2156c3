/*
 * Implements the members shared by both editions, mostly by handing the concrete model to the
 * piggychain functions, which then work on that edition's record and tables. The template
 * parameters supply what differs: the windows, the button and the record type. Members that need a
 * record read it through Stored and do nothing when there is none, except the forced reset, which
 * makes one. The header only declares these members, so the two instantiations at the end provide
 * their code to the rest of the program.
 */
#include "activity/piggybank/PiggyBankCommon.h"

#include <algorithm>

#include "activity/piggybank/PiggyBank2022Model.h"
#include "activity/piggybank/PiggyBank2022Windows.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "activity/piggybank/PiggyChain.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"

namespace Corvane {

// Casts by hand because Self() is not const and cannot be called from here.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
std::shared_ptr<RecordT> PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::Stored() const {
  return piggychain::StoredRecord(static_cast<const T&>(*this));
}

// Both tests must hold, and the chain is looked at only once the base class reports the event
// open. An event that is still open by the base class's test but whose chain is not therefore
// counts as closed, also for CheckActivityEndTimeOut.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
bool PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::IsActivityOpened() {
  return ActivityEntity::IsActivityOpened() && piggychain::ChainOpen(Self());
}

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
bool PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::IsActivityInReward() {
  return ActivityEntity::IsActivityInReward() && piggychain::InReward(Self());
}

// Makes the same call as the first edition's InitStorageActivityData, but with true as the flag.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
void PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::ForceResetStorageActivityData() {
  piggychain::MakeRecord(Self(), true);
}

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
void PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::CheckAllOpenState() {
  if (auto record = Stored()) piggychain::CheckAllOpenState(*record, Configs(), T::kOpenLogPrefix);
}

// Without a record this returns silently; the error is logged only when a record exists and the
// selection fails. LogError needs the explicit this because it comes from a base class that
// depends on the template parameters.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
void PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::SelectNextConfigId() {
  auto record = Stored();
  if (record && !piggychain::SelectNextConfigId(*record, Configs()))
    this->LogError("SelectNextConfigId: the segment has no first list row");
}

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
std::string PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::GetNowConfigId() {
  return piggychain::NowConfigId(Self());
}

// "12" gives 12, while an empty id or one with other characters, such as "12a", gives -1. Callers
// must treat -1 as no piggy.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
int PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::GetActivedPiggyId() {
  return ParseWholeNumber(GetNowConfigId()).value_or(-1);
}

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
const PiggyBankActivityConfig* PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::GetConfig(const std::string& configId) {
  return piggychain::ConfigOf(Self(), configId);
}

// This is the activity clock. The segment choice in PiggyBankConfig.cpp takes its time from
// another source, so the two need not agree.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
int64_t PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::GetTimeStamp() {
  return static_cast<int64_t>(ActivityEntity::Now());
}

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
int64_t PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::GetOneDataEndTime(const std::string& configId) {
  return piggychain::TimeLeft(Self(), configId);
}

// GetOneDataEndTime turns negative once the piggy's life has passed; the clamp shows such a piggy
// with zero time left until it is restarted.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
std::string PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::GetPiggyBankLeftTimeString() {
  return CommonUtils::FormatLongToTimeStr(std::max<int64_t>(0, GetOneDataEndTime()), false);
}

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
int PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::GetFill(const std::string& configId) {
  return piggychain::Fill(Self(), configId);
}

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
int PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::GetRewardDiamondNumber(const std::string& configId) {
  return piggychain::RewardDiamondNumber(Self(), configId);
}

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
bool PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::CheckIfCanOpen(const std::string& configId) {
  return piggychain::CanOpen(Self(), configId);
}

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
std::string PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::GetCurrentPrice(const std::string& configId) {
  return piggychain::CurrentPrice(Self(), configId);
}

template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
std::string PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::GetConfigIdByShopConfigId(int shopConfigId) {
  return piggychain::ConfigIdByShopConfigId(Configs(), shopConfigId);
}

// Any addNum other than 0 adds nothing and returns 0. Both editions draw with the first edition's
// DrawDrop, which works because it is static and needs only the config row.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
int PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::AddRandomDiamondData(int addNum) {
  if (addNum != 0) return 0;
  return piggychain::AddDrop(Self(), &PiggyBankActivityModel::DrawDrop);
}

// The button's redraw goes in as a callback, so RestartLife does not need to know the edition's
// button type.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
void PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::RefreshNowPiggyBank() {
  piggychain::RestartLife(Self(), &ButtonT::ReloadLobbyButton);
}

// Nothing here remembers an earlier call: each call on a closed event asks for the end dialogue
// again, so the caller decides how often to check.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
void PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::CheckActivityEndTimeOut() {
  if (IsActivityOpened()) return;
  LeadT::Open(LeadT::EndActivity);
  if (auto record = Stored()) record->IsFinishAll = true;
  // OnEnded is not virtual. Calling it through Self() reaches an edition's own version; a plain
  // call would pick the empty one of this base.
  Self().OnEnded();
}

#ifndef NDEBUG
// Does nothing without a current piggy or its shop item. The delivery's signature is tested at
// compile time on T, so the call that does not fit the edition is discarded instead of failing to
// compile. The transaction id is empty and no purchase details are passed.
template <class T, class Store, class RecordT, class MainT, class WarningT, class LeadT, class ButtonT>
void PiggyBankModelBase<T, Store, RecordT, MainT, WarningT, LeadT, ButtonT>::Debug_Purchase() {
  const PiggyBankActivityConfig* config = GetConfig();
  if (!config) return;
  auto shop = config->GetShopConfig();
  if (!shop) return;
  // The 2022 edition's delivery also takes the step's extra diamonds: none here.
  if constexpr (requires(T& model) { model.PopRewardUIWindow(*shop, 0, std::string(), nullptr); })
    Self().PopRewardUIWindow(*shop, 0, {}, nullptr);
  else
    Self().PopRewardUIWindow(*shop, {}, nullptr);
}
#endif

// These instantiations need the complete model and window types, which is why both editions'
// headers are included above. A further edition needs its own instantiation here, or its calls to
// these members will not link.
template class PiggyBankModelBase<PiggyBankActivityModel, PiggyBankActivityConfigManager,
                                  CorvaneKit::Storage::StorageCookPiggyBankActivity, PiggyBankMainUIController,
                                  PiggyBankWarningController, PiggyBankLeadController, PiggyBankButtonController>;
template class PiggyBankModelBase<PiggyBank2022ActivityModel, PiggyBank2022ActivityConfigManager,
                                  CorvaneKit::Storage::StorageCookPiggyBank2022Activity, PiggyBank2022MainUIController,
                                  PiggyBank2022WarningController, PiggyBank2022LeadController,
                                  PiggyBank2022ButtonController>;

}  // namespace Corvane
