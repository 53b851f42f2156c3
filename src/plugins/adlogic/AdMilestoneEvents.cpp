/*
 * Keeps one process-wide sender for app events: SetSender replaces it, and LogAppEvent passes the
 * name to it or, with none installed, warns and drops the event.
 */
#include "plugins/adlogic/AdMilestoneEvents.h"

#include "app/Seam.h"

namespace Corvane::AdMilestoneEvents {
namespace {

Sender& Installed() {
  static Sender sender;
  return sender;
}

}  // namespace

void SetSender(Sender sender) { Installed() = std::move(sender); }

void LogAppEvent(const std::string& name) {
  if (Sender& sender = Installed()) {
    sender(name);
    return;
  }
  app::WarnSeamUnfilled("AdMilestoneEvents.SetSender", "the rewarded milestones reach no social app events");
}

}  // namespace Corvane::AdMilestoneEvents
