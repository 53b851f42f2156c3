#pragma once
// The new-player offer's windows and marks: the lobby notices
// "NewChef/NewChefDoubleNotice" and "NewChef/NewChefRandomNotice", the marks
// on the store's diamond-pack cells (the doubled and original diamonds, or a
// button telling the range of the random extra) and the reminder with a
// badge on the lobby's shop button.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class StorePurchaseItemNewController;

// ---- views ----

// The two notices share their children.
class NewChefNoticeView : public CodeGenView {
 public:
  engine::Ref<engine::Image> root;
  engine::Ref<engine::Transform> Root;  // the tweened panel
  engine::Ref<engine::Button> __CloseButton, CheckButton;
  NewChefNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};
class NewChefDoubleNoticeView : public NewChefNoticeView {
 public:
  static constexpr const char* AssetPath4UIWindow = "NewChef/NewChefDoubleNotice";
  static constexpr const char* AssetPath = "UI/NewChef/NewChefDoubleNotice";
};
class NewChefRandomNoticeView : public NewChefNoticeView {
 public:
  static constexpr const char* AssetPath4UIWindow = "NewChef/NewChefRandomNotice";
  static constexpr const char* AssetPath = "UI/NewChef/NewChefRandomNotice";
};

class NewChefDoubleStorePurchaseItemRootView : public CodeGenView {
 public:
  engine::Ref<engine::Transform> __PriceGroup;
  engine::Ref<engine::Text> __nowGemNumber, __originalGemNumber;
  NewChefDoubleStorePurchaseItemRootView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

class NewChefRandomStorePurchaseItemRootView : public CodeGenView {
 public:
  engine::Ref<engine::Button> Button;
  NewChefRandomStorePurchaseItemRootView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

// ---- notices ----

class NewChefNoticeController : public UIWindow {
 public:
  void PrivateAwake() override;
  // The close tween on "Root", then closed and destroyed, the lobby queue going on.
  void OnCloseButtonClick();
  // The purchase store (placement 33), then closed, the lobby queue stopped.
  void OnCheckButtonClick();

 protected:
  virtual NewChefNoticeView& View() = 0;
  // The store's data1: the highest level won for the double notice, empty for the random one.
  virtual std::string StoreData1() const = 0;
  void ResetUi() {}

 private:
  void CloseAnimated(bool continueQueue);
  bool closing_ = false;
};

class NewChefDoubleNoticeController final : public NewChefNoticeController {
 public:
  static constexpr const char* kPath = "NewChef/NewChefDoubleNotice";
  static bool Open();
  static void Close();
  NewChefDoubleNoticeView view;

 protected:
  NewChefNoticeView& View() override { return view; }
  std::string StoreData1() const override;
};

class NewChefRandomNoticeController final : public NewChefNoticeController {
 public:
  static constexpr const char* kPath = "NewChef/NewChefRandomNotice";
  static bool Open();
  static void Close();
  NewChefRandomNoticeView view;

 protected:
  NewChefNoticeView& View() override { return view; }
  std::string StoreData1() const override { return {}; }
};

// ---- marks and reminder ----

namespace NewChefMarks {
// Shows the mark of the offer's display type for the pack (made on first
// need, then kept) and hides the other; `show` false hides both.
void Show(engine::Transform* reminderRoot, int shopItemId, bool show);
// While the offer is open: the reminder layout of its display type under the
// shop button, with a badge on "storeNewChef".
void TryAddRedPoint(engine::Transform* shopButton);
// While the offer is open and the pack not yet bought with it: the mark of
// the display type under the cell's reminder root, given the cell.
void TryAddItemCellDisplay(StorePurchaseItemNewController* item, int shopItemId);
}  // namespace NewChefMarks

// "UI/NewChef/NewChefDoubleStorePurchaseItemRoot": the pack's doubled and
// original diamonds.
class NewChefDoubleStorePurchaseItemRoot : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/NewChef/NewChefDoubleStorePurchaseItemRoot";
  static NewChefDoubleStorePurchaseItemRoot* Create(engine::Transform* parent);
  void Awake() override;
  // Hides the cell's own price group and shows the pack's numbers.
  void SetData(StorePurchaseItemNewController* item, int shopItemId);
  void Init(int shopItemId);
  void Start() override;

  NewChefDoubleStorePurchaseItemRootView view;

 private:
  void Refresh();
  bool bound_ = false;
  int _shopItemId = -1;
};

// "UI/NewChef/NewChefRandomStorePurchaseItemRoot": its button tells the range
// of the extra diamonds.
class NewChefRandomStorePurchaseItemRoot : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "UI/NewChef/NewChefRandomStorePurchaseItemRoot";
  static constexpr const char* kTipPath = "NewChef/NewChefRandomStorePurchaseItemTips";
  static NewChefRandomStorePurchaseItemRoot* Create(engine::Transform* parent);
  void SetData(StorePurchaseItemNewController* item, int shopItemId);
  void Init(int shopItemId);
  void Awake() override;
  void Start() override;
  void OnClick();

  NewChefRandomStorePurchaseItemRootView view;
  int LowLimit = 0, UpLimit = 0;
};

// Sets the offer's notice opener to these windows (false clears it).
void InstallNewChefWindows(bool on);

}  // namespace Corvane
