#pragma once
// A reward track's level cell as a component: RewardTrackLevelCell on the
// activity's UIActivityComponent, with the glue every edition's cell shares.
// It binds its children once (on Awake or the first OnData), keeps the lock
// line's layout in step each frame, leaves its row when destroyed, and shows
// an element as the shared cell does.
//
// `Self` is the edition's cell; it names the layout's clips and box effect
// (see RewardTrackLevelCell.h) and may hide BindExtra() (children of its own
// layout, found before the shared ones). Main thread only.
#include <memory>

#include "activity/ui/RewardTrackLevelCell.h"
#include "activity/ui/RewardTrackList.h"
#include "activity/ui/UIActivityComponent.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane {

template <class Self, class Types, class Badge>
class RewardTrackLevelCellComponent
    : public UIActivityComponent<typename Types::Model, typename Types::Config, Self>,
      public RewardTrackLevelCell<Types, Badge> {
  using Component = UIActivityComponent<typename Types::Model, typename Types::Config, Self>;
  using Cell = RewardTrackLevelCell<Types, Badge>;

 public:
  // Create(parent, templateObject): the model's ready-made cells first, then
  // copies of the window's template.
  using Component::Create;
  using Cell::Create;

  // ---- the row's interface ----
  engine::RectTransform* rectTransform() override { return Component::rectTransform(); }
  engine::GameObject* cellObject() override { return this->gameObject(); }
  void OnData(RewardTrackElement<Types>* element) override {
    Bind();
    if (!this->ShowElement(element)) return;
    this->ShowRewards(*element);
  }

  const std::shared_ptr<typename Types::Reward>& Reward() const { return this->m_reward; }
  typename Types::Tip* Tip() const { return this->m_tip.Get(); }

  void Awake() override { Bind(); }
  void Update() override { this->WatchLockLayout(); }
  void OnDestroy() override {
    this->DetachView();
    Component::OnDestroy();
  }

 protected:
  // The layout's own children, found before the shared ones.
  void BindExtra() {}

 private:
  void Bind() {
    if (bound_) return;
    bound_ = true;
    static_cast<Self*>(this)->BindExtra();
    this->BindCommon();
  }

  bool bound_ = false;
};

}  // namespace Corvane
