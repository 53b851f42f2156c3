/*
 * Shows the new-chef offer in the game: a notice window, a reminder under the shop button and a
 * mark on store cells. NewChefModel's display type chooses between a Double variant, which shows
 * the doubled gem amount beside the original, and a Random one, whose button opens a tip with the
 * lower and upper limit. InstallNewChefWindows gives the model the callbacks for the notice and
 * the reminder, while the NewChefMarks functions serve the store cells. Layouts are built first
 * and their components attached or bound afterwards.
 */
#include "activity/storesale/NewChefWindows.h"

#include <string>
#include <utility>

#include "activity/offers/NewChefModel.h"
#include "activity/storesale/StoreSaleNoticeWindows.h"
#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/PlayerProgress.h"
#include "economy/store/cells/StoreCellText.h"
#include "economy/store/cells/StorePurchaseItemNewController.h"
#include "ui/views/StorePurchaseItemNewView.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/RedPointController.h"

// The second argument is the name a component is registered under, here without the namespace; as
// the tip's entry below shows, it need not match the class.
ENGINE_REGISTER_COMPONENT_AS(Corvane::NewChefDoubleNoticeController, NewChefDoubleNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::NewChefRandomNoticeController, NewChefRandomNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::NewChefDoubleStorePurchaseItemRoot, NewChefDoubleStorePurchaseItemRoot);
ENGINE_REGISTER_COMPONENT_AS(Corvane::NewChefRandomStorePurchaseItemRoot, NewChefRandomStorePurchaseItemRoot);
// The random mark's tip is the text tip in its own layout.
ENGINE_REGISTER_COMPONENT_AS(Corvane::TipBoxController, NewChefRandomStorePurchaseItemTipsController);

namespace Corvane {
namespace {

// This and OnTap do nothing on null, so a layout that lacks a bound child loses that one text or
// button and the rest still works.
void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void OnTap(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(std::move(action));
}

template <class W>
bool OpenNotice() {
  return UIManager::Instance()->OpenWindow<W>(W::kPath, UIWindowType::PopupTip) != nullptr;
}

template <class W>
void CloseNotice() {
  // Asks first, so closing a notice that is not open has no effect.
  if (UIManager::Instance()->IsWindowOpen(W::kPath)) UIManager::Instance()->CloseWindow(W::kPath, true, false);
}

}  // namespace

// ---- views ----

NewChefNoticeView::NewChefNoticeView() {
  Bind("", root);
  // The child that CloseAnimated tweens. The bound members are usable only after PrivateAwake has
  // called FindChildren.
  Bind("Root", Root);
  Bind("Root/TopGroup/__CloseButton", __CloseButton);
  Bind("Root/BottomGroup/CheckButton", CheckButton);
}

NewChefDoubleStorePurchaseItemRootView::NewChefDoubleStorePurchaseItemRootView() {
  Bind("__PriceGroup", __PriceGroup);
  Bind("__PriceGroup/__nowGemNumber", __nowGemNumber);
  Bind("__PriceGroup/__originalGemNumber", __originalGemNumber);
}

NewChefRandomStorePurchaseItemRootView::NewChefRandomStorePurchaseItemRootView() { Bind("Root/Button", Button); }

// ---- notices ----

bool NewChefDoubleNoticeController::Open() { return OpenNotice<NewChefDoubleNoticeController>(); }
bool NewChefRandomNoticeController::Open() { return OpenNotice<NewChefRandomNoticeController>(); }
void NewChefDoubleNoticeController::Close() { CloseNotice<NewChefDoubleNoticeController>(); }
void NewChefRandomNoticeController::Close() { CloseNotice<NewChefRandomNoticeController>(); }

// The highest level as text, which OnCheckButtonClick hands to the store.
std::string NewChefDoubleNoticeController::StoreData1() const { return std::to_string(Economy::MaxLevel()); }

void NewChefNoticeController::PrivateAwake() {
  NewChefNoticeView& v = View();
  // The children have to be found before the taps are attached, because OnTap silently skips a
  // null button.
  v.FindChildren(transform(), true);
  // The handlers hold a Ref and test it, as a tap may arrive when the window is already gone.
  engine::Ref<NewChefNoticeController> self(this);
  OnTap(v.__CloseButton.Get(), [self] {
    if (self) self->OnCloseButtonClick();
  });
  OnTap(v.CheckButton.Get(), [self] {
    if (self) self->OnCheckButtonClick();
  });
  AudioManager::PlaySound("sfx_sale_popup");
  ResetUi();
}

void NewChefNoticeController::CloseAnimated(bool continueQueue) {
  // The flag is not reset here, so a second tap during the tween neither restarts it nor closes
  // the window twice.
  if (closing_) return;
  closing_ = true;
  engine::Ref<NewChefNoticeController> self(this);
  // Runs when the tween ends, by which time the window may have been destroyed by other means;
  // hence the Ref.
  auto close = [self, continueQueue] {
    if (self) self->CloseWindowWithinUIMgr(true, continueQueue);
  };
  // Without a Root there is nothing to tween and the window closes at once.
  if (engine::Transform* root = View().Root.Get()) CommonUtils::TweenClose(root, std::move(close));
  else close();
}

void NewChefNoticeController::OnCloseButtonClick() { CloseAnimated(true); }

void NewChefNoticeController::OnCheckButtonClick() {
  // Tested here as well, because CloseAnimated's own test would come only after the store had been
  // opened again.
  if (closing_) return;
  OpenStoreSaleStore(33, StoreData1());
  // Passes false for continueQueue, unlike the close button, as the player is on the way to the
  // store.
  CloseAnimated(false);
}

// The reminder of the display type under the shop button, with its badge.
static void AddReminder(engine::Transform* shopButton) {
  // Each type other than Double gets the random layout.
  const char* path = NewChefModel::Instance().GetUiType() == NewChefModel::UiType::Double
                         ? "UI/NewChef/NewChefDoubleReminder"
                         : "UI/NewChef/NewChefRandomReminder";
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, shopButton->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string("[new chef] cannot build ") + path);
    return;
  }
  UIRoot::LocalizePlainTexts(go);
  // Puts the new object at the button's origin in its normal size, whatever the layout had stored.
  go->transform()->SetLocalPosition({0, 0, 0});
  go->transform()->SetLocalScale({1, 1, 1});
  go->AddComponent<RedPointController>()->SetData("storeNewChef");
}

