/*
 * Loads the gallery tables from JSON sheets into row lists and indexes kept by one manager, and
 * answers lookups on them. A text is parsed, a remote one is first checked by RemoteTextFault, and
 * ReadFile then hands each sheet to a reader that fetches the new rows before it touches the
 * stored ones. Row lookups go through an index, one of the two mappings or a scan of a list, so a
 * load has to run before them. Control values stay text in their rows and are converted on each
 * call. The event albums come from a second file with its own entry point and no remote variant.
 */
#include "config/gallery/GalleryConfigManager.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "config/ConfigText.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/ReplaceLocalConfigManager.h"
#include "engine/Log.h"
#include "sdk/GameLog.h"

namespace Corvane {

using Config::Json;
namespace G = Config::Gallery;

namespace {

// ReadSharedTable is given an object and a sheet name, so the bare array is wrapped under its name
// first. A table that is no array throws, which stops the caller's assignment and keeps its
// earlier rows. When ReadSharedTable yields no value the result is an empty list instead, and that
// one does replace the earlier rows.
template <class R>
Config::Rows<R> ReadRows(const Json& table, std::string_view name) {
  if (!table.is_array()) {
    // Reported like a row of the wrong type (a shipped one is a broken installation), then the sheet is skipped.
    Config::ConfigIssues::Report(std::string(name), "table is not an array");
    throw std::runtime_error(std::string(name) + " is not an array of rows");
  }
  auto wrapped = Json::object();
  wrapped[std::string(name)] = table;
  auto rows = Config::ReadSharedTable<R>(wrapped, name, true);
  return rows ? std::move(*rows) : Config::Rows<R>{};
}

// Enters each row under its key; the first row of a key stays.
template <class Map, class Rows, class KeyOf, class Log>
void Index(Map& dict, const Rows& rows, KeyOf keyOf, Log logDuplicate) {
  // Without this, emplace would keep the old row of every key that both loads share. With rows of
  // ids 4, 7, 4 the index ends with two entries; the third row is reported to logDuplicate and
  // stays reachable only through the list.
  dict.clear();
  for (const auto& row : rows) {
    auto key = keyOf(*row);
    if (!dict.emplace(key, row).second) logDuplicate(key);
  }
}

// The returned function holds just the pointer, so the prefix must outlive it; the callers pass
// string literals. String keys are appended as they are and others go through std::to_string,
// which is why the enum keys of the picture types bring their own logger.
auto Logger(const char* prefix) {
  return [prefix](const auto& key) {
    if constexpr (std::is_convertible_v<decltype(key), std::string>)
      CorvaneKit::GameLog::LogWarning(std::string(prefix) + key);
    else
      CorvaneKit::GameLog::LogWarning(std::string(prefix) + std::to_string(key));
  };
}

// The pointer leads into the given file and is valid only while that object lives unchanged. Null
// means the key is absent; a sheet whose value is JSON null is still returned.
const Json* SheetOf(const Json& file, const char* name) {
  auto it = file.find(name);
  return it == file.end() ? nullptr : &*it;
}

}  // namespace

// ---- loading ----

void GalleryConfigManager::InitConfigs() {
  std::optional<std::string> text = Config::LoadConfigResource(kPath);
  if (!text) {
    CorvaneKit::GameLog::LogError("Load gallery config error!");
    return;
  }
  InitConfigsFromText(*text);
}

void GalleryConfigManager::InitConfigsFromText(const std::string& localText) {
  if (localText.empty()) {
    CorvaneKit::GameLog::LogError("Load gallery config error!");
    return;
  }
  Config::ConfigOrigin origin{};
  // The shipped text goes in together with the remote key, and origin tells afterwards which of
  // the two was parsed.
  std::optional<Json> file = Config::ParseConfigText(kRemoteKey, localText, kPath, Config::JsonShape::Object, &origin);
  if (file && origin == Config::ConfigOrigin::Remote) {
    // Checked before anything is stored, because ReadFile replaces table after table and cannot be
    // undone halfway.
    const std::string fault = RemoteTextFault(*file);
    if (!fault.empty()) {
      Config::ConfigIssues::Report(kRemoteKey, "remote gallery text refused (" + fault + "); the shipped one is used");
      // The scope below is built from origin, so it has to change together with the text;
      // otherwise the shipped rows would be read as remote ones.
      origin = Config::ConfigOrigin::BuiltIn;
      file = Config::ParseBuiltInText(localText, kPath);
    }
  }
  // No table has been touched yet, so a text that does not parse leaves the earlier load complete.
  if (!file) return;
  // The readers take no origin parameter, so the scope must be open before ReadFile starts and
  // stay open until it returns.
  Config::ConfigReadScope scope(origin, kPath);
  ReadFile(*file);
}

void GalleryConfigManager::ReadFile(const Json& file) {
  using Reader = bool (GalleryConfigManager::*)(const Json&);
  // A sheet name need not match its reader's name: "activity" goes to InitPuzzle. A sheet added to
  // the file is not read until it has an entry here or a readList call below. The readers' results
  // are not used, since each one logs its own failure.
  static const std::pair<const char*, Reader> kSheets[] = {
      {"control", &GalleryConfigManager::InitControl},
      {"picturetype", &GalleryConfigManager::InitPictureType},
      {"activity", &GalleryConfigManager::InitPuzzle},
      {"card", &GalleryConfigManager::InitCard},
      {"cardbag", &GalleryConfigManager::InitCardBag},
      {"reward", &GalleryConfigManager::InitReward},
      {"probabilitycontrol", &GalleryConfigManager::InitProbabilityControl},
      {"starcontrol", &GalleryConfigManager::InitStarControl},
      {"bagshop", &GalleryConfigManager::InitBagShop},
      {"rotarytable", &GalleryConfigManager::InitRotaryTable},
      {"pictureworldtype", &GalleryConfigManager::InitPictureWorldTypeConfig},
  };
  for (const auto& [name, reader] : kSheets) {
    const Json* sheet = SheetOf(file, name);
    if (!sheet) {
      CorvaneKit::GameLog::LogError(std::string("gallery sheet ") + name + " is missing");
      continue;
    }
    (this->*reader)(*sheet);
  }
  // The achievements and the mini-game tables: each guarded the same way.
  auto readList = [&](const char* name, auto& list) {
    const Json* sheet = SheetOf(file, name);
    if (!sheet) {
      CorvaneKit::GameLog::LogError(std::string("gallery sheet ") + name + " is missing");
      return false;
    }
    try {
      // The row type is taken from the list itself: a vector of shared_ptr<T> gives T. ReadRows
      // finishes before the assignment, so an exception leaves the earlier list whole.
      list = ReadRows<typename std::decay_t<decltype(list)>::value_type::element_type>(*sheet, name);
      return true;
    } catch (const std::exception& e) {
      CorvaneKit::GameLog::LogError(std::string("gallery sheet ") + name + ": " + e.what());
      return false;
    }
  };
  // The achievement table is read again by AchievementConfigTable for the save's achievement records.
  // The dictionary is updated row by row and never emptied: an achievement a
  // reload drops stays findable for the saves that still hold it.
  if (readList("achievement", AchievementConfigs)) {
    // If one load has ids 7 and 8 and the next has only 8, the list holds one row while the
    // dictionary still has "7" with its old row. The two can therefore differ in size.
    for (const auto& row : AchievementConfigs) AchievementConfigsDic[std::to_string(row->Id())] = row;
  }
  // These three tables have no index to refresh, so the result of the read is not needed.
  readList("bingocontrol", BingoControlConfigs);
  readList("bingoreward", BingoRewardConfigs);
  readList("linkgamecontrol", LinkGameControlConfigs);
}

// Turns an exception in body into a log line and false. Nothing is rolled back: what body stored
// before the throw stays, so each reader fetches its rows first. Every path returns, so code
// placed after the macro would never run. The body is a macro argument, so a comma in it must
// stand inside parentheses; a declaration such as "int a, b;" would split the argument and not
// compile.
#define GALLERY_GUARDED(name, body)                                            \
  try {                                                                        \
    body;                                                                      \
    return true;                                                               \
  } catch (const std::exception& e) {                                          \
    CorvaneKit::GameLog::LogError(std::string("gallery sheet ") + name + ": " + e.what()); \
    return false;                                                              \
  }

// The rows and their index are replaced before the guide ids are parsed. A bad "cardBagNewPlayer"
// thus returns false with the new control rows already in use and the earlier guide ids kept. A
// sheet without that key leaves the ids as they were, too.
bool GalleryConfigManager::InitControl(const Json& table) {
  GALLERY_GUARDED("control", {
    ControlConfigs = ReadRows<Config::ControlConfig>(table, "control");
    Index(ControlConfigsDict, ControlConfigs, [](const Config::ControlConfig& r) { return r.Id(); },
          Logger("ControlConfigsDict Duplicated Key:"));
    auto guide = ControlConfigsDict.find("cardBagNewPlayer");
    if (guide != ControlConfigsDict.end()) {
      // The brackets turn a plain list into JSON: "3, 5,9" becomes "[3, 5,9]". With exceptions
      // switched off, a text such as "3,x" gives a discarded value, which is no array and is
      // caught by the check below. A blank text parses as an empty list, which is not the same as
      // having no list.
      Json ids = Json::parse("[" + guide->second->Arguments() + "]", nullptr, false);
      std::vector<int> list;
      if (!ids.is_array()) throw std::runtime_error("cardBagNewPlayer is not a list of ids");
      for (const Json& id : ids) {
        // A fraction such as 3.5 or a quoted "3" is refused here, and one bad entry rejects the
        // whole list.
        if (!id.is_number_integer()) throw std::runtime_error("cardBagNewPlayer is not a list of ids");
        list.push_back(id.get<int>());
      }
      // Stored only after every entry has passed, so a half-read list is never seen.
      CardBagConfigGuideIds = std::move(list);
    }
  })
}

bool GalleryConfigManager::InitPictureType(const Json& table) {
  GALLERY_GUARDED("picturetype", {
    PictureTypeConfigs = ReadRows<Config::PictureTypeConfig>(table, "picturetype");
    Index(PictureTypeConfigsDict, PictureTypeConfigs, [](const Config::PictureTypeConfig& r) { return r.GalleryType(); },
          [](G::GalleryType t) {
            CorvaneKit::GameLog::LogWarning("PictureTypeConfigsDict Duplicated Key:" + G::GalleryTypeName(t));
          });
  })
}

bool GalleryConfigManager::InitPuzzle(const Json& table) {
  GALLERY_GUARDED("activity", {
    PuzzleConfigs = ReadRows<Config::PuzzleConfig>(table, "activity");
    Index(PuzzleConfigsDict, PuzzleConfigs, [](const Config::PuzzleConfig& r) { return r.PicActType(); },
          Logger("PuzzleConfigsDict Duplicated Key:"));
  })
}

// The rows are read before the three indexes are cleared; if the read throws, the old cards and
// their indexes remain and still match.
bool GalleryConfigManager::InitCard(const Json& table) {
  GALLERY_GUARDED("card", {
    CardConfigs = ReadRows<Config::CardConfig>(table, "card");
    // Every index of the cards starts afresh, so a row dropped from the file is gone.
    CardConfigsDict.clear();
    CardCheckConfigsDict.clear();
    _cardConfigMapping = {};
    for (const auto& row : CardConfigs) {
      // A repeated CardId is left out of both dictionaries, yet the row stays in CardConfigs and
      // is passed to the mapping with the others.
      if (!CardConfigsDict.emplace(row->CardId(), row).second) {
        CorvaneKit::GameLog::LogWarning("CardConfigsDict Duplicated Key:" + std::to_string(row->CardId()));
        continue;
      }
      // A CardId2 of 0 or less is not indexed. When two cards share one, the first stays and
      // nothing is logged: cards 10 and 11 both with CardId2 5 make GetCardConfigByCardId2(5)
      // return card 10.
      if (row->CardId2() >= 1) CardCheckConfigsDict.emplace(row->CardId2(), row);
    }
    _cardConfigMapping.Init(CardConfigs);
  })
}

bool GalleryConfigManager::InitCardBag(const Json& table) {
  GALLERY_GUARDED("cardbag", {
    CardBagConfigs = ReadRows<Config::CardBagConfig>(table, "cardbag");
    Index(CardBagConfigsDict, CardBagConfigs, [](const Config::CardBagConfig& r) { return r.CardBagId(); },
          Logger("CardBagConfigsDict Duplicated Key:"));
  })
}

// The mapping is replaced by an empty one before Init, so rewards of the previous load cannot
// linger in it. It is built from the full list, including rows that the dictionary dropped as
// duplicates.
bool GalleryConfigManager::InitReward(const Json& table) {
  GALLERY_GUARDED("reward", {
    RewardConfigs = ReadRows<Config::RewardConfig>(table, "reward");
    Index(RewardConfigsDict, RewardConfigs, [](const Config::RewardConfig& r) { return r.RewardId(); },
          Logger("RewardConfigsDict Duplicated Key:"));
    _rewardConfigMapping = {};
    _rewardConfigMapping.Init(RewardConfigs);
  })
}

bool GalleryConfigManager::InitProbabilityControl(const Json& table) {
  GALLERY_GUARDED("probabilitycontrol", {
    ProbabilityControlConfigs = ReadRows<Config::ProbabilityControlConfig>(table, "probabilitycontrol");
    Index(ProbabilityControlConfigsDict, ProbabilityControlConfigs,
          [](const Config::ProbabilityControlConfig& r) { return r.Id(); },
          Logger("ProbabilityContConfigsDict Duplicated Key:"));
  })
}

bool GalleryConfigManager::InitStarControl(const Json& table) {
  GALLERY_GUARDED("starcontrol", {
    StarControlConfigs = ReadRows<Config::StarControlConfig>(table, "starcontrol");
    Index(StarControlConfigsDict, StarControlConfigs, [](const Config::StarControlConfig& r) { return r.Id(); },
          Logger("StarContConfigsDict Duplicated Key:"));
  })
}

// A repeated id is dropped from the dictionary without a log line, unlike in the other indexed
// tables.
bool GalleryConfigManager::InitBagShop(const Json& table) {
  GALLERY_GUARDED("bagshop", {
    BagShopConfigs = ReadRows<Config::BagShopConfig>(table, "bagshop");
    Index(BagShopConfigsDict, BagShopConfigs, [](const Config::BagShopConfig& r) { return r.Id(); }, [](int) {});
  })
}

bool GalleryConfigManager::InitRotaryTable(const Json& table) {
  GALLERY_GUARDED("rotarytable", {
    RotaryTableConfigs = ReadRows<Config::RotaryTableConfig>(table, "rotarytable");
    Index(RotaryTableConfigsDict, RotaryTableConfigs,
          [](const Config::RotaryTableConfig& r) { return r.RotaryTableId(); },
          Logger("RotaryTableConfigsDict Duplicated Key:"));
  })
}

// No index is built; GetPictureWorldTypeConfig scans the list.
bool GalleryConfigManager::InitPictureWorldTypeConfig(const Json& table) {
  GALLERY_GUARDED("pictureworldtype",
                  { PictureWorldTypeConfigs = ReadRows<Config::PictureWorldTypeConfig>(table, "pictureworldtype"); })
}

// ---- event albums ----

void GalleryConfigManager::InitActivityConfigs() {
  std::optional<std::string> text = Config::LoadConfigResource(kActivityPath);
  if (!text) {
    CorvaneKit::GameLog::LogError("Load gallery activity config error!");
    return;
  }
  InitActivityConfigsFromText(*text);
}

void GalleryConfigManager::InitActivityConfigsFromText(const std::string& text) {
  if (text.empty()) {
    CorvaneKit::GameLog::LogError("Load gallery activity config error!");
    return;
  }
  std::optional<Json> file = Config::ParseBuiltInText(text, kActivityPath);
  if (!file) return;
  // Covers the i18n rows as well as both sheets, so it has to stay open to the end of the method.
  Config::ConfigReadScope scope(Config::ConfigOrigin::BuiltIn, kActivityPath);
  for (const char* name : {"activityconfig", "cardconfig"}) {
    const Json* sheet = SheetOf(*file, name);
    if (!sheet) {
      CorvaneKit::GameLog::LogError(std::string("gallery activity sheet ") + name + " is missing");
      continue;
    }
    if (std::string_view(name) == "activityconfig")
      InitActivityConfig(*sheet);
    else
      InitActivityCardConfig(*sheet);
  }
  // This sheet is optional: its absence is not logged. The rows are not kept here but handed on to
  // ReplaceLocalConfigManager.
  if (const Json* i18n = SheetOf(*file, "i18n")) {
    auto rows = Config::ReadRecords<Config::AddedI18nConfig>(i18n, "i18n", true);
    if (rows) ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*rows);
  }
}

