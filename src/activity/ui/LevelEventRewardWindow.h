#pragma once
// The get-reward window of a level event's reward track: form 0 shows the
// granted items as a row of cells, form 1 an opened chest (its group's
// animation, then its quit button); an event may add forms of its own
// (RefreshOtherForm). One is open at a time. Its close tells the event's main
// window EVENT_CLOSE_REWARD_UI [form, track level, golden side].
//
// TDerived gives m_resNames (the layout of each form, kForms of them; the
// window binds the view of the form its layout is), kCellTemplate (the items
// form's cell) and, with forms of its own, MakeView(form); the model offers
// config().Chest(id)->type() and EVENT_CLOSE_REWARD_UI. Main thread only.
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "activity/ui/LevelEventPopups.h"
#include "activity/ui/UIActivityWindow.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

namespace leveleventui {
// Adds `fn` to the button at `path` under `root` when it has one.
void WireIfButton(engine::GameObject* root, std::string_view path, std::function<void()> fn);
void ShowObject(engine::GameObject* go, bool on);
void PlayRewardSound(int form);

// The children of a get-reward form: the items form (0) its confirm button
// and the row the cells go in, the chest form (1) its quit button, the reward
// slots' holder and the chest groups (kChestGroups order). An event's own
// forms bind in a derived view.
class GetRewardView : public CodeGenView {
 public:
  explicit GetRewardView(int form);
  int form() const { return form_; }
  engine::Ref<engine::Button> ConfirmButton, QuitButton;
  engine::Ref<engine::GameObject> Content;
  engine::Ref<engine::GameObject> ChestGroups[3];
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }

 private:
  int form_;
};
// The form whose layout (one of `count` names) has its root named `rootName`
// (a copy's "(Clone)" ignored); 0 when none matches.
int FormOfLayout(const std::string& rootName, const char* const* layouts, int count);
}  // namespace leveleventui

template <class TModel, class TConfig, class TDerived>
class LevelEventGetRewardWindow : public UIActivityWindow<TModel, TConfig, TDerived> {
  using Base = UIActivityWindow<TModel, TConfig, TDerived>;

 public:
  // An unknown form opens nothing (logged); an open window closes first, at once.
  static TDerived* Open(int type, int level, bool gold, int rewardID, const std::map<int, int>& rewards,
                        UIWindowType openType = UIWindowType::PopupTip) {
    if (type < 0 || type >= TDerived::kForms) {
      Base::activity()->LogError("Failed to create get reward window with unknow tip type <b>[{0}]</b>", type);
      return nullptr;
    }
    while (TDerived* open = Base::Get()) open->CloseWindowWithinUIMgr(true, false);
    TDerived* window = Base::Open(TDerived::m_resNames[type], openType);
    if (window) window->SetTypeRewards(type, level, gold, rewardID, rewards);
    return window;
  }

  // The form's view, chosen by the layout the window was made from; a child
  // the layout lacks is logged and the window goes on with the rest.
  void PrivateAwake() override {
    const int form = leveleventui::FormOfLayout(this->gameObject()->Name(), TDerived::m_resNames, TDerived::kForms);
    m_view = static_cast<TDerived*>(this)->MakeView(form);
    m_view->FindChildren(this->transform(), true);
    leveleventui::ShowObject(m_view->Content.Get(), false);
    engine::Ref<TDerived> self(static_cast<TDerived*>(this));
    if (engine::Button* confirm = m_view->ConfirmButton.Get())
      confirm->onClick.Add([self] {
        if (self && self->type_ == 0) self->PlayThenClose(self->LayoutName() + "_disappear");
      });
    if (engine::Button* quit = m_view->QuitButton.Get())
      quit->onClick.Add([self] {
        if (self && self->type_ == 1) self->PlayThenClose(self->chestGroup_ + "_disappear");
      });
  }
  const leveleventui::GetRewardView& view() const { return *m_view; }
  // No base opening: the refresh plays the form's appear state.
  void OnOpenWindow(const UIWindow::Args& args) override { (void)args; }
  void OnCloseWindow(bool destroy) override {
    Base::Dispatch(TModel::EVENT_CLOSE_REWARD_UI, {type_, level_, gold_});
    Base::OnCloseWindow(destroy);
  }
  std::string canvasNode() const override { return type_ == 0 ? "ConfirmButton" : "QuitButton"; }