void InstallNewChefWindows(bool on) {
  // Clearing both callbacks detaches the model from these windows.
  if (!on) {
    NewChefModel::SetNoticeOpener(nullptr);
    NewChefModel::SetReminderAdder(nullptr);
    return;
  }
  NewChefModel::SetReminderAdder(&AddReminder);
  // The model learns from the result whether the window really opened.
  NewChefModel::SetNoticeOpener([](NewChefModel::UiType type) {
    return type == NewChefModel::UiType::Double ? NewChefDoubleNoticeController::Open()
                                                : NewChefRandomNoticeController::Open();
  });
}

// ---- new-player marks and reminder ----

namespace {

// Makes the rect fill its parent: the anchors span it and sizeDelta adds nothing, so under a 200
// by 80 parent it measures 200 by 80. An object without a RectTransform is left alone.
void Stretch(engine::Component* c) {
  auto* rect = dynamic_cast<engine::RectTransform*>(c->transform());
  if (!rect) return;
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->anchoredPosition = {0, 0};
  rect->sizeDelta = {0, 0};
}

// A mark the cell is about to destroy (its refresh clears the root) is not reused.
template <class T>
T* FindMark(engine::Transform* root) {
  // Looks at direct children only, hidden ones included, so a mark that Show switched off is found
  // again and not built twice.
  for (int i = 0; i < root->ChildCount(); ++i) {
    engine::GameObject* child = root->GetChild(i)->gameObject();
    if (child->IsDestroyed() || child->IsDestroyPending()) continue;
    if (auto* mark = child->GetComponent<T>()) return mark;
  }
  return nullptr;
}

// Returns null for a missing parent or a layout that cannot be built; callers have to test the
// result.
template <class T>
T* CreateMark(engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(T::kPath, parent->gameObject());
  if (!go) {
    engine::Debug::LogError(std::string("[new chef] cannot build ") + T::kPath);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<T>();
}

}  // namespace

namespace NewChefMarks {

void Show(engine::Transform* reminderRoot, int shopItemId, bool show) {
  if (!reminderRoot) return;
  auto* doubleMark = FindMark<NewChefDoubleStorePurchaseItemRoot>(reminderRoot);
  auto* randomMark = FindMark<NewChefRandomStorePurchaseItemRoot>(reminderRoot);
  const auto type = NewChefModel::Instance().GetUiType();
  if (show && type == NewChefModel::UiType::Double) {
    // Built on first need and then kept; later calls only switch it on and off.
    if (!doubleMark) doubleMark = NewChefDoubleStorePurchaseItemRoot::Create(reminderRoot);
    if (doubleMark) {
      doubleMark->gameObject()->SetActive(true);
      // Init runs at each showing, because the same root may now stand for another shop item.
      doubleMark->Init(shopItemId);
    }
    // Hides the other variant, so that a changed display type does not leave two marks on one
    // cell.
    if (randomMark) randomMark->gameObject()->SetActive(false);
    return;
  }
  if (show && type == NewChefModel::UiType::Random) {
    if (!randomMark) randomMark = NewChefRandomStorePurchaseItemRoot::Create(reminderRoot);
    if (randomMark) {
      randomMark->gameObject()->SetActive(true);
      randomMark->Init(shopItemId);
    }
    if (doubleMark) doubleMark->gameObject()->SetActive(false);
    return;
  }
  // Reached when nothing is to be shown or the type is neither of the two; the marks are hidden
  // but stay for reuse.
  if (doubleMark) doubleMark->gameObject()->SetActive(false);
  if (randomMark) randomMark->gameObject()->SetActive(false);
}

void TryAddRedPoint(engine::Transform* shopButton) { NewChefModel::Instance().TryAddRedPoint(shopButton); }

void TryAddItemCellDisplay(StorePurchaseItemNewController* item, int shopItemId) {
  auto& chef = NewChefModel::Instance();
  // An item already bought gets no mark, nor does any item while the offer cannot open.
  if (!item || !chef.CheckIfCanOpen() || chef.GetBuyState(shopItemId)) return;
  engine::Transform* root = item->View().__ReminderRoot.Get();
  if (!root) return;
  if (chef.GetUiType() == NewChefModel::UiType::Random) {
    // Unlike Show, this creates a mark without looking for an existing one, so it expects a root
    // that holds none.
    if (auto* mark = NewChefRandomStorePurchaseItemRoot::Create(root)) mark->SetData(item, shopItemId);
  } else if (auto* mark = NewChefDoubleStorePurchaseItemRoot::Create(root)) {
    mark->SetData(item, shopItemId);
  }
}

}  // namespace NewChefMarks

NewChefDoubleStorePurchaseItemRoot* NewChefDoubleStorePurchaseItemRoot::Create(engine::Transform* parent) {
  return CreateMark<NewChefDoubleStorePurchaseItemRoot>(parent);
}

void NewChefDoubleStorePurchaseItemRoot::Awake() {
  view.FindChildren(transform(), false);
  bound_ = true;
}

void NewChefDoubleStorePurchaseItemRoot::SetData(StorePurchaseItemNewController* item, int shopItemId) {
  // The mark brings its own price group, so the cell's is hidden to avoid showing two.
  if (item && item->View().__PriceGroup) item->View().__PriceGroup->SetActive(false);
  Init(shopItemId);
}

void NewChefDoubleStorePurchaseItemRoot::Init(int shopItemId) {
  _shopItemId = shopItemId;
  Refresh();
}

void NewChefDoubleStorePurchaseItemRoot::Start() { Stretch(this); }

void NewChefDoubleStorePurchaseItemRoot::Refresh() {
  // Init can be called before Awake has run, so the view is bound here if needed; `bound_` keeps
  // it from being done twice.
  if (!bound_) {
    view.FindChildren(transform(), false);
    bound_ = true;
  }
  auto row = GameConfigManager::Instance()->GetShopConfig(_shopItemId);
  // An unknown shop item leaves the texts as they were.
  if (!row) return;
  // Widened to 64 bits before doubling, so a large amount cannot overflow. An amount of 500 shows
  // 1000 here and 500 as the original.
  SetText(view.__nowGemNumber.Get(), StoreCellText::N0(int64_t{row->Amount()} * 2));
  SetText(view.__originalGemNumber.Get(), StoreCellText::N0(row->Amount()));
}

NewChefRandomStorePurchaseItemRoot* NewChefRandomStorePurchaseItemRoot::Create(engine::Transform* parent) {
  return CreateMark<NewChefRandomStorePurchaseItemRoot>(parent);
}

void NewChefRandomStorePurchaseItemRoot::Awake() {
  view.FindChildren(transform(), false);
  engine::Ref<NewChefRandomStorePurchaseItemRoot> self(this);
  OnTap(view.Button.Get(), [self] {
    if (self) self->OnClick();
  });
}

void NewChefRandomStorePurchaseItemRoot::Start() { Stretch(this); }

// The cell is ignored: this mark has no prices of its own, so the cell's price group stays
// visible.
void NewChefRandomStorePurchaseItemRoot::SetData(StorePurchaseItemNewController*, int shopItemId) { Init(shopItemId); }

void NewChefRandomStorePurchaseItemRoot::Init(int shopItemId) {
  auto cfg = NewChefModel::Instance().GetConfig(shopItemId);
  // Without a config row both limits become 0, so values from an earlier item do not remain.
  LowLimit = cfg ? cfg->LowLimit() : 0;
  UpLimit = cfg ? cfg->UpLimit() : 0;
}

void NewChefRandomStorePurchaseItemRoot::OnClick() {
  auto* tip = UIManager::Instance()->OpenWindow<TipBoxController>(kTipPath, UIWindowType::PopupTip);
  if (!tip) return;
  // The limits are read at the tap, so the tip shows those of the latest Init. The mark's own
  // transform goes along with the text.
  tip->ShowTipMsg(LocalizationManager::Instance().Format("&key.UI_newchef_shop_adddiamond_text",
                                                         std::to_string(LowLimit), std::to_string(UpLimit)),
                  transform());
}

}  // namespace Corvane