// One activity type may own several rows, so this dictionary collects them in file order instead
// of keeping the first: rows of types a, b, a give "a" the first and third. The clear is
// essential, as push_back would otherwise add the rows of a reload to the old ones.
bool GalleryConfigManager::InitActivityConfig(const Json& table) {
  GALLERY_GUARDED("activityconfig", {
    ActivityConfigs = ReadRows<Config::GalleryActivityConfig>(table, "activityconfig");
    ActivityConfigsDict.clear();
    for (const auto& row : ActivityConfigs) ActivityConfigsDict[row->ActivityType()].push_back(row);
  })
}

bool GalleryConfigManager::InitActivityCardConfig(const Json& table) {
  GALLERY_GUARDED("cardconfig", {
    ActivityCardConfigs = ReadRows<Config::GalleryActivityCardConfig>(table, "cardconfig");
    Index(ActivityCardConfigsDict, ActivityCardConfigs,
          [](const Config::GalleryActivityCardConfig& r) { return r.CardId(); },
          Logger("activityCardConfigsDict Duplicated CardId:"));
  })
}

#undef GALLERY_GUARDED

// ---- the remote text's bounds ----

std::string GalleryConfigManager::RemoteTextFault(const Json& file) {
  // A sheet that is missing or no array is passed over here; ReadFile and ReadRows report it when
  // the sheets are read.
  auto rows = [&](const char* name) -> const Json* {
    const Json* sheet = SheetOf(file, name);
    return sheet && sheet->is_array() ? sheet : nullptr;
  };
  // Column names are compared without regard to case. An absent column and one that is no array
  // both count as length 0, so two paired columns that are both absent pass as equal.
  auto sizeOf = [](const Json& row, const char* column) -> std::size_t {
    for (auto it = row.begin(); it != row.end(); ++it) {
      std::string k = it.key();
      if (k.size() == std::string_view(column).size() &&
          std::equal(k.begin(), k.end(), column, [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
        return it->is_array() ? it->size() : 0;
    }
    return 0;
  };
  // Only a JSON string counts as text. A price written as the bare number 120 gives no value and
  // makes isNumber false, while "120" passes.
  auto textOf = [](const Json& row, const char* column) -> std::optional<std::string> {
    for (auto it = row.begin(); it != row.end(); ++it) {
      std::string k = it.key();
      if (k.size() == std::string_view(column).size() &&
          std::equal(k.begin(), k.end(), column, [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
        return it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
    }
    return std::nullopt;
  };
  // Uses the same parser as ItemPrice and GalleryMapRoom, so a text accepted here does not end in
  // their fallback value later.
  auto isNumber = [&](const Json& row, const char* column) {
    auto text = textOf(row, column);
    bool ok = false;
    if (text) Config::ParseDecimalText(*text, 0, &ok);
    return ok;
  };
  if (const Json* bags = rows("cardbag"))
    for (const Json& row : *bags) {
      if (!row.is_object()) continue;
      // Type and probability are parallel lists, paired by position. Three types with two
      // probabilities refuse the whole remote text, not just this row.
      if (sizeOf(row, "PicType") != sizeOf(row, "PicProbability")) return "cardbag PicType and PicProbability lengths";
      if (sizeOf(row, "PicActType") != sizeOf(row, "PicActProbability"))
        return "cardbag PicActType and PicActProbability lengths";
      if (!isNumber(row, "BagPrice")) return "cardbag BagPrice";
    }
  if (const Json* wheels = rows("rotarytable"))
    for (const Json& row : *wheels) {
      if (!row.is_object()) continue;
      // The type column sets the length that the four other wheel columns must have. Five types
      // with four pictures return "rotarytable RotaryTablePicture length".
      const std::size_t n = sizeOf(row, "RotaryTableType");
      for (const char* c : {"RotaryTableRewardId", "RotaryTableRewardNum", "RotaryTableProbability", "RotaryTablePicture"})
        if (sizeOf(row, c) != n) return std::string("rotarytable ") + c + " length";
      if (!isNumber(row, "RotaryTablePrice")) return "rotarytable RotaryTablePrice";
    }
  if (const Json* rewards = rows("reward"))
    for (const Json& row : *rewards) {
      if (!row.is_object()) continue;
      // RewardConfig::GalleryMapRoom would turn an unreadable place into -1.
      if (!isNumber(row, "CookingPlace")) return "reward CookingPlace";
      // Reads the row through the real record, so the lists are split exactly as they will be in
      // use. Pieces that are no numbers are dropped by that split, so "1,x" against "10,20" shows
      // up as 1 against 2 and is refused.
      Config::RewardConfig cfg;
      cfg.FromJson(row, "reward", true);
      auto ids = cfg.RewardList();
      auto nums = cfg.RewardNumList();
      // Stages are compared first, because the loop below indexes both lists with one counter.
      // Reward "1,2;3" with Rewardnum "10;30" has two stages on each side and passes here, then
      // fails in the loop on 2 against 1.
      if (ids.size() != nums.size()) return "reward Reward and Rewardnum stages";
      for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i].size() != nums[i].size()) return "reward Reward and Rewardnum lengths";
    }
  if (const Json* levels = rows("linkgamecontrol"))
    for (const Json& row : *levels) {
      if (!row.is_object()) continue;
      Config::LinkGameControlConfig cfg;
      cfg.FromJson(row, "linkgamecontrol", true);
      const auto& ids = cfg.ChestReawrd();
      const auto& nums = cfg.ChestReawrdNumber();
      // The loop below runs over the ids and reads the amounts at the same index, so the lengths
      // must agree first. An amount of 65535 still fits in 16 bits; 65536 is refused.
      if (ids.size() != nums.size() || ids.size() != cfg.ChestReawrdProbability().size())
        return "linkgamecontrol chest list lengths";
      // A chest prize is kept packed: the id and the amount in 16 bits each.
      for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] < 0 || ids[i] > 0xFFFF || nums[i] < 0 || nums[i] > 0xFFFF) return "linkgamecontrol 16-bit prize";
    }
  // The empty text is the sign for "no fault" that InitConfigsFromText tests.
  return {};
}

// ---- control values ----

int GalleryConfigManager::ControlValue(const char* key, int fallback) const {
  // A missing key gives the fallback silently, whereas a text that is no number gives it with an
  // error line. As the text is parsed on each call, that line is repeated each time: "abc" under
  // "cardBagLevel" returns 6 and logs, " 4 " returns 4.
  auto it = ControlConfigsDict.find(key);
  if (it == ControlConfigsDict.end() || !it->second) return fallback;
  bool ok = false;
  const int v = Config::ParseDecimalText(it->second->Arguments(), fallback, &ok);
  if (!ok) CorvaneKit::GameLog::LogError(std::string("gallery control ") + key + " is no number");
  return v;
}

int GalleryConfigManager::LotteryStarAtLeast() const { return ControlValue("cardBagLevel", 6); }
int GalleryConfigManager::LotteryMaxTimes2Reset() const { return ControlValue("cardBagNum", INT_MAX); }
int GalleryConfigManager::BingoOncePrice() const { return ControlValue("NewBingoPrice", 0); }
int GalleryConfigManager::ActiveBingoLottoPrice() const { return ControlValue("DiamondDrawPrice", 0); }
int GalleryConfigManager::LinkGameTime() const { return ControlValue("LinkGameTime", 0); }
int GalleryConfigManager::LinkGameReviveTime() const { return ControlValue("LinkGameReviveTime", 0); }
int GalleryConfigManager::LinkGameReviveTimes() const { return ControlValue("LinkGameReviveTimes", 0); }
int GalleryConfigManager::LinkGameReviveDiamond() const { return ControlValue("LinkGameReviveDiamond", 0); }
int GalleryConfigManager::LinkGamecoinConsume() const { return ControlValue("LinkGamecoinConsume", 0); }

// ---- lookups ----

namespace {
// Returns a copy of the shared pointer, so a row that a caller holds stays alive when a reload
// replaces the index. It is then the old row, not the new one.
template <class Map, class K>
auto Find(const Map& dict, const K& key) -> typename Map::mapped_type {
  auto it = dict.find(key);
  return it == dict.end() ? nullptr : it->second;
}
// A scan in file order, so the first match wins; null entries are skipped. The cost grows with the
// length of the list.
template <class List, class Pred>
auto First(const List& list, Pred pred) -> typename List::value_type {
  for (const auto& row : list)
    if (row && pred(*row)) return row;
  return nullptr;
}
}  // namespace

GalleryConfigManager::Ptr<Config::CardConfig> GalleryConfigManager::GetCardConfig(int cardId) const {
  return Find(CardConfigsDict, cardId);
}
GalleryConfigManager::Ptr<Config::CardConfig> GalleryConfigManager::GetCardConfigByCardId2(int cardId2) const {
  return Find(CardCheckConfigsDict, cardId2);
}
// Cards have no index by achievement, hence the scan. It also sees rows that CardConfigsDict
// dropped as duplicates.
GalleryConfigManager::Ptr<Config::CardConfig> GalleryConfigManager::GetCardConfig(
    const Config::AchievementConfig& cfg) const {
  const int id = cfg.Id();
  return First(CardConfigs, [id](const Config::CardConfig& c) { return c.AchievementId() == id; });
}
std::optional<GalleryConfigManager::List<Config::CardConfig>> GalleryConfigManager::GetCardConfigs(
    G::GalleryType t, int mapRoom) const {
  return _cardConfigMapping.GetConfigList(t, mapRoom);
}
std::optional<GalleryConfigManager::List<Config::CardConfig>> GalleryConfigManager::GetCardConfigs(
    G::GalleryType t, int mapRoom, G::GalleryCardType kind) const {
  return _cardConfigMapping.GetConfigList(t, mapRoom, kind);
}
GalleryConfigManager::List<Config::CardConfig> GalleryConfigManager::GetPuzzleConfigList(int puzzleType) const {
  return _cardConfigMapping.GetPuzzleConfigList(puzzleType);
}
GalleryConfigManager::Ptr<Config::RewardConfig> GalleryConfigManager::GetRewardConfig(int rewardId) const {
  return Find(RewardConfigsDict, rewardId);
}
std::optional<GalleryConfigManager::List<Config::RewardConfig>> GalleryConfigManager::GetRewardConfigs(
    G::GalleryType t, int mapRoom) const {
  return _rewardConfigMapping.GetConfigList(t, mapRoom);
}
std::optional<GalleryConfigManager::List<Config::RewardConfig>> GalleryConfigManager::GetRewardConfigs(
    G::GalleryType t, int mapRoom, G::GalleryCardType kind) const {
  return _rewardConfigMapping.GetConfigList(t, mapRoom, kind);
}
GalleryConfigManager::List<Config::RewardConfig> GalleryConfigManager::GetPuzzleRewardConfigList(
    int puzzleType) const {
  return _rewardConfigMapping.GetPuzzleConfigList(puzzleType);
}
GalleryConfigManager::Ptr<Config::CardBagConfig> GalleryConfigManager::GetCardBagConfig(int cardBagId) const {
  return Find(CardBagConfigsDict, cardBagId);
}
// Works on the list and not on the dictionary. If two rows share CardBagId 3 but name worlds 1 and
// 2, world 2 finds the second row, while GetCardBagConfig(3) returns the first.
GalleryConfigManager::Ptr<Config::CardBagConfig> GalleryConfigManager::GetCardBagConfigByWorldId(int worldId) const {
  return First(CardBagConfigs, [worldId](const Config::CardBagConfig& c) { return c.WorldId() == worldId; });
}
GalleryConfigManager::Ptr<Config::RotaryTableConfig> GalleryConfigManager::GetRotaryTableConfig(
    int rotaryTableId) const {
  return Find(RotaryTableConfigsDict, rotaryTableId);
}
GalleryConfigManager::Ptr<Config::PictureWorldTypeConfig> GalleryConfigManager::GetPictureWorldTypeConfig(
    int worldId) const {
  return First(PictureWorldTypeConfigs,
               [worldId](const Config::PictureWorldTypeConfig& c) { return c.WorldId() == worldId; });
}
GalleryConfigManager::Ptr<Config::BingoControlConfig> GalleryConfigManager::GetBingoControlConfigById(int id) const {
  return First(BingoControlConfigs, [id](const Config::BingoControlConfig& c) { return c.Id() == id; });
}
// The enum's numeric value is part of the text key: value 2 asks for "CardType2". Renumbering the
// enum would therefore point to other texts.
std::string GalleryConfigManager::GetCardTypeLocalizedName(G::GalleryCardType t) const {
  return LocalizationManager::Instance().GetLocalizedString("CardType" + std::to_string(static_cast<int>(t)));
}

}  // namespace Corvane
