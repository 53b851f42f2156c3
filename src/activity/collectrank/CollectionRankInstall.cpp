#include "activity/ActivityModel.h"
#include "activity/collectrank/CollectionRankActivityModel.h"
#include "engine/TypeName.h"

namespace Corvane {

void InstallCollectionRank() { CollectionRankActivityModel::RegisterReceiver(CollectionRankActivityModel::kType); }

void UninstallCollectionRank() {
  ActivityModel::UnregisterReceiver(CollectionRankActivityModel::kType,
                                    engine::FullTypeName<CollectionRankActivityModel>());
}

}  // namespace Corvane
