#pragma once
// The live-ops events of the streak rushes' flow: one sender per rush, each
// building its payload from its model's activity id, round, stage, streak and
// time left and sending it at once (event types 38 color, 26 dessert, 36
// hamburger).
// The scratch cards' events are the models' own (SendCardBI, and the open-card
// event of RushCards).
#include <cstdint>
#include <string>

#include "analytics/RMBI.h"
#include "engine/Singleton.h"

namespace Corvane {

class ColorRushActivityModel;
class DessertRushActivityModel;
class HamburgerRushActivityModel;

template <class M>
class SeasonalRushBIManager {
  using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;

 public:
  std::string EventId() const { return M::Instance()->ActivityId; }
  uint32_t CurrentRound() const { return M::Instance()->CurrentRound(); }
  int CurrentStage() const { return M::Instance()->CurrentStage(); }

  void ShowIcon() const { Simple(BI::OPS_EVENT_ACTION_SHOW_ICON); }
  void ShowMain(bool isAuto) const { Simple(BI::OPS_EVENT_ACTION_POP_MAIN, isAuto); }
  void ClickPlayOnMainUi() const { Simple(BI::OPS_EVENT_ACTION_PLAY); }
  // `stage`: the tapped reward box, from 1.
  void ViewReward(int stage) const {
    Send(BI::OPS_EVENT_ACTION_VIEW_REWARD, CurrentRound(), std::to_string(CurrentStage()), std::to_string(stage),
         LeftTime());
  }
  // The claim made: its stage from 1 and its round's id, even once the claim
  // has moved the model on.
  void ShowReward(int stage, int round) const {
    Send(BI::OPS_EVENT_ACTION_POP_REWARD, static_cast<uint32_t>(round), std::to_string(stage));
  }
  void ClaimReward(int stage, int round) const {
    Send(BI::OPS_EVENT_ACTION_CLAIM_REWARD, static_cast<uint32_t>(round), std::to_string(stage), Streak(), LeftTime());
  }
  void ShowHelp(bool isAuto) const { Simple(BI::OPS_EVENT_ACTION_POP_HELP, isAuto); }
  void ShowExitLevelWarning() const { WithStreak(BI::OPS_EVENT_ACTION_QUIT_POPUP, LeftTime()); }
  void ExitNo(int levelId) const { WithStreak(BI::OPS_EVENT_ACTION_QUIT_NO, std::to_string(levelId)); }
  void ExitYes(int levelId) const { WithStreak(BI::OPS_EVENT_ACTION_QUIT_YES, std::to_string(levelId)); }
  void ClickFloating() const { Simple(BI::OPS_EVENT_ACTION_TAP); }
  void AddProgressOnLevelWin() const { WithStreak(BI::OPS_EVENT_ACTION_DESSERT_RUSH_PROGRESS, LeftTime()); }
  void ShowFail() const { WithStreak(BI::OPS_EVENT_ACTION_DESSERT_RUSH_FAILURE, {}); }

 private:
  void Send(int action, uint32_t round, const std::string& data1, const std::string& data2 = {},
            const std::string& data3 = {}, bool isAuto = false) const {
    BI::OpsEvent event;
    event.set_event_id(EventId());
    event.set_event_type(static_cast<BI::OpsEventType>(M::kInfo.flowEventType));
    event.set_event_action(static_cast<BI::OpsEventAction>(action));
    event.set_is_auto(isAuto);
    event.set_round(round);
    event.set_data1(data1);
    event.set_data2(data2);
    event.set_data3(data3);
    RMBI::SendEvent(event);
  }
  void Simple(int action, bool isAuto = false) const {
    Send(action, CurrentRound(), std::to_string(CurrentStage()), {}, {}, isAuto);
  }
  void WithStreak(int action, const std::string& data3) const {
    Send(action, CurrentRound(), std::to_string(CurrentStage()), Streak(), data3);
  }
  static std::string Streak() { return std::to_string(M::Instance()->GetWinLevelContinuousAmount()); }
  static std::string LeftTime() { return M::Instance()->LeftTime(); }
};

// Each sender is a process-wide manager (Manager<T>::Instance()); it holds no
// state of its own.
class ColorRushBIManager : public Manager<ColorRushBIManager>, public SeasonalRushBIManager<ColorRushActivityModel> {};

class DessertRushBIManager : public Manager<DessertRushBIManager>,
                             public SeasonalRushBIManager<DessertRushActivityModel> {};

class HamburgerRushBIManager : public Manager<HamburgerRushBIManager>,
                               public SeasonalRushBIManager<HamburgerRushActivityModel> {};

}  // namespace Corvane