  void SetTypeRewards(int type, int level, bool gold, int rewardID, const std::map<int, int>& rewards) {
    type_ = type;
    level_ = level;
    gold_ = gold;
    rewardID_ = rewardID;
    m_rewards = rewards;
    Refresh();
  }

  int type() const { return type_; }
  int level() const { return level_; }
  bool gold() const { return gold_; }
  int rewardID() const { return rewardID_; }
  // The chest group shown (empty in the other forms).
  const std::string& ChestGroup() const { return chestGroup_; }

 protected:
  // Forms past the chest form.
  virtual void RefreshOtherForm() {}
  std::string LayoutName() const { return TDerived::m_resNames[type_ >= 0 && type_ < TDerived::kForms ? type_ : 0]; }
  // Input off, the state, then the window closes (at once without the state).
  void PlayThenClose(const std::string& state) {
    this->inputState(false);
    engine::Ref<TDerived> self(static_cast<TDerived*>(this));
    auto close = [self] {
      if (self && self->gameObject()) self->CloseWindowWithinUIMgr(true, false);
    };
    if (!activityui::PlayState(this->animator(), activityui::StateHash(state), close)) close();
  }

  int type_ = 0;
  int level_ = 0;
  bool gold_ = false;
  int rewardID_ = 0;
  std::map<int, int> m_rewards;
  std::string chestGroup_;
  std::unique_ptr<leveleventui::GetRewardView> m_view;

  // The view of a form; an event with forms of its own gives its derived view.
  static std::unique_ptr<leveleventui::GetRewardView> MakeView(int form) {
    return std::make_unique<leveleventui::GetRewardView>(form);
  }

 private:
  void Refresh() {
    activityui::PlayState(this->animator(), activityui::StateHash(LayoutName() + "_appear"), {});
    chestGroup_.clear();
    if (type_ == 0) RefreshNormal();
    else if (type_ == 1) RefreshChest();
    else RefreshOtherForm();
    leveleventui::PlayRewardSound(type_);
  }
  void RefreshNormal() {
    engine::GameObject* content = m_view ? m_view->Content.Get() : nullptr;
    if (!content) return;
    leveleventui::ClearChildren(content);
    if (m_rewards.empty()) return;
    auto layout = Base::LoadUIResource(TDerived::kCellTemplate);
    if (!layout) {
      Base::activity()->LogError(std::string("GetNormalReward missing ") + TDerived::kCellTemplate + " asset.");
      return;
    }
    leveleventui::ShowObject(content, true);
    leveleventui::FillRewardCells(content, *layout, m_rewards);
  }
  void RefreshChest() {
    auto chest = Base::activity()->config().Chest(std::abs(rewardID_));
    chestGroup_ = leveleventui::ChestGroup(chest ? chest->type() : -1);
    engine::GameObject* content = m_view ? m_view->Content.Get() : nullptr;
    if (m_view)
      for (int i = 0; i < 3; ++i)
        leveleventui::ShowObject(m_view->ChestGroups[i].Get(), chestGroup_ == leveleventui::kChestGroups[i]);
    ShowQuit(false);
    leveleventui::ShowObject(content, true);
    engine::Ref<TDerived> self(static_cast<TDerived*>(this));
    auto showQuit = [self] {
      if (self) self->ShowQuit(true);
    };
    if (!activityui::PlayState(this->animator(), activityui::StateHash(chestGroup_ + "_appear"), showQuit)) {
      Base::activity()->LogError("GetChestReward missing animator or animation <b>[" + chestGroup_ + "_appear]</b>...");
      showQuit();
    }
    leveleventui::FillRewardSlots(content, m_rewards, TDerived::kHideNegativeSlots);
  }
  void ShowQuit(bool on) {
    engine::Button* quit = m_view ? m_view->QuitButton.Get() : nullptr;
    leveleventui::ShowObject(quit ? quit->gameObject() : nullptr, on);
  }
};

}  // namespace Corvane
