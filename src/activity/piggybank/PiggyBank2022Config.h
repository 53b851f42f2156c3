#pragma once
// The 2022 piggy bank's configuration: the same piggies, chains and payer
// segments as the first piggy bank, in a store of its own (its segment is
// remembered apart, so both events can run at once), plus the discount steps
// of a full piggy ("discount"). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "activity/piggybank/PiggyBankConfig.h"

namespace Corvane {

// The edition's names: its discount section, layouts and fill animation states.
struct PiggyBank2022Define {
  static constexpr const char* CONFIG_NAME_DISCOUNT = "discount";
  static constexpr const char* LAYOUT_BUTTON = "UI/Activities/PiggyBank/PiggyBankButton";
  static constexpr const char* LAYOUT_WIN_MAIN = "Activities/PiggyBank/PiggyBankMainUI";
  static constexpr const char* LAYOUT_WIN_WARNING = "Activities/PiggyBank/PiggyBankWarning";
  static constexpr const char* LAYOUT_WIN_GIVEAWAY = "Activities/PiggyBank/PiggyBankGiveAway";
  static constexpr const char* LAYOUT_WIN_LEAD = "Activities/PiggyBank/PiggyBankLead";
  static constexpr const char* LAYOUT_WIN_HELP = "Activities/PiggyBank/PiggyBankHelp";
  static constexpr const char* LAYOUT_WIN_REWARDANI = "Activities/PiggyBank/PiggyBankRewardAni";
  static constexpr const char* LAYOUT_WIN_REWARD = "Activities/PiggyBank/PiggyBankReward";
  static constexpr const char* ANI_PB_SHOWUP = "PiggyBank_showup";
  static constexpr const char* ANI_PB_COLLECTION_FULL = "PiggyBank_collection_full";
};

// The discount steps of one piggy: step i opens at LevelNumber[i] counted
// wins, runs Time[i] seconds, adds DiamondNumber[i] to a purchase and shows
// Discount[i]. A step is usable only below the length of every list read.
class PiggyBank2022DiscountConfig : public ConfigRecord<PiggyBank2022DiscountConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> LevelNumber{this, "LevelNumber"};
  Column<std::vector<int>> DiamondNumber{this, "DiamondNumber"};
  Column<std::vector<int>> Discount{this, "Discount"};
  Column<std::vector<int64_t>> Time{this, "Time"};  // seconds

  // Step i's duration in milliseconds, in 64 bits; 0 outside the list.
  int64_t TimeMs(int step) const;
};

class PiggyBank2022ActivityConfigManager : public PiggyBankConfigTables,
                                           public ActivityBaseConfigManager<PiggyBank2022ActivityConfigManager> {
 public:
  PiggyBank2022ActivityConfigManager() : PiggyBankConfigTables(SegmentStore::Edition2022) {}

  // The discount row of a piggy id; the first row when the piggy has none of
  // its own; nullptr when the table is empty.
  const PiggyBank2022DiscountConfig* GetDiscountConfig(const std::string& dataID) const;
  const std::vector<PiggyBank2022DiscountConfig>& AllDiscountConfigs() const { return discounts_; }

 protected:
  void ReadOwnTables(const Config::Json& json) override;

 private:
  std::vector<PiggyBank2022DiscountConfig> discounts_;
};

}  // namespace Corvane
