/*
 * Turns the rush tables' JSON text into the managers' typed lists, all or nothing. The text is
 * parsed to an object, each named section becomes a list of records, and each record's fields are
 * read by the overload for its type. Any value of the wrong shape throws BadTable, which the
 * public entry points catch, log and turn into false. The new lists are moved in after the last
 * section has been read, so a bad table leaves the earlier ones in use.
 */
#include "activity/rush/RushConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "engine/Log.h"

namespace Corvane::RushConfig {
namespace {

using nlohmann::json;

// A type of its own lets the entry points catch bad table content alone; other exceptions, such as
// running out of memory, pass through.
struct BadTable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view key, std::string_view what) {
  throw BadTable(std::string(key) + ": " + std::string(what));
}

void ReadValue(const json& v, std::string_view key, int& out) {
  if (!v.is_number_integer()) Fail(key, "not an integer");
  // Values above the signed 64-bit range are capped before the cast. Without that,
  // 18446744073709551615 would turn into -1 and pass the range check below; capped, it fails
  // there.
  const int64_t n = v.is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(v.get<uint64_t>(), INT64_MAX))
                                           : v.get<int64_t>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) Fail(key, "outside 32 bits");
  out = static_cast<int>(n);
}
// Whole numbers are accepted too: 3 reads as 3.0, while the integer reader refuses 3.0.
void ReadValue(const json& v, std::string_view key, float& out) {
  if (!v.is_number()) Fail(key, "not a number");
  out = v.get<float>();
}
void ReadValue(const json& v, std::string_view key, std::string& out) {
  if (!v.is_string()) Fail(key, "not a string");
  out = v.get<std::string>();
}
template <class T>
void ReadValue(const json& v, std::string_view key, std::vector<T>& out) {
  if (!v.is_array()) Fail(key, "not an array");
  // Read into a temporary, so a bad item leaves the old list whole. A null item fails, since only
  // Field treats null as absent.
  std::vector<T> items(v.size());
  for (size_t i = 0; i < v.size(); ++i) ReadValue(v[i], key, items[i]);
  out = std::move(items);
}

// A property without a key keeps its default; JSON null reads as absent.
template <class T>
void Field(const json& rec, const std::string& key, T& out) {
  auto it = rec.find(key);
  if (it == rec.end() || it->is_null()) return;
  ReadValue(*it, key, out);
}

template <size_t N>
void Pairs(const json& rec, std::array<std::vector<int>, N>& types, std::array<std::vector<int>, N>& counts) {
  // Keys count from 1 and slots from 0: RewardType1 and RewardCount1 fill slot 0. The two lists'
  // lengths are not compared here; the card payout stops at the shorter one.
  for (size_t n = 0; n < N; ++n) {
    Field(rec, "RewardType" + std::to_string(n + 1), types[n]);
    Field(rec, "RewardCount" + std::to_string(n + 1), counts[n]);
  }
}

// A record's reader names its members in reading order (the first value that
// does not read names the error); each is read from the key of its own name
// (up to 14 a call: more fails to compile).
#define CORVANE_RUSH_FIELDS(...) __VA_OPT__(CORVANE_RUSH_EXPAND(CORVANE_RUSH_FIELD_EACH(__VA_ARGS__)))
// The names r and c are fixed here, so a reader has to call its parameters that. Id becomes
// Field(r, "Id", c.Id); and the remaining names wait for the next rescan, because a macro does not
// expand inside its own expansion.
#define CORVANE_RUSH_FIELD_EACH(name, ...) \
  Field(r, #name, c.name);                 \
  __VA_OPT__(CORVANE_RUSH_FIELD_AGAIN CORVANE_RUSH_PARENS(__VA_ARGS__))
#define CORVANE_RUSH_FIELD_AGAIN() CORVANE_RUSH_FIELD_EACH
#define CORVANE_RUSH_PARENS ()
// The first expansion takes one name and each rescan one more: 1 + 3 + 9 = 13 rescans, hence 14
// names.
#define CORVANE_RUSH_EXPAND(...) CORVANE_RUSH_EXPAND2(CORVANE_RUSH_EXPAND2(CORVANE_RUSH_EXPAND2(__VA_ARGS__)))
#define CORVANE_RUSH_EXPAND2(...) CORVANE_RUSH_EXPAND1(CORVANE_RUSH_EXPAND1(CORVANE_RUSH_EXPAND1(__VA_ARGS__)))
#define CORVANE_RUSH_EXPAND1(...) __VA_ARGS__

// The member name is also the JSON key, so renaming a member without its table makes the key go
// unfound, and the field silently keeps its default.
void ReadRecord(const json& r, ActivityConfig& c) {
  CORVANE_RUSH_FIELDS(Id, OpenType, OpenTypeParam, Round, NormalCardId, ExtraCardId)
}
void ReadRecord(const json& r, Round& c) { CORVANE_RUSH_FIELDS(Id, Stage, RewardId, RewardNum, Image) }
// Split around Pairs because the numbered reward keys are not member names and the macro cannot
// form them.
void ReadRecord(const json& r, NormalCard& c) {
  CORVANE_RUSH_FIELDS(Id)
  Pairs(r, c.RewardType, c.RewardCount);
  CORVANE_RUSH_FIELDS(BonusType, BonusCount)
}
void ReadRecord(const json& r, ExtraCard& c) {
  CORVANE_RUSH_FIELDS(Id, Price, CurPrice, ShopId)
  Pairs(r, c.RewardType, c.RewardCount);
  CORVANE_RUSH_FIELDS(BonusType, BonusCount, BonusWeight)
}
void ReadRecord(const json& r, CardInfo& c) { CORVANE_RUSH_FIELDS(Id, Type, Icon, IconGrey) }
void ReadRecord(const json& r, Config::LevelRush::UserGroup& c) {
  CORVANE_RUSH_FIELDS(Id, MinBank, MaxBank, MinLevel, MaxLevel)
}
void ReadRecord(const json& r, Config::LevelRush::MainConfig& c) {
  CORVANE_RUSH_FIELDS(Id, UserGroupId, StarTarget, TimeLimit, NormalCardId, ExtraCardId)
}
void ReadRecord(const json& r, Config::LevelRush::BoostValue& c) { CORVANE_RUSH_FIELDS(BoostId, Value) }
void ReadRecord(const json& r, Config::LevelRush::PassLevelReward& c) {
  CORVANE_RUSH_FIELDS(Id, RewardId, RewardCount)
}

#undef CORVANE_RUSH_FIELDS
#undef CORVANE_RUSH_FIELD_EACH
#undef CORVANE_RUSH_FIELD_AGAIN
#undef CORVANE_RUSH_PARENS
#undef CORVANE_RUSH_EXPAND
#undef CORVANE_RUSH_EXPAND2
#undef CORVANE_RUSH_EXPAND1

// A missing section is an empty list; anything but an array of objects fails.
// A set's record is read by the reader of its fields.
template <class R>
std::vector<R> Section(const json& doc, const char* key) {
  std::vector<R> list;
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) return list;
  if (!it->is_array()) Fail(key, "the section is not an array");
  list.reserve(it->size());
  for (const json& rec : *it) {
    if (!rec.is_object()) Fail(key, "a record is not an object");
    // The record starts with its defaults, which absent keys keep. If the reader throws, the
    // half-filled list is dropped with this call.
    ReadRecord(rec, list.emplace_back());
  }
  return list;
}

