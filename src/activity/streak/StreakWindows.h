#pragma once
// The streak events' windows: the notices that pop once per run in the lobby
// and the windows they lead to. Layouts under "UI/<event folder>/".
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/UIWindow.h"

namespace engine {
class GameObject;
}

namespace Corvane {

// What every streak and combo-master window does with its layout's children.
class StreakWindow : public UIWindow {
 public:
  void PrivateAwake() override {}

 protected:
  engine::GameObject* Child(std::string_view path) const;
  void OnClick(std::string_view path, std::function<void()> fn);
  void SetText(std::string_view path, const std::string& text);
  void SetLocalized(std::string_view path, const std::string& key);
  void Show(std::string_view path, bool shown);
  void SetSprite(std::string_view path, const std::string& atlas, const std::string& sprite);
  void SetBar(std::string_view path, float value);
  void Close(bool worldCheckContinue = false) { CloseWindowWithinUIMgr(true, worldCheckContinue); }
};

// "<folder>/WinStreakNotice" and "<folder>/MysteryBoxNotice": a close
// continues the lobby pop-up queue (and runs `next`, win streak only).
class StreakNoticeController : public StreakWindow {
 public:
  void OnOpenWindow(const Args& objs) override;
  void PrivateAwake() override;
  void SetNext(std::function<void()> next) { next_ = std::move(next); }

 private:
  std::function<void()> next_;
  bool mysteryBox_ = false;
};

namespace StreakWindows {
bool OpenWinStreakNotice(std::function<void()> next);
bool OpenMysteryBoxNotice(std::function<void()> next);
}  // namespace StreakWindows

}  // namespace Corvane
