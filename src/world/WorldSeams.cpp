#include "world/WorldSeams.h"

#include "engine/Seam.h"

namespace Corvane {
namespace {

// No lobby is shown: there are no restaurant nodes and no event mark.
class NoLobby final : public IWorldLobby {
 public:
  void RefreshRestaurantControllers() override { Warn(); }
  bool NeedCheckActityRecommendedNextLevel() override {
    Warn();
    return false;
  }
  void GetAcitvityRecommendLevel() override { Warn(); }

 private:
  static void Warn() { engine::WarnSeamUnfilled("WorldServices.Lobby", "no lobby controller to refresh"); }
};

class NoEvents final : public IWorldEvents {
 public:
  bool IsExpressCompeteOpened() override {
    engine::WarnSeamUnfilled("WorldServices.Events", "the express compete event is not open");
    return false;
  }
};

NoLobby gNoLobby;
NoEvents gNoEvents;
IWorldLobby* gLobby = nullptr;
IWorldEvents* gEvents = nullptr;

}  // namespace

IWorldLobby& WorldServices::Lobby() { return gLobby ? *gLobby : gNoLobby; }
IWorldEvents& WorldServices::Events() { return gEvents ? *gEvents : gNoEvents; }
void WorldServices::SetLobby(IWorldLobby* lobby) { gLobby = lobby; }
void WorldServices::SetEvents(IWorldEvents* events) { gEvents = events; }

}  // namespace Corvane
