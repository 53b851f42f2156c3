#pragma once
// The announcement window "Common/NewEvent": the current announcement's
// picture and text, a main button that opens the app's store page and a
// close button. Both buttons close the window for good; only the close
// button lets the lobby's pop-up queue go on. When it goes, the model notes
// the time (its cool-down) and drops the picture, and a next lobby check
// handed over as the first argument starts on the UI root.
#include <any>
#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "ui/UIWindow.h"
#include "ui/views/NewEventView.h"

// Protocol messages, declared at the top level (no schema package).
class Announcement;
namespace CorvaneKit::Network::API::Protocol {
using ::Announcement;
}  // namespace CorvaneKit::Network::API::Protocol

namespace Corvane {

class NewEventController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/NewEvent";
  // The lobby check chain's next step, the only argument it may hand over.
  using NextCheck = std::function<engine::Routine()>;

  // Opens the window (Normal) when the model's announcement may pop and its
  // picture is held; the window, or nothing.
  static NewEventController* TryOpen(const Args& args = {});

  NewEventView view;
  std::shared_ptr<CorvaneKit::Network::API::Protocol::Announcement> Data;
  NextCheck NextCheckIEnumerator;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnDestroy() override;

  // The main button: the store page, then close.
  void OnClickButton();
  void OnClickClose();

 private:
  void Fill();
  bool closing_ = false;
};

}  // namespace Corvane
