#pragma once
// The SDK's generic loader of one table per record type. A table's name is
// the record type's full name ("Corvane.Config.FoodConfig") in lower case
// with every "table" removed; its text is a bare JSON array of records (or an
// object whose member "v" is that array).
//
// Debug builds only: when the folder "<persistent data>/TestConfig" exists,
// tables are read from "<that folder>/<name>.json" on the device instead of
// the resources, so a tester can try replacement tables. Release builds never
// look there.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "engine/Singleton.h"
#include "engine/TypeName.h"

namespace CorvaneKit::Config {

// Base of the records that `GetTableByID` searches.
class TableBase {
 public:
  virtual ~TableBase() = default;
  virtual int GetID() const = 0;
};

class TableManager : public Manager<TableManager> {
 public:
  template <class T>
  struct WrapperList {
    std::vector<T> v;
  };

  // Sets the resource folder of the tables and the device folder of
  // replacement tables.
  void InitLocation(const std::string& path);
  bool CheckDebugConfigDirExists() const;

  template <class T>
  static std::string TableName() {
    std::string name = engine::FullTypeName<T>();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::size_t at; (at = name.find("table")) != std::string::npos;) name.erase(at, 5);
    return name;
  }

  template <class T>
  std::optional<std::string> GetTextAsset() const {
    return GetTextAssetByName(TableName<T>(), _tableLocation, _testConfigPath);
  }
  template <class T>
  std::optional<std::string> GetTextAsset(const std::string& tableLocation) const {
    return GetTextAssetByName(TableName<T>(), tableLocation, tableLocation);
  }

  // Never fails: an empty list when no text is found.
  template <class T>
  std::vector<T> GetTable() const {
    auto text = GetTextAsset<T>();
    return text ? DeSerialize<T>(*text) : std::vector<T>{};
  }
  template <class T>
  std::vector<T> GetTable(const std::string& tableLocation) const {
    auto text = GetTextAsset<T>(tableLocation);
    return text ? DeSerialize<T>(*text) : std::vector<T>{};
  }

  // Loads the table afresh and returns the first record with that id.
  template <class T>
  std::optional<T> GetTableByID(int id) const {
    static_assert(std::is_base_of_v<TableBase, T>, "GetTableByID searches TableBase records");
    for (T& row : GetTable<T>())
      if (row.GetID() == id) return std::move(row);
    return std::nullopt;
  }

  // A bare array, or an object whose member "v" is the array; a text that is
  // neither is reported and gives an empty list.
  template <class T>
  static std::vector<T> DeSerialize(const std::string& json) {
    std::string text = json.rfind("{", 0) == 0 ? json : "{\"v\":" + json + "}";
    Corvane::Config::Json root = Corvane::Config::Json::parse(text, nullptr, false);
    std::string name = TableName<T>();
    if (!root.is_object()) {
      Corvane::Config::ConfigIssues::Report(name, "table text is not valid JSON");
      return {};
    }
    auto rows = Corvane::Config::ReadRecords<T>(Corvane::Config::Member(root, "v"), name);
    return rows ? std::move(*rows) : std::vector<T>{};
  }

  const std::string& TableLocation() const { return _tableLocation; }
  const std::string& TestConfigPath() const { return _testConfigPath; }

 private:
  static std::optional<std::string> GetTextAssetByName(const std::string& name, const std::string& location,
                                                       const std::string& testPath);
  std::string _tableLocation;
  std::string _testConfigPath;
};

}  // namespace CorvaneKit::Config
