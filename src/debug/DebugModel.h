#pragma once
// The debug menu's catalogue and the debug switches (debug builds only).
//
// A command (DebugCfg) is a caption and an action on the texts of the menu's
// two input fields, passed unparsed (an empty field gives an empty string). A
// command that cannot run throws; the menu logs it and leaves the click there.
// Tabs come from providers registered once per process in registration order
// (DebugTabs::Register); DebugModel::Init builds the catalogue from them on
// the menu's first open and never again. The switches live in memory only:
// every process starts with CloseDebug off, CloseFPS on, OpenAllModule off.
// Main thread only.
#ifndef NDEBUG

// Set exactly where the debug tools are compiled in.
#define GAME_DEBUG_TOOLS 1

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Singleton.h"

namespace CorvaneKit::Storage {
class StorageCook;
}

namespace Corvane {

struct DebugCfg {
  using Callback = std::function<void(const std::string& input1, const std::string& input2)>;
  DebugCfg() = default;
  DebugCfg(std::string title, Callback callback) : TitleStr(std::move(title)), ClickCallBack(std::move(callback)) {}
  std::string TitleStr;
  Callback ClickCallBack;
};

struct DebugTabCfg {
  std::string TitleStr;  // unset: the tab's caption is its key in DebugModel::Tabs
  std::vector<DebugCfg> Cfg;
  std::int32_t Idx = 0;  // unset
};

// What a command throws when its input does not do.
class DebugInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reading the input texts as numbers. Strict forms throw DebugInputError for a
// text that is not a whole signed 32-bit decimal (or a finite float).
namespace DebugInput {
std::int32_t StrictInt(std::string_view text);
float StrictFloat(std::string_view text);
// Lenient forms: surrounding blanks (spaces, tabs, line breaks) and one
// leading sign are allowed around a signed 32-bit decimal. TryInt gives
// nothing for any other text (the empty one included); Int throws
// DebugInputError for it.
std::optional<std::int32_t> TryInt(std::string_view text);
std::int32_t Int(std::string_view text);
}  // namespace DebugInput

class DebugModel;

// The tab providers: each makes one tab's commands for the model.
struct DebugTabs {
  using Provider = std::function<std::vector<DebugCfg>(DebugModel& model)>;
  // Appends a tab; a caption given twice keeps the first (logged).
  static void Register(std::string caption, Provider provider);
  // Whether a tab of that caption is registered.
  static bool Has(const std::string& caption);
  // Drops every provider (tests).
  static void ClearForTests();
};

class DebugModel : public Manager<DebugModel> {
 public:
  void InitImmediately() override;

  // Fills Tabs from the registered providers when it is empty.
  void Init();
  const std::vector<std::pair<std::string, DebugTabCfg>>& Tabs() const { return _tabCfgs; }
  // The tab with that caption, or null.
  const DebugTabCfg* Tab(const std::string& caption) const;

  // The game-progress save record as the model found it at creation (null
  // when the save was not loaded yet). Owned by the storage manager.
  CorvaneKit::Storage::StorageCook* cookStorage = nullptr;

  bool OpenAllModule = false;
  // Once on, the debug buttons hide at their next set-up and the overlays hide.
  bool CloseDebug = false;
  std::vector<DebugTabCfg> Cfg;  // not used by the menu
  bool CloseFPS = true;
  std::int32_t FireBaseAdGroup = 0;

  // Builders of the event tabs: each returns a new command list.
  std::vector<DebugCfg> GetRogueLikeCfg();
  std::vector<DebugCfg> GetBattlePassCfg();
  std::vector<DebugCfg> GetDebugModelLeaderBoardCfg();
  std::vector<DebugCfg> GetExcavateConfig();
  std::vector<DebugCfg> GetColorRushCfg();
  std::vector<DebugCfg> GetDessertRushCfg();
  std::vector<DebugCfg> GetHamburgerRushCfg();

  // The seasonal level events' command lists (no tab of the catalogue) and
  // the routines that take their album cards away again.
  std::vector<DebugCfg> GetChristmas2020Cfg();
  std::vector<DebugCfg> GetHalloween2020Cfg();
  std::vector<DebugCfg> GetHalloween2021Cfg();
  void DeleteChristmasCards();
  void DeleteHalloweenCards();

 private:
  // Insertion order; captions are unique.
  std::vector<std::pair<std::string, DebugTabCfg>> _tabCfgs;
};

}  // namespace Corvane

#endif  // NDEBUG
