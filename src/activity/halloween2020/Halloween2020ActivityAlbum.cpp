// The tokens, album and stages block of the Halloween 2020 model
// (SeasonalAlbumHubModel over the track model's album traits), instantiated
// once for the event.
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/seasonal/SeasonalAlbumHubModelSteps.h"
#include "storage/StorageLevelEventRecords.h"

namespace Corvane {

template class SeasonalAlbumHubModel<Halloween2020ActivityModel, LevelEventTrackAlbumTraits<Halloween2020EventTraits>>;

}  // namespace Corvane
