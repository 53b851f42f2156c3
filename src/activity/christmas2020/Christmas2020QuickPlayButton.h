#pragma once
// The Christmas 2020 quick-play button in the lobby (the shared button of
// activity/ui/LobbyQuickPlayButton.h): opens the event's start window.
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/ui/LobbyQuickPlayButton.h"

namespace Corvane {

struct Christmas2020QuickPlayTypes {
  using Model = Christmas2020ActivityModel;
  static constexpr const char* kLayout = "UI/Christmas2020/Christmas2020QuickPlayButton";
  static void OnClick();
};

class Christmas2020QuickPlayButtonController final
    : public LobbyQuickPlayButton<Christmas2020QuickPlayTypes, Christmas2020QuickPlayButtonController> {};

}  // namespace Corvane
