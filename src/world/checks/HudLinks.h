#pragma once
// What the pop-up checks read and press on the lobby main window
// "Common/MainUI": its top bar's counters, the play, shop and gallery buttons
// and the two button lists' guides. The lobby gives the links when its main
// window wakes (SetLinks); until then there is no main window to find. A
// missing window or member reads null / false.
namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {
class UIWindow;

class ILobbyMainWindowLinks {
 public:
  virtual ~ILobbyMainWindowLinks() = default;
  // The open lobby main window, or null.
  virtual UIWindow* Window() = 0;
  // Each member below takes that window (null reads null / false).
  virtual engine::Transform* CoinImage(UIWindow* hud) = 0;
  virtual engine::Transform* DiamondIcon(UIWindow* hud) = 0;
  virtual engine::GameObject* PlayButton(UIWindow* hud) = 0;
  virtual void PressPlay(UIWindow* hud) = 0;
  virtual engine::GameObject* ShopRoot(UIWindow* hud) = 0;
  virtual void OpenShop(UIWindow* hud) = 0;
  virtual engine::RectTransform* GalleryButton(UIWindow* hud) = 0;
  virtual void PressGallery(UIWindow* hud) = 0;
  virtual bool TryShowActivityListGuide(UIWindow* hud) = 0;
  virtual bool TryShowCommonListGuide(UIWindow* hud) = 0;
};

namespace hudlinks {

// Not owned; null: no main window.
void SetLinks(ILobbyMainWindowLinks* links);

// The open lobby main window, or null.
UIWindow* Window();
// The top bar's coin image and diamond icon; null without a top bar.
engine::Transform* CoinImage(UIWindow* hud);
engine::Transform* DiamondIcon(UIWindow* hud);
engine::GameObject* PlayButton(UIWindow* hud);
void PressPlay(UIWindow* hud);
// The child "__ShopRoot" and the shop opener.
engine::GameObject* ShopRoot(UIWindow* hud);
void OpenShop(UIWindow* hud);
engine::RectTransform* GalleryButton(UIWindow* hud);
// Presses the gallery icon on the gallery button, when it has one.
void PressGallery(UIWindow* hud);
bool TryShowActivityListGuide(UIWindow* hud);
bool TryShowCommonListGuide(UIWindow* hud);

}  // namespace hudlinks
}  // namespace Corvane
