#include "economy/store/StoreUIModel.h"

#include <memory>

#include "economy/LobbyFeatureChecks.h"

namespace Corvane {

namespace {

// The features installed before, with the store's work added to the lobby's
// arrival: undelivered payments and the store test group.
class StoreLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  void StartBackgroundWork() override {
    Next().StartBackgroundWork();
    StoreUIModel::Instance()->DeliverUnfulfilledPayments();
    StoreUIModel::Instance()->TryGetNewStoreTest();
  }
};

}  // namespace

void StoreUIModel::InstallLobbyStart() {
  if (dynamic_cast<StoreLobbyFeatures*>(&LobbyFeatureChecks::Features())) return;  // already on top
  LobbyFeatureChecks::PushLayer(std::make_unique<StoreLobbyFeatures>(LobbyFeatureChecks::Features()));
}

}  // namespace Corvane
