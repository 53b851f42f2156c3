#pragma once
// The piggy bank's configuration, read from its server entry: the piggies,
// the chains of piggies ("piggy lists") and the payer segments that decide
// which chain a player gets.
//
// The segment of an event instance is chosen once and remembered in the save
// under the instance's key; only a configuration that drops that segment id
// makes the player choose again. Each segment range is open below and closed
// above; a player who matches none gets the first segment with a negative
// lower paid bound, else the first segment. The chain is built lazily and
// kept until the next load or a replaced profile (ResetUserGroup).
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "config/ConfigRecord.h"
#include "storage/StorageContainers.h"

namespace Corvane::Config {
class ShopConfig;
}

namespace Corvane {

using Config::Column;
using Config::ConfigRecord;

// One piggy.
class PiggyBankActivityConfig : public ConfigRecord<PiggyBankActivityConfig> {
 public:
  Column<std::string> Id{this, "Id"};  // decimal digits; compared as text and as a number
  Column<std::string> Name{this, "Name"};
  Column<int> UnlockLevel{this, "UnlockLevel"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<int> RewardBegin{this, "RewardBegin"};
  Column<int> RewardDown{this, "RewardDown"};
  Column<int> RewardUp{this, "RewardUp"};
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<int> InitialDiamond{this, "InitialDiamond"};
  Column<float> Price{this, "Price"};
  Column<std::string> CurPrice{this, "CurPrice"};
  Column<int> LiveTime{this, "LiveTime"};  // seconds
  Column<bool> IsTimeoutClear{this, "IsTimeoutClear"};
  Column<std::vector<int>> RandomDropDiamond{this, "RandomDropDiamond"};
  Column<std::string> BoxPriceDiscount{this, "BoxPriceDiscount"};
  Column<std::string> IconPriceDiscount{this, "IconPriceDiscount"};
  Column<std::string> IconBox{this, "IconBox"};
  Column<std::string> IconBoxFull{this, "IconBoxFull"};
  Column<int> Discount{this, "Discount"};

  // The store row of ShopItemId, or nullptr.
  std::shared_ptr<Config::ShopConfig> GetShopConfig() const;
  // The id as a number; nullopt when it is not one.
  std::optional<int> NumericId() const;
  // LiveTime in milliseconds, in 64 bits.
  int64_t LiveTimeMs() const { return static_cast<int64_t>(LiveTime()) * 1000; }
};

// One link of a chain.
class PiggyListConfig : public ConfigRecord<PiggyListConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> PiggyConfigId{this, "PiggyConfigId"};
  Column<int> NextPiggyId{this, "NextPiggyId"};  // a list row id
  Column<std::string> Desc1{this, "Desc1"};
};

// One payer segment; the bounds are decimal texts in dollars or days.
class UserGroupConfig : public ConfigRecord<UserGroupConfig> {
 public:
  Column<std::string> AvgPaymentMax{this, "AvgPaymentMax"};
  Column<std::string> AvgPaymentMin{this, "AvgPaymentMin"};
  Column<std::string> Desc{this, "Desc"};
  Column<int> Id{this, "Id"};
  Column<std::string> LastPaymentTimeMax{this, "LastPaymentTimeMax"};
  Column<std::string> LastPaymentTimeMin{this, "LastPaymentTimeMin"};
  Column<std::string> PaymentAmountMax{this, "PaymentAmountMax"};
  Column<std::string> PaymentAmountMin{this, "PaymentAmountMin"};
  Column<int> PiggyListId{this, "PiggyListId"};

