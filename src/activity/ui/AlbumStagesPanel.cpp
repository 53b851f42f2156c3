/*
 * Turns two bus events into calls of one stage check, registered in the caller's ListenerSet and
 * so ending with it.
 */
#include "activity/ui/AlbumStagesPanel.h"

#include "app/GameEvents.h"

namespace Corvane::albumstages {

void ListenToAlbum(activityui::ListenerSet& listeners, int activityType, std::function<void(bool)> check) {
  listeners.Add("GALLERY_REFRESH_ACTIVITY_MAIN_UI", EventListener([check](BaseEvent& e) {
                  auto* g = dynamic_cast<GalleryRefreshMainUIEvent*>(&e);
                  // Only a set SpecialValue gives check(false); an event of another class still
                  // gives check(true).
                  check(!(g && g->SpecialValue));
                }));
  listeners.Add("ACTIVITY_STAGE_COMPLETED", EventListener([check, activityType](BaseEvent& e) {
                  auto* s = dynamic_cast<ActivityStageCompletedEvent*>(&e);
                  if (s && static_cast<int>(s->ActivityType) == activityType) check(true);
                }));
}

}  // namespace Corvane::albumstages
