#pragma once
// The event's currency layouts: a coin counter (the amount, and a doubled
// amount shown in its own group) and a flying coin icon. Each binding finds
// its children by fixed paths; a path the layout lacks is logged and its
// field stays empty. Nothing of the event places them yet.
#include "activity/ui/LevelEventPopups.h"

namespace Corvane {

class Halloween2020CurrencyView : public leveleventui::EventCurrencyView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Halloween2020/Halloween2020Currency";
  static constexpr const char* AssetPath = "UI/Halloween2020/Halloween2020Currency";
};

class Halloween2020FlyCurrencyView : public leveleventui::EventFlyCurrencyView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Halloween2020/Halloween2020FlyCurrency";
  static constexpr const char* AssetPath = "UI/Halloween2020/Halloween2020FlyCurrency";
};

}  // namespace Corvane
