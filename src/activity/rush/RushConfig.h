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
//
// Each set has record classes of its own (Config::ColorRush::CardInfo is not
// Config::LevelRush::CardInfo). The sets' common records share their fields:
// a set's record is the field set below under the set's tag, so one reader
// fills every set and code that serves every set reads the field set.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Singleton.h"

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

// A set's own record class: the fields of `Fields` under a type of the set
// (`Set` is the set's tag), so records of two sets never mix.
template <class Fields, class Set>
struct SetRecord : Fields {};

// The first record whose Id is `id`, or null.
template <class R>
const R* FindById(const std::vector<R>& list, int id) {
  for (const R& r : list)
    if (r.Id == id) return &r;
  return nullptr;
}

// A read-only view of one set's list of records read as their shared fields,
// for code that serves every set. It follows the list (a later parse that
// replaces the list is seen); a default view is empty.
template <class Fields>
class RecordsView {
 public:
  RecordsView() = default;
  template <class R>
    requires std::is_base_of_v<Fields, R>
  RecordsView(const std::vector<R>* list)  // NOLINT(google-explicit-constructor): stands in for the list's address
      : list_(list), size_(list ? &SizeOf<R> : nullptr), at_(list ? &AtOf<R> : nullptr) {}

  size_t size() const { return list_ ? size_(list_) : 0; }
  bool empty() const { return size() == 0; }
  const Fields& operator[](size_t i) const { return at_(list_, i); }

  class Iterator {
   public:
    Iterator(const RecordsView* view, size_t i) : view_(view), i_(i) {}
    const Fields& operator*() const { return (*view_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return i_ == other.i_; }

   private:
    const RecordsView* view_;
    size_t i_;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  template <class R>
  static size_t SizeOf(const void* list) {
    return static_cast<const std::vector<R>*>(list)->size();
  }
  template <class R>
  static const Fields& AtOf(const void* list, size_t i) {
    return (*static_cast<const std::vector<R>*>(list))[i];
  }
  const void* list_ = nullptr;
  size_t (*size_)(const void*) = nullptr;
  const Fields& (*at_)(const void*, size_t) = nullptr;
};

template <class Fields>
const Fields* FindById(const RecordsView<Fields>& list, int id) {
  for (const Fields& r : list)
    if (r.Id == id) return &r;
  return nullptr;
}

}  // namespace Corvane::RushConfig

// A seasonal set's namespace (Config::ColorRush, ...): its tag and its five
// record classes.
#define CORVANE_RUSH_SEASONAL_SET(Set)                                                   \
  namespace Corvane::Config::Set {                                                       \
  struct SetTag;                                                                         \
  using ActivityConfig = RushConfig::SetRecord<RushConfig::ActivityConfig, SetTag>;      \
  using Round = RushConfig::SetRecord<RushConfig::Round, SetTag>;                        \
  using NormalCard = RushConfig::SetRecord<RushConfig::NormalCard, SetTag>;              \
  using ExtraCard = RushConfig::SetRecord<RushConfig::ExtraCard, SetTag>;                \
  using CardInfo = RushConfig::SetRecord<RushConfig::CardInfo, SetTag>;                  \
  }
CORVANE_RUSH_SEASONAL_SET(ColorRush)
CORVANE_RUSH_SEASONAL_SET(DessertRush)
CORVANE_RUSH_SEASONAL_SET(HamburgerRush)
#undef CORVANE_RUSH_SEASONAL_SET

// The level rush's own records: the three card records shared with the
// seasonal sets, and four that only it has.
namespace Corvane::Config::LevelRush {
struct SetTag;
using NormalCard = RushConfig::SetRecord<RushConfig::NormalCard, SetTag>;
using ExtraCard = RushConfig::SetRecord<RushConfig::ExtraCard, SetTag>;
using CardInfo = RushConfig::SetRecord<RushConfig::CardInfo, SetTag>;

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
}  // namespace Corvane::Config::LevelRush

namespace Corvane::RushConfig {

// A seasonal rush's five lists, of the set's own records. `Self` names the
// manager and gives its error line's name (Self::kName).
template <class Self, class Set>
class SeasonalRushConfigManager : public Manager<Self> {
 public:
  using ActivityConfig = SetRecord<RushConfig::ActivityConfig, Set>;
  using Round = SetRecord<RushConfig::Round, Set>;
  using NormalCard = SetRecord<RushConfig::NormalCard, Set>;
  using ExtraCard = SetRecord<RushConfig::ExtraCard, Set>;
  using CardInfo = SetRecord<RushConfig::CardInfo, Set>;

  // False (and no list changed) when the text is empty ("<kName> load config
  // error!") or does not read (the reason is logged).
  bool InitConfig(std::string_view configJson);

  const ActivityConfig* FirstActivityConfig() const {
    return ActivityConfigList.empty() ? nullptr : &ActivityConfigList.front();
  }

  std::vector<ActivityConfig> ActivityConfigList;
  std::vector<Round> RoundList;
  std::vector<NormalCard> NormalCardList;
  std::vector<ExtraCard> ExtraCardList;
  std::vector<CardInfo> CardInfoList;
};

class ColorRushConfigManager : public SeasonalRushConfigManager<ColorRushConfigManager, Config::ColorRush::SetTag> {
 public:
  static constexpr const char* kName = "ColorRushConfigManager";
};

class DessertRushConfigManager
    : public SeasonalRushConfigManager<DessertRushConfigManager, Config::DessertRush::SetTag> {
 public:
  static constexpr const char* kName = "DessertRushConfigManager";
};

class HamburgerRushConfigManager
    : public SeasonalRushConfigManager<HamburgerRushConfigManager, Config::HamburgerRush::SetTag> {
 public:
  static constexpr const char* kName = "HamburgerRushConfigManager";
};

// The level rush's seven lists.
class LevelRushConfigManager : public Manager<LevelRushConfigManager> {
 public:
  static constexpr const char* kResource = "Configs/LevelRushConfig/levelrush";

  // Reads the resource; the loading step calls it on every full load, and once
  // it has read the lists later calls do nothing (the instance lives as long
  // as the process). False when it is missing, empty or does not read, which
  // keeps the lists as they were and lets the next full load try again.
  bool InitConfig();
  // The parse itself, for a given text.
  bool InitFromText(std::string_view text);

  std::vector<Config::LevelRush::UserGroup> UserGroupList;
  std::vector<Config::LevelRush::MainConfig> MainConfigList;
  std::vector<Config::LevelRush::BoostValue> BoostValueList;
  std::vector<Config::LevelRush::NormalCard> NormalCardList;
  std::vector<Config::LevelRush::ExtraCard> ExtraCardList;
  std::vector<Config::LevelRush::CardInfo> CardInfoList;
  std::vector<Config::LevelRush::PassLevelReward> PassLevelRewardList;

 private:
  bool read_ = false;
};

}  // namespace Corvane::RushConfig
