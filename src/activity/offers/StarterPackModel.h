#pragma once
// The starter pack: a discounted bundle a new player may buy a limited number
// of times within `Duration` seconds of its begin. The first link of the
// offer chain: the new-player bonus and the store sales open only after it is
// over. The begin time is kept in UTC ticks (100 ns since 0001-01-01); the
// pack is open while 0 <= elapsed seconds <= Duration. The table's first
// record holds the open rules and the buy limit, the record chosen once per
// player (with the purchase user group's overrides) everything else. A bought
// pack grants each of its entries once: the first as paid diamonds when it is
// diamonds, by its reward otherwise. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/Utils.h"

namespace Corvane::Config {
class IAPUserGroup;
class SpecialOfferConfig;
}  // namespace Corvane::Config

namespace Corvane {

struct BIIAPExtra;

class StarterPackModel {
 public:
  static StarterPackModel& Instance();
  // Opens "Common/StarterPack"; false when it could not.
  static void SetWindowOpener(std::function<bool()> opener);
  // Closes "Common/StarterPack" (kept, not destroyed) when it is open.
  static void SetWindowCloser(std::function<void()> closer);

  bool CheckIfCanOpen(bool isAuto);
  bool IsDead();
  bool TryOpenDialog(bool isAuto);
  // The chosen record with the user group's overrides (a copy).
  std::shared_ptr<Config::SpecialOfferConfig> GetConfig();
  std::shared_ptr<Config::SpecialOfferConfig> GetUseConfig() { return GetConfig(); }
  std::shared_ptr<Config::SpecialOfferConfig> GetFirstConfig() const;
  // Copies the run's purchase user group's discount and rewards over `orginConfig`
  // (the group is chosen on the first call of the run).
  void IAPUserGroupSpecialOfferConfig(Config::SpecialOfferConfig& orginConfig);
  void Init();
  void InitBeginTime();
  // InitBeginTime, then the begin as a UTC date and time (the epoch while not begun).
  CorvaneKit::DateTime GetPackBeginTime();
  // Seconds from the begin to now, truncated toward zero; 0 before the begin is stamped.
  int64_t ElapsedSeconds();
  // Duration - elapsed when elapsed > 0, else elapsed.
  int64_t LeftSeconds();
  std::string GetCurrentPrice();
  void Purchase(const BIIAPExtra* extra);
  // Grants a bought pack: its first entry as paid diamonds, the others by reward.
  void PurchasedSuccessfully(const std::string& transactionId);
  // Forgets the run's user group (tests).
  void ResetForTests();

  bool OpenForever = false;
  std::string Product_Id;

 private:
  std::shared_ptr<Config::IAPUserGroup> checkedIAPUserGroup;
  bool groupChosen = false;
};

}  // namespace Corvane
