#pragma once
// The gallery's help page "Gallery/GalleryHelp" (from the world and event top
// bars' help buttons; once the gallery is open to the player it offers a
// button to the card shop) and the fragment help "Gallery/GalleryDebrisHelp"
// (from the gallery top bar's fragment counters). Any tap on a page closes it.
#include "ui/UIWindow.h"

namespace Corvane {

class GalleryHelpController : public UIWindow {
 public:
  static constexpr const char* kPath = "Gallery/GalleryHelp";
  static GalleryHelpController* Open();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Close();
  // Closes, then opens the card shop on the current world with no album chosen.
  void CloseAndToCardStore();
};

class GalleryDebrisHelpController : public UIWindow {
 public:
  static constexpr const char* kPath = "Gallery/GalleryDebrisHelp";
  static GalleryDebrisHelpController* Open();

  void PrivateAwake() override;
  void Close();
};

}  // namespace Corvane
