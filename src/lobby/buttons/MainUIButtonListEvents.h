#pragma once
// The bus events of the lobby's two button lists: "update" asks a list to
// build its missing buttons and re-sort; "remove" drops one button type from
// one list only (the two lists number their types independently).
#include "app/BaseEvent.h"

namespace Corvane {

class MainUIActivityButtonListUpdateEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "MAIN_UI_ACTIVITY_BUTTON_LIST_UPDATE";
  MainUIActivityButtonListUpdateEvent() : BaseEvent(kName) {}
};

class MainUICommonButtonListUpdateEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "MAIN_UI_COMMON_BUTTON_LIST_UPDATE";
  MainUICommonButtonListUpdateEvent() : BaseEvent(kName) {}
};

// ButtonType: a MainUIActivityButtonListController::ButtonType value.
class RemoveButtonFromActivityListEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "REMOVE_BUTTON_FROM_ACTIVITY_LIST";
  explicit RemoveButtonFromActivityListEvent(int buttonType) : BaseEvent(kName), ButtonType(buttonType) {}
  int ButtonType;
};

// ButtonType: a MainUICommonButtonListController::ButtonType value.
class RemoveButtonFromCommonListEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "REMOVE_BUTTON_FROM_COMMON_LIST";
  explicit RemoveButtonFromCommonListEvent(int buttonType) : BaseEvent(kName), ButtonType(buttonType) {}
  int ButtonType;
};

}  // namespace Corvane
