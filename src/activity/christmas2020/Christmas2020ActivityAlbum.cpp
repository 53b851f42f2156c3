// The tokens, album and stages block of the Christmas 2020 model
// (SeasonalAlbumHubModel over the track model's album traits), instantiated
// once for the event.
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/seasonal/SeasonalAlbumHubModelSteps.h"
#include "storage/StorageLevelEventRecords.h"

namespace Corvane {

template class SeasonalAlbumHubModel<Christmas2020ActivityModel, LevelEventTrackAlbumTraits<Christmas2020EventTraits>>;

}  // namespace Corvane
