#pragma once
// The confirm window "Common/Notice": a message with OK, optional cancel and
// close buttons, filled from a NoticeUIData record. Opened as PopupTip; closes
// itself with destroy. Callbacks run before the window goes.
#include "config/LocalizedText.h"
#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

struct NoticeUIData {
  std::string DescString;
  std::function<void()> OKCallback;
  std::optional<std::string> OKButtonText;
  bool HasCancelButton = false;
  std::function<void()> CancelCallback;
  std::optional<std::string> CancelButtonText;
  bool HasCloseButton = true;
  bool NoTweenClose = false;
  bool IsLockSystemBack = false;
  bool IsHighSortingOrder = false;
};

class NoticeController : public Corvane::UIWindow {
 public:
  static constexpr const char* kPath = "Common/Notice";
  // While a notice that asked for it exists, the device back key is ignored.
  static inline bool IsLockSystemBack = false;

  // The children the controller reaches, by path.
  class Bindings : public Corvane::CodeGenView {
   public:
    engine::Ref<engine::GameObject> notice;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> CancelButton;
    engine::Ref<Corvane::LocalizeText> CancelButtonText;
    engine::Ref<engine::Button> OKButton;
    engine::Ref<Corvane::LocalizeText> OKButtonText;
    engine::Ref<Corvane::LocalizeText> DescText;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  // Opens the window (PopupTip, no arguments) and shows `data`.
  static NoticeController* OpenCommonConfirmWindow(NoticeUIData data);

  Bindings view;
  NoticeUIData Data;

  void SetData(NoticeUIData data);
  void ReloadUi();

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnDestroy() override;

 private:
  void Finish(const std::function<void()>& callback);
  void Close();
  bool closing_ = false;
};
