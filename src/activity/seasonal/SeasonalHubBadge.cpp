/*
 * Closes all windows through UIManager, which keeps that include out of the badge's header.
 */
#include "activity/seasonal/SeasonalHubBadge.h"

#include "ui/UIManager.h"

namespace Corvane {

void seasonalbadge::CloseAllWindows() { UIManager::Instance()->CloseAllWindows(true); }

}  // namespace Corvane
