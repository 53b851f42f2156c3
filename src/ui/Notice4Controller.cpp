/*
 * Shows a granted item and, on OK, may start an icon flight before it closes and reports back.
 * SetData stores the values and Refresh copies them into the bound widgets, so PrivateAwake must
 * have bound those first. The cake position and the flight itself come from two functions shared
 * by all instances of the notice; without either one the notice still closes and calls back.
 */
#include "ui/Notice4Controller.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

ENGINE_REGISTER_COMPONENT(Notice4Controller);

namespace {

Notice4Controller::CakeIconSource& CakeSource() {
  static Notice4Controller::CakeIconSource source;
  return source;
}

Notice4Controller::FlySprite& Fly() {
  static Notice4Controller::FlySprite fly;
  return fly;
}

}  // namespace

Notice4Controller::Bindings::Bindings() {
  Bind("Notice4/close", CloseButton);
  Bind("Notice4/Button", OKButton);
  Bind("Notice4/Title", TitleText);
  Bind("Notice4/coin", IconImage);
  Bind("Notice4/TextNumber", NumText);
}

bool Notice4Controller::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Notice4Controller::SetCakeIconSource(CakeIconSource source) { CakeSource() = std::move(source); }
void Notice4Controller::SetFlySprite(FlySprite fly) { Fly() = std::move(fly); }

void Notice4Controller::PrivateAwake() {
  view.FindChildren(gameObject()->transform(), true);
  if (view.CloseButton) {
    view.CloseButton->onClick.Add([this] { CloseWindowWithinUIMgr(true, false); });
    // The close button is wired but hidden, which leaves OK as the visible way out.
    view.CloseButton->gameObject()->SetActive(false);
  }
  if (view.OKButton) view.OKButton->onClick.Add([this] { OnOK(); });
}

void Notice4Controller::SetData(std::shared_ptr<engine::Sprite> iconSprite, int itemNum,
                                const std::string& titleString, std::function<void()> okCallback, int itemID) {
  ItemNum = itemNum;
  TitleString = titleString;
  ImageSprite = std::move(iconSprite);
  ItemID = itemID;
  if (okCallback) OKCallback = std::move(okCallback);  // kept when none is given
  Refresh();
}

void Notice4Controller::Refresh() {
  if (view.TitleText) view.TitleText->SetText(TitleString);
  if (view.NumText) view.NumText->SetText("X" + std::to_string(ItemNum));
  if (view.IconImage) {
    // Without a new sprite the image keeps the one it has, and the size is still reset to that
    // sprite's own.
    if (ImageSprite) view.IconImage->SetSprite(ImageSprite);
    view.IconImage->SetNativeSize();
  }
}

void Notice4Controller::OnOK() {
  // Blocks a second click, which would start another flight and run the callback again.
  if (view.OKButton) view.OKButton->interactable = false;
  engine::Transform* cake = nullptr;
  if (CakeSource()) {
    cake = CakeSource()();
  } else {
    engine::WarnSeamUnfilled("Notice4Controller::SetCakeIconSource", "no icon flies to the cake counter");
  }
  // The source is asked before the item id is tested, so its warning can appear for any item,
  // while only the small-food item flies.
  if (ItemID == kSmallFoodItemId && cake && view.IconImage) {
    if (Fly()) {
      Fly()(view.IconImage->sprite(), view.IconImage->gameObject()->transform(), cake, 1.2f, 0.8f);
    } else {
      engine::WarnSeamUnfilled("Notice4Controller::SetFlySprite", "the icon does not fly");
    }
  }
  // Closing first: the callback may open the next window.
  auto callback = OKCallback;
  // The callback was copied to a local first, so it stays callable even if closing destroys this
  // object and its members.
  CloseWindowWithinUIMgr(true, false);
  if (callback) callback();
}
