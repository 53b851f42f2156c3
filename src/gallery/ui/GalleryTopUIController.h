#pragma once
// The gallery top bar: coins, blue and red fragments and gems, shown by bit
// flags, kept current from the change events, the fly effects' targets, and
// kept above the gallery pop-ups. Every live bar is in one class-wide list.
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "gallery/ui/GalleryMainViews.h"

namespace engine {
class Transform;
}

namespace Corvane {

class GalleryTopUIController : public engine::Behaviour {
 public:
  enum ShowType : int { None = 0, Coin = 1, DebrisBlue = 2, DebrisRed = 4, Diamond = 8 };
  static constexpr const char* kLayout = "UI/Gallery/GalleryTopUI";

  // Loads the bar's layout under `parent` and sets it up; null without the layout.
  static GalleryTopUIController* Create(engine::Transform* parent);
  // Sets up a bar on an existing object (a window's own bar child).
  static GalleryTopUIController* AddTo(engine::GameObject* go);

  void SetVisible(int showType);
  // The blue fragments' help button: opens the fragment help page.
  void OnDebrisClick();
  int Visible() const { return shown_; }
  engine::Transform* GetTargetByType(int showType) const;
  // Raises every live bar above the window whose root is `window`.
  static void CheckSortingOrder(engine::Transform* window);
  static void SetVisibleExcept(engine::Transform* tf, bool bActive);
  static const std::vector<GalleryTopUIController*>& Instances();
  static bool IsInstance(engine::Transform* tf);

  // The numbers shown (as the count texts read).
  std::string CountText(int showType) const;

  void Start() override;
  void OnDestroy() override;
  const GalleryTopUIView& View() const { return _view; }

 private:
  GalleryTopUIView _view;
  void Setup();
  void OnCoinChanged(BaseEvent& e);
  void OnDiamondChanged(BaseEvent& e);
  void OnDebrisChanged(BaseEvent& e);

  bool setUp_ = false;
  int shown_ = 0;
  std::string loadedFrom_;
  EventListenerToken coinToken_{}, diamondToken_{}, debrisToken_{};
};

}  // namespace Corvane
