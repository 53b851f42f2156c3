#pragma once
// Which windows may stay open beneath a window that opens, from
// "Configs/CommonConfig/conflict" (table "order"). Names are layout paths,
// compared exactly; the first row of a name counts.
#include <map>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "engine/Singleton.h"

namespace Corvane::Config {

class OrderConfig : public ConfigRecord<OrderConfig> {
 public:
  Column<int> OrderId{this, "OrderId"};
  Column<std::string> DialogName{this, "DialogName"};
  Column<std::vector<std::string>> Friends{this, "Friends"};
};

}  // namespace Corvane::Config

namespace Corvane {

class ConflictDialogManager : public Manager<ConflictDialogManager> {
 public:
  static constexpr const char* kPath = "Configs/CommonConfig/conflict";
  // Windows that may stay under every window, in this order.
  static const std::vector<std::string>& AlwaysFriends();

  void InitConfigs();
  // The rank of the first row of the name; -1 without a row.
  int GetWindowOrder(const std::string& windowName) const;
  // The six fixed windows, then the friends of the first row of the name.
  std::vector<std::string> GetFrinends(const std::string& windowName) const;
  // True when an open window of a higher rank does not list this one as a friend.
  // `memoryWindows` maps each layout path to whether that window is open.
  bool CheckConflict(const std::string& windowName, const std::map<std::string, bool>& memoryWindows) const;

  Config::Table<Config::OrderConfig> OrderConfigs;

 private:
  std::shared_ptr<Config::OrderConfig> FirstRow(const std::string& windowName) const;
};

}  // namespace Corvane
