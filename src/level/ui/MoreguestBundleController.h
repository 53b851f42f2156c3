#pragma once
// The bundle inside the more-guests offer: a component on the offer's bundle
// group. When it first runs (after SetData) it writes the price and the name,
// fills one reward cell ("PropsGroup/PropCell1".."3", each with "Icon" and
// "QuantityText") per configured reward, hides the cells it has no reward
// for, and starts the store purchase when the price button is tapped (the
// offline notice without a network).
#include <memory>

#include "economy/LevelEnums.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Corvane {

class MoreguestController;
class MoreguestView;
class MoreguestBundleConfig;

class MoreguestBundleController : public engine::Behaviour {
 public:
  static constexpr int kCellCount = 3;

  // Binds the offer and its boost; the row is the model's for the boost.
  void SetData(MoreguestController* offer, BoostTypeEnum boostType);
  // Writes price, name and cells; runs once when the component starts.
  void Refresh();
  void OnButtonClick();

  engine::Ref<Corvane::MoreguestController> MoreguestController;
  BoostTypeEnum BoostType = BoostTypeEnum::E_None;
  MoreguestView* _view = nullptr;  // the offer's view; lives with the offer
  std::shared_ptr<MoreguestBundleConfig> Config;

 protected:
  void Start() override;

 private:
  bool listening_ = false;
};

}  // namespace Corvane
