#pragma once
// What the pop-up checks read and press on the lobby main window: its top
// bar's counters, the play, shop and gallery buttons and the two button
// lists' guides. A missing window or member reads null / false.
namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {
class MainUIController;

namespace hudlinks {

// The open lobby main window, or null.
MainUIController* Window();
// The top bar's coin image and diamond icon; null without a top bar.
engine::Transform* CoinImage(MainUIController* hud);
engine::Transform* DiamondIcon(MainUIController* hud);
engine::GameObject* PlayButton(MainUIController* hud);
void PressPlay(MainUIController* hud);
// The child "__ShopRoot" and the shop opener.
engine::GameObject* ShopRoot(MainUIController* hud);
void OpenShop(MainUIController* hud);
engine::RectTransform* GalleryButton(MainUIController* hud);
// Presses the gallery icon on the gallery button, when it has one.
void PressGallery(MainUIController* hud);
bool TryShowActivityListGuide(MainUIController* hud);
bool TryShowCommonListGuide(MainUIController* hud);

}  // namespace hudlinks
}  // namespace Corvane
