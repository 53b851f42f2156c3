#pragma once
// One token bundle in the token store window: icon, price, token amount,
// sale text (its tag stays hidden), the size title of its position, and the
// buy button.
#include <memory>
#include <optional>
#include <string>

#include "activity/config/ActivityTableRecords.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/Component.h"

namespace Corvane {

class ActivityTokenStoreCellView;

class ActivityTokenStoreCellController : public engine::Behaviour {
 public:
  // By cell position; positions above 2 take the last.
  static constexpr const char* kTitles[3] = {"&key.UI_tokentbundle_small_title", "&key.UI_tokentbundle_medium_title",
                                             "&key.UI_tokentbundle_large_title"};
  static const char* TitleOf(int index);

  ActivityTokenStoreCellController();
  ~ActivityTokenStoreCellController() override;

  void Refresh(const ActivityTokenBundleConfig& bundle, int index, const BIIAPExtra& extra);
  // Buys the cell's bundle; nothing before the first Refresh.
  void OnBuyClick();

  const std::optional<ActivityTokenBundleConfig>& Token() const { return m_token; }
  const ActivityTokenStoreCellView& View() const { return *view_; }

 protected:
  void Awake() override;

 private:
  bool Bind();

  std::unique_ptr<ActivityTokenStoreCellView> view_;
  bool bound_ = false;
  std::optional<ActivityTokenBundleConfig> m_token;
  BIIAPExtra _iapPara;
};

}  // namespace Corvane
