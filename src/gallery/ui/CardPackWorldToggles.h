#pragma once
// The card-pack shop's world toggles: a world's toggle switches the shop to
// its world, or, while that world is locked, keeps the shop on its world with
// a notice; the coming-soon toggle turns itself off again with its notice.
#include <memory>

#include "engine/Component.h"
#include "gallery/ui/GalleryMainViews.h"

namespace Corvane {

namespace Config {
class CardBagConfig;
}

// What the toggles ask of the card-pack shop.
class IGalleryCardShop {
 public:
  virtual ~IGalleryCardShop() = default;
  virtual int WorldId() const = 0;
  // Switches the shop to a world (turning the matching toggle on); `clear` resets the purchase count shown.
  virtual void SelectWorldId(int worldId, bool clear) = 0;
};

class WorldSelectToggleController : public engine::Behaviour {
 public:
  // Binds the view and listens to the toggle when the component is created.
  void Awake() override { Setup(); }
  void Setup();
  void Init(std::shared_ptr<Config::CardBagConfig> config, IGalleryCardShop* parent);
  // The row's world; below 2 reads as world 1.
  int GetWorldId() const;
  // Shows "LockGourp" while the world is locked.
  void RefreshState();
  void OnToggleChanged(bool value);
  const World1SelectToggleView& View() const { return _view; }

 private:
  World1SelectToggleView _view;
  std::shared_ptr<Config::CardBagConfig> m_CardBagConfig;
  IGalleryCardShop* m_parent = nullptr;
  bool subscribed_ = false;
};

class WorldCommingSoonController : public engine::Behaviour {
 public:
  void Awake() override { Setup(); }
  void Setup();
  void OnToggleChanged(bool value);
  const WorldCommingSoonView& View() const { return _view; }

 private:
  WorldCommingSoonView _view;
  bool subscribed_ = false;
};

}  // namespace Corvane
