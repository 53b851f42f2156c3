/*
 * Forwards calls to the lobby main window through one installed ILobbyMainWindowLinks pointer, set
 * by SetLinks. Each call that takes a window does nothing, or answers null or false, while no
 * links are set or the window is null, so the links are reached only with a window.
 */
#include "world/checks/HudLinks.h"

namespace Corvane::hudlinks {

namespace {
ILobbyMainWindowLinks* gLinks = nullptr;
}  // namespace

void SetLinks(ILobbyMainWindowLinks* links) { gLinks = links; }

// Callers that act later ask this again instead of keeping a window that may have closed.
UIWindow* Window() { return gLinks ? gLinks->Window() : nullptr; }
engine::Transform* CoinImage(UIWindow* hud) { return gLinks && hud ? gLinks->CoinImage(hud) : nullptr; }
engine::Transform* DiamondIcon(UIWindow* hud) { return gLinks && hud ? gLinks->DiamondIcon(hud) : nullptr; }
engine::GameObject* PlayButton(UIWindow* hud) { return gLinks && hud ? gLinks->PlayButton(hud) : nullptr; }
void PressPlay(UIWindow* hud) {
  if (gLinks && hud) gLinks->PressPlay(hud);
}
engine::GameObject* ShopRoot(UIWindow* hud) { return gLinks && hud ? gLinks->ShopRoot(hud) : nullptr; }
void OpenShop(UIWindow* hud) {
  if (gLinks && hud) gLinks->OpenShop(hud);
}
engine::RectTransform* GalleryButton(UIWindow* hud) { return gLinks && hud ? gLinks->GalleryButton(hud) : nullptr; }
void PressGallery(UIWindow* hud) {
  if (gLinks && hud) gLinks->PressGallery(hud);
}
bool TryShowActivityListGuide(UIWindow* hud) { return gLinks && hud && gLinks->TryShowActivityListGuide(hud); }
bool TryShowCommonListGuide(UIWindow* hud) { return gLinks && hud && gLinks->TryShowCommonListGuide(hud); }

}  // namespace Corvane::hudlinks
