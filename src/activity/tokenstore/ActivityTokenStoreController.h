#pragma once
// The token store window: one cell per token bundle (highest id first), the
// player's token count and the time left of the event. It opens at the
// window path of the event's settings row, as a pop-up; opening it records
// the day for the lobby's once-a-day pop-up. A countdown checks once a
// second and closes the window when the store closes. The count refreshes
// (with its animation) on "REFRESH_TOKEN_BUNDLE".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/config/ActivityTableRecords.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Routine;
class Transform;
}  // namespace engine

namespace Corvane {

class ActivityTokenStoreView;

class ActivityTokenStoreController : public UIWindow {
 public:
  static constexpr const char* kRefreshEvent = "REFRESH_TOKEN_BUNDLE";
  static constexpr const char* kCountChangeState = "MainUI_Top_energy";

  // Opens the window when the store is open (else nothing); `extra`, when
  // given, replaces the purchase analytics extra the cells hand on.
  static ActivityTokenStoreController* Open(const BIIAPExtra* extra = nullptr);
  // The same for the lobby pop-up queue: closing the window lets the queue go on.
  static ActivityTokenStoreController* OpenFromLobbyQueue();
  // The window path of the settings row, when it is a safe resource name.
  static std::optional<std::string> WindowPath();

  ActivityTokenStoreController();
  ~ActivityTokenStoreController() override;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;

  // The token icon's transform, or nullptr when it is not bound.
  engine::Transform* tokenIcon() const;
  // The bundles shown, in cell order.
  const std::vector<ActivityTokenBundleConfig>& Bundles() const { return m_tokenBundle; }
  const BIIAPExtra& IapPara() const { return _iapPara; }
  void SetIapPara(const BIIAPExtra& extra) { _iapPara = extra; }

  // Count and time texts; `animate` plays the count change animation.
  void RefreshCount(bool animate);
  void RefreshTime();
  void RefreshCells();
  // The bus handler of "REFRESH_TOKEN_BUNDLE".
  void OnRefreshTokenBundle(BaseEvent& e);

  const ActivityTokenStoreView& View() const { return *view_; }

 private:
  engine::Routine Countdown();
  void CloseWithTween();

  std::unique_ptr<ActivityTokenStoreView> view_;
  std::vector<ActivityTokenBundleConfig> m_tokenBundle;
  static ActivityTokenStoreController* OpenWith(const BIIAPExtra* extra, bool continueWorldCheck);
  void Close();

  BIIAPExtra _iapPara;
  bool closing_ = false;
  bool continueWorldCheck_ = false;
};

}  // namespace Corvane