// One section read into its list.
template <class R>
struct SectionInto {
  // Refers to the manager's own list, so it must not outlive that manager; here it lasts for one
  // ReadSections call.
  const char* key;
  std::vector<R>& list;
};
template <class R>
SectionInto<R> SectionList(const char* key, std::vector<R>& list) {
  return {key, list};
}

// Reads every section in order, then replaces their lists: a section that
// does not read throws before any list changed.
template <class... R>
void ReadSections(const json& doc, SectionInto<R>... into) {
  // Braces evaluate left to right, so the first bad section in call order is the one reported. A
  // missing section yields an empty list, which clears the old contents.
  std::tuple<std::vector<R>...> read{Section<R>(doc, into.key)...};
  std::apply([&](auto&... lists) { ((into.list = std::move(lists)), ...); }, read);
}

json ParseObject(std::string_view text) {
  // With exceptions off, bad text gives a discarded value instead of the library's own exception,
  // which the BadTable handlers would not catch.
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) throw BadTable("the text is not JSON");
  if (!doc.is_object()) throw BadTable("the text is not a JSON object");
  return doc;
}

}  // namespace

template <class Self, class Set>
bool SeasonalRushConfigManager<Self, Set>::InitConfig(std::string_view configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError(std::string(Self::kName) + " load config error!");
    return false;
  }
  try {
    // Every call reads the text again and, on success, replaces all five lists; there is no
    // already-read check as in the level rush's InitConfig.
    const json doc = ParseObject(configJson);
    ReadSections(doc, SectionList("activityconfig", ActivityConfigList), SectionList("round", RoundList),
                 SectionList("normalcard", NormalCardList), SectionList("extracard", ExtraCardList),
                 SectionList("cardinfo", CardInfoList));
    return true;
  } catch (const BadTable& e) {
    engine::Debug::LogError(std::string(Self::kName) + ": the configuration does not read (" + e.what() +
                            "); the tables stay as they were");
    return false;
  }
}

template bool SeasonalRushConfigManager<ColorRushConfigManager, Config::ColorRush::SetTag>::InitConfig(
    std::string_view);
template bool SeasonalRushConfigManager<DessertRushConfigManager, Config::DessertRush::SetTag>::InitConfig(
    std::string_view);
template bool SeasonalRushConfigManager<HamburgerRushConfigManager, Config::HamburgerRush::SetTag>::InitConfig(
    std::string_view);

bool LevelRushConfigManager::InitConfig() {
  // Set on success only, so a failed load is tried again on the next call. InitFromText does not
  // set it: after a direct call to that, InitConfig still loads the resource and replaces the
  // tables.
  if (read_) return true;
  auto asset = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::TextAsset>(
      kResource, false, true);
  if (!asset || !asset->text || asset->text->empty()) {
    engine::Debug::LogError(std::string("Load ") + kResource + " error!");
    return false;
  }
  read_ = InitFromText(*asset->text);
  return read_;
}

bool LevelRushConfigManager::InitFromText(std::string_view text) {
  if (text.empty()) {
    engine::Debug::LogError(std::string("Load ") + kResource + " error!");
    return false;
  }
  try {
    const json doc = ParseObject(text);
    ReadSections(doc, SectionList("usergroup", UserGroupList), SectionList("mainconfig", MainConfigList),
                 SectionList("boostvalue", BoostValueList), SectionList("normalcard", NormalCardList),
                 SectionList("extracard", ExtraCardList), SectionList("cardinfo", CardInfoList),
                 SectionList("passlevelreward", PassLevelRewardList));
    return true;
  } catch (const BadTable& e) {
    engine::Debug::LogError(std::string("LevelRushConfigManager: ") + kResource + " does not read (" + e.what() +
                            "); the tables stay as they were");
    return false;
  }
}

}  // namespace Corvane::RushConfig
