#pragma once
// The contract of a button of the lobby's two feature-button lists. A list
// keeps its buttons by type, orders them by one rule (pinned, not yet seen,
// seen) and moves their transforms into that order under its content.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class IMainUIScrollListButton {
 public:
  virtual ~IMainUIScrollListButton() = default;
  // Identity of the button in the saved seen-flags.
  virtual std::string Key() = 0;
  // Position in the list after the last sort.
  virtual int Index() const = 0;
  virtual void SetIndex(int value) = 0;
  // Sort value of the last sort.
  virtual int SortOrder() const = 0;
  virtual void SetSortOrder(int value) = 0;
  // The button's object (destroyed on removal) and its transform (reordered by the sort).
  virtual engine::GameObject* ButtonGameObject() = 0;
  virtual engine::Transform* ButtonTransform() = 0;
  // Pinned to the top of the list.
  virtual bool IsTop() = 0;
};

}  // namespace Corvane
