#pragma once
// The gallery's help page "Gallery/GalleryHelp" (from the world and event top
// bars' help buttons; once the gallery is open to the player it offers a
// button to the card shop) and the fragment help "Gallery/GalleryDebrisHelp"
// (from the gallery top bar's fragment counters). Any tap on a page closes it.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryViewBinding.h"
#include "ui/UIWindow.h"

namespace Corvane {

// The help page's binding: the parts the controller uses.
class GalleryHelpView : public GalleryCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryHelp";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryHelp";
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Transform> __TapToContinueStateTransform;
  engine::Ref<engine::Transform> __GoToStateTransform;
  engine::Ref<engine::Button> GoToButtonButton;
  GalleryHelpView();
};

class GalleryHelpController : public UIWindow {
 public:
  static constexpr const char* kPath = "Gallery/GalleryHelp";
  static GalleryHelpController* Open();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Close();
  // Closes, then opens the card shop on the current world with no album chosen.
  void CloseAndToCardStore();
  const GalleryHelpView& View() const { return _view; }

 private:
  GalleryHelpView _view;
};

class GalleryDebrisHelpController : public UIWindow {
 public:
  static constexpr const char* kPath = "Gallery/GalleryDebrisHelp";
  static GalleryDebrisHelpController* Open();

  void PrivateAwake() override;
  void Close();
};

}  // namespace Corvane
