#pragma once
// What the hourly bonus asks of other parts of the game: the debug tools' switch
// that offers every module regardless of unlock levels (also read by the daily
// tasks' and achievements' icons; until the debug tools install it the switch
// reads off, one warning), and the lobby pop-up queue,
// which goes on after the bonus is collected from the lobby entry (the
// default is the queue itself; tests install a recorder).
// Set keeps the pointer (not owned; null restores the default). Main thread only.

namespace Corvane {

class IHourlyBonusDebug {
 public:
  virtual ~IHourlyBonusDebug() = default;
  virtual bool OpenAllModule() = 0;
};

// The lobby pop-up queue's continuation after a window of the bonus.
class IHourlyBonusQueue {
 public:
  virtual ~IHourlyBonusQueue() = default;
  virtual void RecoveryContinue() = 0;
  virtual void ContinueCheck() = 0;
};

struct HourlyBonusServices {
  static IHourlyBonusDebug& Debug();
  static IHourlyBonusQueue& Queue();
  static void SetDebug(IHourlyBonusDebug* debug);
  static void SetQueue(IHourlyBonusQueue* queue);
};

}  // namespace Corvane
