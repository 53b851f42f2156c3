#pragma once
// The lobby's two gallery buttons: the gallery button (opens the gallery; its
// badge shows a claimable album stage or a new card, recomputed on start and
// on the gallery's card and reward events; starts the lobby guide 111190) and
// the draw-card button (opens the shop panel; its badge, recomputed every
// frame, shows a card pack or a spin the coins pay for). Neither shows or
// hides its button.
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

class GalleryMainUIIconController : public engine::Behaviour {
 public:
  static constexpr int kLobbyGuideStep = 111190;
  void Start() override;
  void OnDestroy() override;
  void RefreshGalleryRedPoint();
  void OnClickGalleryBtn();
  // The achievement window closed: the guide on this button may start.
  void AchievementClosed();
  engine::Routine StartGuideMainUILeftBottom();

 private:
  engine::GameObject* Reminder();
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::GameObject> _reminder;
  std::vector<std::pair<std::string, EventListenerToken>> tokens_;
};

class GalleryLotteryMainUIIconController : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Runs the badge pass once (what every frame does).
  void RefreshRemind();
  bool IsRemind() const;
  bool TryShowGuide() { return true; }
  void OnClickGalleryBtn();
  static GalleryLotteryMainUIIconController* Live();

 private:
  engine::GameObject* Reminder();
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::GameObject> _reminder;
};

}  // namespace Corvane
