#pragma once
// The boost help tip "Common/PropTip": a bubble with the four start boosts
// (icon, name, and either what the boost does or the level that unlocks it),
// placed at a world position and closed (destroyed, the lobby pop-up queue
// not continued) by a press outside the bubble. Opened as PopupTip; the
// window covers the screen so that outside presses reach it. Main thread only.
#include <vector>

#include "engine/Fwd.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "ui/UIWindow.h"
#include "ui/views/PropTipView.h"

namespace Corvane {

class PropTipController : public UIWindow, public engine::PointerDownHandler {
 public:
  static PropTipController* Open();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Start() override;
  void OnPointerDown(engine::PointerEventData& e) override;

  // Moves the bubble to the world position.
  void Init(engine::Vector3 worldPos);
  void Init(float x, float y, float z) { Init(engine::Vector3{x, y, z}); }

  PropTipView _view;
  engine::Ref<engine::RectTransform> _back;
  std::vector<PropTipIconImageGroupView*> _boosts;

 private:
  void FillBoosts();
};

}  // namespace Corvane
