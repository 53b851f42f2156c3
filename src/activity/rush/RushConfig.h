#pragma once
// The rush events' tables. A seasonal rush (color, dessert, hamburger) reads
// its tables from its server entry's configuration text, the level rush from the
// resource "Configs/LevelRushConfig/levelrush". A text is one JSON object of
// sections (lower-case keys, found exactly), each an array of records whose
// keys are the field names. A parse replaces every list whole; a section that
// is missing reads as an empty list. A text that does not read (not an
// object, a section that is not an array of objects, a value of the wrong
// form, an int outside 32 bits) changes no list and is reported to the
// caller. An empty text logs the set's error line and keeps the old lists.
// Readers pick records by the rules of their users; the managers hold no
// lookups beyond the plain "first with this id". Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::RushConfig {

struct ActivityConfig {
  int Id = 0;
  std::vector<int> OpenType;
  std::vector<int> OpenTypeParam;
  int Round = 0;
  int NormalCardId = 0;
  int ExtraCardId = 0;
};

struct Round {
  int Id = 0;
  std::vector<int> Stage;
  std::vector<std::vector<int>> RewardId;
  std::vector<std::vector<int>> RewardNum;
  std::vector<std::string> Image;
};

// The free card: pair n (1..5) pays the symbol whose face id is n.
struct NormalCard {
  int Id = 0;
  std::array<std::vector<int>, 5> RewardType;
  std::array<std::vector<int>, 5> RewardCount;
  int BonusType = 0;
  int BonusCount = 0;
};

// The paid card: pairs 1..4, and its bonuses drawn by weight.
struct ExtraCard {
  int Id = 0;
  float Price = 0;
  std::string CurPrice;
  int ShopId = 0;
  std::array<std::vector<int>, 4> RewardType;
  std::array<std::vector<int>, 4> RewardCount;
  std::vector<int> BonusType;
  std::vector<int> BonusCount;
  std::vector<int> BonusWeight;
};

struct CardInfo {
  static constexpr int kSymbol = 1;
  static constexpr int kFiller = 2;
  int Id = 0;
  int Type = 0;
  std::string Icon;
  std::string IconGrey;
};

struct UserGroup {
  int Id = 0;
  int MinBank = 0;
  int MaxBank = 0;
  int MinLevel = 0;
  int MaxLevel = 0;
};

struct MainConfig {
  int Id = 0;
  int UserGroupId = 0;
  int StarTarget = 0;
  int TimeLimit = 0;  // seconds
  int NormalCardId = 0;
  int ExtraCardId = 0;
  // The run's length in ms, in 64 bits (the seconds may be any int).
  int64_t TimeLimitMs() const { return static_cast<int64_t>(TimeLimit) * 1000; }
};

struct BoostValue {
  int BoostId = 0;
  int Value = 0;
};

struct PassLevelReward {
  int Id = 0;
  std::vector<int> RewardId;
  std::vector<int> RewardCount;
};

// The first record whose Id is `id`, or null.
template <class R>
const R* FindById(const std::vector<R>& list, int id) {
  for (const R& r : list)
    if (r.Id == id) return &r;
  return nullptr;
}

// A seasonal rush's five lists.
class SeasonalRushTables {
 public:
  // `name` opens the error line: "<name> load config error!".
  explicit SeasonalRushTables(std::string name) : name_(std::move(name)) {}
  // False (and no list changed) when the text is empty or does not read; the
  // reason is logged.
  bool InitConfig(std::string_view configJson);

  const ActivityConfig* FirstActivityConfig() const {
    return ActivityConfigList.empty() ? nullptr : &ActivityConfigList.front();
  }

  std::vector<ActivityConfig> ActivityConfigList;
  std::vector<Round> RoundList;
  std::vector<NormalCard> NormalCardList;
  std::vector<ExtraCard> ExtraCardList;
  std::vector<CardInfo> CardInfoList;

 private:
  std::string name_;
};

class HamburgerRushConfigManager : public SeasonalRushTables {
 public:
  HamburgerRushConfigManager() : SeasonalRushTables("HamburgerRushConfigManager") {}
  static HamburgerRushConfigManager& Instance();
};

class ColorRushConfigManager : public SeasonalRushTables {
 public:
  ColorRushConfigManager() : SeasonalRushTables("ColorRushConfigManager") {}
  static ColorRushConfigManager& Instance();
};

class DessertRushConfigManager : public SeasonalRushTables {
 public:
  DessertRushConfigManager() : SeasonalRushTables("DessertRushConfigManager") {}
  static DessertRushConfigManager& Instance();
};

// The level rush's seven lists.
class LevelRushConfigManager {
 public:
  static constexpr const char* kResource = "Configs/LevelRushConfig/levelrush";
  static LevelRushConfigManager& Instance();

  // Reads the resource once per process (later calls do nothing); false when
  // it is missing, empty or does not read, which keeps the lists empty.
  bool InitConfig();
  // The parse itself, for a given text.
  bool InitFromText(std::string_view text);
  // Forgets that the resource was read (tests).
  void ResetForTests();

  std::vector<UserGroup> UserGroupList;
  std::vector<MainConfig> MainConfigList;
  std::vector<BoostValue> BoostValueList;
  std::vector<NormalCard> NormalCardList;
  std::vector<ExtraCard> ExtraCardList;
  std::vector<CardInfo> CardInfoList;
  std::vector<PassLevelReward> PassLevelRewardList;

 private:
  bool read_ = false;
};

}  // namespace Corvane::RushConfig

// Each set's record classes under its own namespace. The sets share one
// format and one reader, so a set's names are the shared records.
namespace Corvane::Config::ColorRush {
using RushConfig::ActivityConfig;
using RushConfig::CardInfo;
using RushConfig::ExtraCard;
using RushConfig::NormalCard;
using RushConfig::Round;
}  // namespace Corvane::Config::ColorRush

namespace Corvane::Config::DessertRush {
using RushConfig::ActivityConfig;
using RushConfig::CardInfo;
using RushConfig::ExtraCard;
using RushConfig::NormalCard;
using RushConfig::Round;
}  // namespace Corvane::Config::DessertRush

namespace Corvane::Config::HamburgerRush {
using RushConfig::ActivityConfig;
using RushConfig::CardInfo;
using RushConfig::ExtraCard;
using RushConfig::NormalCard;
using RushConfig::Round;
}  // namespace Corvane::Config::HamburgerRush

namespace Corvane::Config::LevelRush {
using RushConfig::BoostValue;
using RushConfig::CardInfo;
using RushConfig::ExtraCard;
using RushConfig::MainConfig;
using RushConfig::NormalCard;
using RushConfig::PassLevelReward;
using RushConfig::UserGroup;
}  // namespace Corvane::Config::LevelRush
