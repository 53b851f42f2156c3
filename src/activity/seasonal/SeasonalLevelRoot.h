#pragma once
// The root of a seasonal hub's layout binding, as the generated bindings
// declare it:
// - SeasonalLayoutPaths<Folder, Name>: the layout's two paths, the window's
//   "Folder/Name" (`AssetPath4UIWindow`, what the window manager opens) and
//   the component's "UI/Folder/Name" (`AssetPath`, also `AssetPath4Component`,
//   what the resources load).
// - SeasonalLevelRoot<Base, Parts...>: the root node's own components, one
//   field each under the name the generated bindings give it, bound in one
//   row, in the order the parts are given (the layout's component order),
//   after the rows of `Base` (a base that binds nothing itself: BoundView,
//   BoundPartView or a shared binding whose steps the edition calls) and
//   before those of the binding that derives from it.
// A binding derives from both and declares only its children.
#include <utility>

#include "activity/seasonal/SeasonalEditionTraits.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

template <SeasonalEditionName kFolder, SeasonalEditionName kName>
struct SeasonalLayoutPaths {
  static constexpr const char* AssetPath4UIWindow = SeasonalJoinedName<kFolder, "/", kName>::value;
  static constexpr const char* AssetPath = SeasonalJoinedName<"UI/", kFolder, "/", kName>::value;
  static constexpr const char* AssetPath4Component = AssetPath;
};

// The components a layout's root may hold, each with its generated field.
namespace seasonalroot {
struct Rect { engine::Ref<engine::RectTransform> RectTransform; auto& Field() { return RectTransform; } };
struct Button { engine::Ref<engine::Button> Button; auto& Field() { return Button; } };
struct Image { engine::Ref<engine::Image> Image; auto& Field() { return Image; } };
struct Animator { engine::Ref<engine::Animator> Animator; auto& Field() { return Animator; } };
struct Canvas { engine::Ref<engine::Canvas> Canvas; auto& Field() { return Canvas; } };
}  // namespace seasonalroot

template <class Base, class... Parts>
class SeasonalLevelRoot : public Base, public Parts... {
 protected:
  template <class... Args>
  SeasonalLevelRoot(Args&&... args) : Base(std::forward<Args>(args)...) {
    this->Bind("", static_cast<Parts&>(*this).Field()...);
  }
};

// A binding with no children of its own: its paths and its root.
template <SeasonalEditionName kFolder, SeasonalEditionName kName, class Base, class... Parts>
class SeasonalLayoutRoot : public SeasonalLevelRoot<Base, Parts...>, public SeasonalLayoutPaths<kFolder, kName> {};

// The root most windows' layouts have: rect, picture, animator and canvas.
template <class Base>
using SeasonalWindowRoot =
    SeasonalLevelRoot<Base, seasonalroot::Rect, seasonalroot::Image, seasonalroot::Animator, seasonalroot::Canvas>;

// The same root taking the tap: rect, button, picture, animator and canvas.
template <class Base>
using SeasonalTappedWindowRoot = SeasonalLevelRoot<Base, seasonalroot::Rect, seasonalroot::Button, seasonalroot::Image,
                                                   seasonalroot::Animator, seasonalroot::Canvas>;

}  // namespace Corvane
