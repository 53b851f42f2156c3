#include "economy/store/StoreUIModel.h"

#include <memory>

#include "economy/LobbyFeatureChecks.h"
#include "engine/ProviderLayers.h"

namespace Corvane {

namespace {

// The features installed before, with the store's work added to the lobby's
// arrival: undelivered payments and the store test group.
class StoreLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  void TryGetNewStoreTest() override {
    StoreUIModel::Instance()->DeliverUnfulfilledPayments();
    StoreUIModel::Instance()->TryGetNewStoreTest();
  }
};

}  // namespace

void StoreUIModel::InstallLobbyStart() {
  engine::PushLayer<StoreLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
}

}  // namespace Corvane
