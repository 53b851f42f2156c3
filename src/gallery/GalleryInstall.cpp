/*
 * Plugs the card gallery into the lobby, the guides, the reward checks and the idle hints.
 * InstallGallery pushes two forwarding layers that answer the gallery's part of the lobby's
 * questions, sets GalleryGuider as the guide service and hands out callbacks. Those callbacks look
 * up the singletons or the live icon when they run, so they hold no pointer that could go stale.
 * The window components are registered at namespace scope, outside that call.
 */
#include "engine/ProviderLayers.h"
#include "gallery/GalleryInstall.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/SDKEventsHooks.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "gallery/GalleryGuider.h"
#include "gallery/GalleryGuides.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/icons/GalleryMainUIIcons.h"
#include "gallery/ui/GalleryAchievementRewardController.h"
#include "gallery/ui/GalleryAlbumWindow.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryCardInformationController.h"
#include "gallery/ui/GalleryCardLotteryResultController.h"
#include "gallery/ui/GalleryFunctionInformationController.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "gallery/ui/GalleryHelpWindows.h"
#include "gallery/ui/GalleryUIController.h"
#include "gallery/ui/PublicGetAwardController.h"
#include "guide/idle/IdleGuideWorldManager.h"
#include "lobby/main/MainUIServices.h"

// The windows open by their layout path: registered here so that they link.
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryUIController, GalleryUIController);
// The registrations share a source file with InstallGallery, whose call from the boot keeps the
// object file in the link; from a static library, a linker takes only object files that something
// refers to.
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryFunctionsListPanelController, GalleryFunctionsListPanelController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PublicGetAwardController, PublicGetAwardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryFunctionInformationController, GalleryFunctionInformationController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryAchievementRewardController, GalleryAchievementRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryCardCellController, GalleryCardCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryCardLotteryResultController, GalleryCardLotteryResultController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryCardInformationController, GalleryCardInformationController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryAchievementCardInformationController,
                             GalleryAchievementCardInformationController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryCardInformationPanelController, GalleryCardInformationPanelController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryRestaurantsUIController, GalleryRestaurantsUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryHelpController, GalleryHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryDebrisHelpController, GalleryDebrisHelpController);

namespace Corvane {

namespace {

// Overrides the gallery's three questions; for the others the base class's behaviour stays.
class GalleryMainUIFeatures final : public ForwardingMainUIFeatures {
 public:
  using ForwardingMainUIFeatures::ForwardingMainUIFeatures;
  bool ShouldShowGalleryIcon() override { return GalleryModelManager::Instance()->ShouldShowIcon(); }
  void AttachGalleryIcons(engine::Transform* galleryButton, engine::Transform* drawCardButton) override {
    // Either button may be null and is then skipped. GetOrAdd keeps a second call for the same
    // button from stacking another controller on it.
    if (galleryButton) galleryButton->gameObject()->GetOrAddComponent<GalleryMainUIIconController>();
    if (drawCardButton) drawCardButton->gameObject()->GetOrAddComponent<GalleryLotteryMainUIIconController>();
  }
  void OpenGalleryHelp() override { GalleryHelpController::Open(); }
};

// The lobby's question for the second world's gallery-button guide.
class GalleryLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool TryShowGalleryWorld2MainButtonGuide(engine::RectTransform* galleryButton, std::function<void()> press) override {
    // A missing button goes on as a null game object instead of being dereferenced, and the
    // guider's answer is returned as it is.
    return GalleryGuider::Instance()->TryShowGalleryWorld2MainButtonGuide(
        galleryButton ? galleryButton->gameObject() : nullptr, std::move(press));
  }
};

}  // namespace

void InstallGallery() {
  engine::PushLayer<GalleryMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures);
  engine::PushLayer<GalleryLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
  GalleryGuides::Set(GalleryGuider::Instance());
  // More than a question: CheckCanAcceptReward grants the next reachable stage and opens its
  // pop-up, and true means that this happened.
  LobbyFeatureChecks::Register("CheckGalleryReward", [] { return GalleryModelManager::Instance()->CheckCanAcceptReward(); });
  // Init rebuilds the star counts and the owned-card index, which were filled from the save that
  // has just been replaced.
  SDKEventsHooks::Instance().refreshAfterProfileReplaced.Add("gallery", [] { GalleryModelManager::Instance()->Init(); });
  // The card-pack hint points at the draw-card button while its badge shows.
  IdleGuideWorldManager::SetCoinGameTarget([]() -> engine::Transform* {
    // Looked up anew at each call: with no live icon, or one whose IsRemind is false, the target
    // is null.
    auto* icon = GalleryLotteryMainUIIconController::Live();
    return icon && icon->IsRemind() ? icon->transform() : nullptr;
  });
}

}  // namespace Corvane
