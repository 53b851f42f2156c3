#include "activity/piggybank/PiggyBankCommon.h"

#include <algorithm>

#include "activity/piggybank/PiggyBank2022Model.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyChain.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"

namespace Corvane {

template <class T, class Store, class RecordT>
std::shared_ptr<RecordT> PiggyBankModelBase<T, Store, RecordT>::Stored() const {
  return piggychain::StoredRecord(static_cast<const T&>(*this));
}

template <class T, class Store, class RecordT>
bool PiggyBankModelBase<T, Store, RecordT>::IsActivityOpened() {
  return ActivityEntity::IsActivityOpened() && piggychain::ChainOpen(Self());
}

template <class T, class Store, class RecordT>
bool PiggyBankModelBase<T, Store, RecordT>::IsActivityInReward() {
  return ActivityEntity::IsActivityInReward() && piggychain::InReward(Self());
}

template <class T, class Store, class RecordT>
void PiggyBankModelBase<T, Store, RecordT>::ForceResetStorageActivityData() {
  piggychain::MakeRecord(Self(), true);
}

template <class T, class Store, class RecordT>
void PiggyBankModelBase<T, Store, RecordT>::CheckAllOpenState() {
  if (auto record = Stored()) piggychain::CheckAllOpenState(*record, Configs(), T::kOpenLogPrefix);
}

template <class T, class Store, class RecordT>
void PiggyBankModelBase<T, Store, RecordT>::SelectNextConfigId() {
  auto record = Stored();
  if (record && !piggychain::SelectNextConfigId(*record, Configs()))
    this->LogError("SelectNextConfigId: the segment has no first list row");
}

template <class T, class Store, class RecordT>
std::string PiggyBankModelBase<T, Store, RecordT>::GetNowConfigId() {
  return piggychain::NowConfigId(Self());
}

template <class T, class Store, class RecordT>
int PiggyBankModelBase<T, Store, RecordT>::GetActivedPiggyId() {
  return ParseWholeNumber(GetNowConfigId()).value_or(-1);
}

template <class T, class Store, class RecordT>
const PiggyBankActivityConfig* PiggyBankModelBase<T, Store, RecordT>::GetConfig(const std::string& configId) {
  return piggychain::ConfigOf(Self(), configId);
}

template <class T, class Store, class RecordT>
int64_t PiggyBankModelBase<T, Store, RecordT>::GetTimeStamp() {
  return static_cast<int64_t>(ActivityEntity::Now());
}

template <class T, class Store, class RecordT>
int64_t PiggyBankModelBase<T, Store, RecordT>::GetOneDataEndTime(const std::string& configId) {
  return piggychain::TimeLeft(Self(), configId);
}

template <class T, class Store, class RecordT>
std::string PiggyBankModelBase<T, Store, RecordT>::GetPiggyBankLeftTimeString() {
  return CommonUtils::FormatLongToTimeStr(std::max<int64_t>(0, GetOneDataEndTime()), false);
}

template <class T, class Store, class RecordT>
int PiggyBankModelBase<T, Store, RecordT>::GetFill(const std::string& configId) {
  return piggychain::Fill(Self(), configId);
}

template <class T, class Store, class RecordT>
int PiggyBankModelBase<T, Store, RecordT>::GetRewardDiamondNumber(const std::string& configId) {
  return piggychain::RewardDiamondNumber(Self(), configId);
}

template <class T, class Store, class RecordT>
bool PiggyBankModelBase<T, Store, RecordT>::CheckIfCanOpen(const std::string& configId) {
  return piggychain::CanOpen(Self(), configId);
}

template <class T, class Store, class RecordT>
std::string PiggyBankModelBase<T, Store, RecordT>::GetCurrentPrice(const std::string& configId) {
  return piggychain::CurrentPrice(Self(), configId);
}

template <class T, class Store, class RecordT>
std::string PiggyBankModelBase<T, Store, RecordT>::GetConfigIdByShopConfigId(int shopConfigId) {
  return piggychain::ConfigIdByShopConfigId(Configs(), shopConfigId);
}

template class PiggyBankModelBase<PiggyBankActivityModel, PiggyBankActivityConfigManager,
                                  CorvaneKit::Storage::StorageCookPiggyBankActivity>;
template class PiggyBankModelBase<PiggyBank2022ActivityModel, PiggyBank2022ActivityConfigManager,
                                  CorvaneKit::Storage::StorageCookPiggyBank2022Activity>;

}  // namespace Corvane
