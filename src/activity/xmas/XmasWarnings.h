#pragma once
// The Christmas event's guards of its currencies: the shortage windows of a
// snow album card and of a bell decoration (complete the price with
// diamonds, or go and play for more), and the warnings before leaving a
// level that collected snowflakes or bells. Layouts under the phase's
// resource folder ("Xmas/UI" + sub type). Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasViews.h"

namespace Corvane {

class ActivityCardConfig;
class LevelCollection;
namespace Config {
class GalleryActivityCardConfig;
}

// Which phase a shared window serves: the snow (album cards, snowflakes) or
// the bell phase (decorations, bells).
enum class XmasPhase { Snow, Bell };

class XmasLackOfResourcesBase : public XmasWindowBase {
 public:
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void OnClickBuy();
  void OnClickPlay();
  void OnCloseClick() { CloseDestroyed(); }
  // The item's price, the balance and the diamonds for the shortfall, as shown.
  int Price() const { return price_; }
  int Balance() const { return balance_; }
  int Diamonds() const { return diamonds_; }
  int ItemId() const { return id_; }

 protected:
  virtual XmasPhase Phase() const = 0;
  // The edition's binding of the shared layout.
  virtual XmasLackOfResourcesView& Bound() = 0;
  void Init(int id);
  // The item's rows: its title and picture.
  virtual void InitItem(int id, engine::Image* icon, std::string& title) = 0;

 private:
  void Recount();
  int id_ = 0;
  int price_ = 0;
  int balance_ = 0;
  int diamonds_ = 0;
};

// A snow album card short of snowflakes (the puzzle buy window asks).
class XmasLackOfResourcesController : public XmasLackOfResourcesBase {
 public:
  static constexpr const char* kName = "XmasLackOfResources";
  static XmasLackOfResourcesController* Open(int cardId);
  const XmasLackOfResourcesView& view() const { return _view; }

 protected:
  XmasPhase Phase() const override { return XmasPhase::Snow; }
  XmasLackOfResourcesView& Bound() override { return _view; }
  void InitItem(int id, engine::Image* icon, std::string& title) override;

 private:
  XmasLackOfResourcesView _view;
  // The card's redeem row and its album row, looked up at Init.
  std::shared_ptr<ActivityCardConfig> _activityCard;
  std::shared_ptr<Config::GalleryActivityCardConfig> _galleryCard;
};

// A decoration short of bells (the bell main window asks on confirming a build).
class XmasLackOfResources2Controller : public XmasLackOfResourcesBase {
 public:
  static constexpr const char* kName = "XmasLackOfResources2";
  static XmasLackOfResources2Controller* Open(int decorationId);
  int DecorationId() const { return ItemId(); }
  const XmasLackOfResources2View& view() const { return _view; }

 protected:
  XmasPhase Phase() const override { return XmasPhase::Bell; }
  XmasLackOfResourcesView& Bound() override { return _view; }
  void InitItem(int id, engine::Image* icon, std::string& title) override;

 private:
  XmasLackOfResources2View _view;
};

class XmasDiscontinueWarningBase : public XmasWindowBase {
 public:
  void PrivateAwake() override;
  void OnOpenWindow(const Args& args) override;
  void Init(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
            Corvane::LevelCollection* lc, const std::string& failOrQuit);
  void OnCloseClick();
  void OnContinueClick();

 protected:
  virtual XmasPhase Phase() const = 0;
  // The edition's binding of the shared layout.
  virtual XmasDiscontinueWarningView& Bound() = 0;
  // True when the warning opened (the phase is open, the level plays for it
  // and collected some of its currency); it then owns both actions.
  template <class W>
  static bool OpenFor(XmasPhase phase, const char* name, std::function<void()> actionOpenLastWindow,
                      std::function<void()> closeWarningCallback, Corvane::LevelCollection* lc,
                      const std::string& failOrQuit);

 private:
  int LevelIdSent() const;
  // The level being left; run when the player stays; run when the player
  // leaves (either may be empty); "quit" or "fail", for analytics.
  Corvane::LevelCollection* LevelCollection = nullptr;
  std::function<void()> ActionOpenLastWindow;
  std::function<void()> ActionCloseWarningCallback;
  std::string FailOrQuit;
};

// Leaving a level with snowflakes collected.
class XmasDiscontinueWarningController : public XmasDiscontinueWarningBase {
 public:
  static constexpr const char* kName = "XmasDiscontinueWarning";
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   Corvane::LevelCollection* lc, const std::string& failOrQuit);
  const XmasDiscontinueWarningView& view() const { return _view; }

 protected:
  XmasPhase Phase() const override { return XmasPhase::Snow; }
  XmasDiscontinueWarningView& Bound() override { return _view; }

 private:
  XmasDiscontinueWarningView _view;
};

// Leaving a bell level with bells collected.
class XmasDiscontinueWarning2Controller : public XmasDiscontinueWarningBase {
 public:
  static constexpr const char* kName = "XmasDiscontinueWarning2";
  static bool Open(std::function<void()> actionOpenLastWindow, std::function<void()> closeWarningCallback,
                   Corvane::LevelCollection* lc, const std::string& failOrQuit);
  const XmasDiscontinueWarning2View& view() const { return _view; }

 protected:
  XmasPhase Phase() const override { return XmasPhase::Bell; }
  XmasDiscontinueWarningView& Bound() override { return _view; }

 private:
  XmasDiscontinueWarning2View _view;
};

// The quit warnings join the level HUD's list of event warnings (the bell
// one first); undone by UninstallXmasWarnings (tests).
void InstallXmasWarnings();
void UninstallXmasWarnings();

}  // namespace Corvane