  double RevenueUSDCentsMin() const;
  double RevenueUSDCentsMax() const;
  double RevenueTimeMin() const;  // milliseconds
  double RevenueTimeMax() const;
  double AvgRevenueUSDCentsMin() const;
  double AvgRevenueUSDCentsMax() const;
  // All six bounds are numbers (checked at load; other rows are left out).
  bool HasNumericBounds() const;
};

// The segment the figures fall in (bounds open below, closed above), else the
// first with a negative lower paid bound, else the first; logs the figures.
// `groups` must not be empty.
const UserGroupConfig& PickUserGroup(const std::vector<UserGroupConfig>& groups, double paid, double since,
                                     double average);

// What the segment rule reads of the player.
struct PayerFigures {
  uint64_t revenueUSDCents = 0;
  uint64_t lastRevenueTimeMs = 0;  // 0: never paid
  uint32_t revenueCount = 0;
};

// The player's figures in the common save (all 0 without a loaded save).
PayerFigures SavedPayerFigures();

// What the segment rule reads of the player, and when "now" is.
struct PayerSource {
  std::function<PayerFigures()> figures;  // default: the common save
  std::function<int64_t()> deviceNowMs;   // default: the device clock
};

// How a device clock that reads before the last payment counts the time
// since it: as just paid (0), or as the negative difference.
enum class ClockBeforePayment { CountsAsJustPaid, CountsNegative };

// The segment remembered under `storageKey` in `segments` while its id stays
// in `groups`; else the one PickUserGroup gives for the source's figures,
// then remembered there. nullptr without groups; without a save (`segments`
// null) nothing is remembered.
const UserGroupConfig* ChooseUserGroup(const std::vector<UserGroupConfig>& groups,
                                       CorvaneKit::Storage::StorageDictionary<std::string, int>* segments,
                                       const std::string& storageKey, const PayerSource& source,
                                       ClockBeforePayment clock);

// The tables of a piggy bank event and its segment rule. Each edition has its
// own singleton on top of this and remembers its segment in its own save
// dictionary, so both can run at once.
class PiggyBankConfigTables {
 public:
  // Loads the event's configuration text. The piggies are read always (a
  // text without them leaves no piggy table); another missing section keeps
  // the previous load's list. Text that is empty or no object changes nothing.
  void InitConfigs(const std::string& configJson);
  // The save key under which the instance's segment is remembered.
  void SetEventKey(std::string storageKey) { eventKey_ = std::move(storageKey); }

  // The piggy of that id; the first piggy when none has it; nullptr (logged)
  // without a piggy table or with an empty one.
  const PiggyBankActivityConfig* GetConfig(const std::string& configId) const;
  const std::vector<PiggyBankActivityConfig>& GetAllPiggyBankActivityConfigs() const { return piggies_; }
  const std::vector<std::string>& PiggyBankIdList() const { return idList_; }

  // The player's segment (chosen and remembered on first need); nullptr without segments.
  const UserGroupConfig* GetUserGroupConfig();
  const PiggyListConfig* GetPiggyListConfig(int id) const;
  // The first list row of the player's segment, or nullptr.
  const PiggyListConfig* GetPiggyListConfig();
  // The player's chain, built on first use.
  const std::vector<PiggyBankActivityConfig>& GetPiggyBankActivityConfigs();
  // Its ids sorted as text.
  const std::vector<std::string>& GetPiggyBankActivityConfigIDs();
  // Drops the chain so that it is built again; the remembered segment stays.
  void ResetUserGroup();

  // Where the payment figures and the device clock (ms) come from; tests set
  // their own. Defaults: the common save and the device clock.
  std::function<PayerFigures()> payerFigures;
  std::function<int64_t()> deviceNowMs;

 protected:
  enum class SegmentStore { First, Edition2022 };
  explicit PiggyBankConfigTables(SegmentStore store) : store_(store) {}
  virtual ~PiggyBankConfigTables() = default;
  // Sections only one edition has.
  virtual void ReadOwnTables(const Config::Json& /*json*/) {}

 private:
  void InitIdList();

  SegmentStore store_;
  std::vector<UserGroupConfig> userGroups_;
  std::vector<PiggyListConfig> piggyLists_;
  std::vector<PiggyBankActivityConfig> piggies_;
  bool piggiesRead_ = false;  // the last load had a piggy table
  std::vector<std::string> idList_;
  std::optional<std::vector<PiggyBankActivityConfig>> configs_;
  std::optional<std::vector<std::string>> ids_;
  std::string eventKey_;
};

class PiggyBankActivityConfigManager : public PiggyBankConfigTables,
                                       public ActivityBaseConfigManager<PiggyBankActivityConfigManager> {
 public:
  PiggyBankActivityConfigManager() : PiggyBankConfigTables(SegmentStore::First) {}
};

// Parses a decimal text as a whole number; nullopt for anything else.
std::optional<int> ParseWholeNumber(const std::string& text);
// A store price as it is written (4.99, 10), the shortest form that reads back.
std::string PriceText(float price);

}  // namespace Corvane
