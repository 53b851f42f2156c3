#pragma once
// The item-granted notice "Common/Notice4": an icon, a title and a count.
// OK flies the small-food boost's icon to the cake counter, closes, then runs
// the OK callback. Opened as PopupTip with no arguments, then SetData.
#include "config/LocalizedText.h"
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

class Notice4Controller : public Corvane::UIWindow {
 public:
  static constexpr const char* kPath = "Common/Notice4";
  static constexpr int kSmallFoodItemId = 6;

  class Bindings : public Corvane::CodeGenView {
   public:
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> OKButton;
    engine::Ref<Corvane::LocalizeText> TitleText;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<Corvane::LocalizeText> NumText;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  Bindings view;

  std::shared_ptr<engine::Sprite> ImageSprite;
  std::function<void()> OKCallback;
  int ItemNum = 0;
  std::string TitleString;
  int ItemID = 0;

  // Where the cake counter is (the lobby's main window, else the Xmas event's
  // main window): nothing until connected (one warning), and nothing flies.
  using CakeIconSource = std::function<engine::Transform*()>;
  static void SetCakeIconSource(CakeIconSource source);
  // The flight of a sprite between two world points (seconds, scale).
  using FlySprite = std::function<void(std::shared_ptr<engine::Sprite>, engine::Transform* from,
                                       engine::Transform* to, float seconds, float scale)>;
  static void SetFlySprite(FlySprite fly);

  void SetData(std::shared_ptr<engine::Sprite> iconSprite, int itemNum, const std::string& titleString,
               std::function<void()> okCallback = nullptr, int itemID = 0);

  void PrivateAwake() override;

 private:
  void Refresh();
  void OnOK();
};
