#pragma once
// The lobby list's slot members that the hubs' entry buttons keep alike: the
// place and sort value the list gives them (both start at kStart), the
// button's own object and transform, never pinned. The button derives from
// this over its component base and names its Key.
#include "engine/Component.h"
#include "engine/Fwd.h"
#include "lobby/buttons/IMainUIScrollListButton.h"

namespace Corvane {

template <class ComponentBase, int kStart = -1>
class SeasonalHubListButton : public ComponentBase, public IMainUIScrollListButton {
 public:
  int Index() const override { return index_; }
  void SetIndex(int value) override { index_ = value; }
  int SortOrder() const override { return sortOrder_; }
  void SetSortOrder(int value) override { sortOrder_ = value; }
  engine::GameObject* ButtonGameObject() override { return this->gameObject(); }
  engine::Transform* ButtonTransform() override { return this->transform(); }
  bool IsTop() override { return false; }

 private:
  int index_ = kStart;
  int sortOrder_ = kStart;
};

}  // namespace Corvane
