#pragma once
// The get-reward window of a level event's reward track: form 0 shows the
// granted items as a row of cells, form 1 an opened chest (its group's
// animation, then its quit button); an event may add forms of its own
// (RefreshOtherForm). One is open at a time. Its close tells the event's main
// window EVENT_CLOSE_REWARD_UI [form, track level, golden side].
//
// TDerived gives m_resNames (the layout of each form, kForms of them) and
// kCellTemplate (the items form's cell); the model offers
// config().Chest(id)->type() and EVENT_CLOSE_REWARD_UI. Main thread only.
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "activity/ui/LevelEventPopups.h"
#include "activity/ui/UIActivityWindow.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Corvane {

namespace leveleventui {
// Adds `fn` to the button at `path` under `root` when it has one.
void WireIfButton(engine::GameObject* root, std::string_view path, std::function<void()> fn);
void ShowObject(engine::GameObject* go, bool on);
void PlayRewardSound(int form);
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

  void PrivateAwake() override {
    engine::GameObject* root = this->gameObject();
    m_confirm = root->Find("ConfirmButton");
    m_chestQuit = root->Find("QuitButton");
    m_content = root->Find("Content");
    leveleventui::ShowObject(m_content.Get(), false);
    engine::Ref<TDerived> self(static_cast<TDerived*>(this));
    leveleventui::WireIfButton(root, "ConfirmButton", [self] {
      if (self && self->type_ == 0) self->PlayThenClose(self->LayoutName() + "_disappear");
    });
    leveleventui::WireIfButton(root, "QuitButton", [self] {
      if (self && self->type_ == 1) self->PlayThenClose(self->chestGroup_ + "_disappear");
    });
  }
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
  engine::Ref<engine::GameObject> m_confirm, m_content, m_chestQuit;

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
    engine::GameObject* content = m_content.Get();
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
    leveleventui::ShowOnlyChestGroup(this->gameObject(), chestGroup_);
    leveleventui::ShowObject(m_chestQuit.Get(), false);
    leveleventui::ShowObject(m_content.Get(), true);
    engine::Ref<TDerived> self(static_cast<TDerived*>(this));
    auto showQuit = [self] {
      if (self) leveleventui::ShowObject(self->m_chestQuit.Get(), true);
    };
    if (!activityui::PlayState(this->animator(), activityui::StateHash(chestGroup_ + "_appear"), showQuit)) {
      Base::activity()->LogError("GetChestReward missing animator or animation <b>[" + chestGroup_ + "_appear]</b>...");
      showQuit();
    }
    leveleventui::FillRewardSlots(m_content.Get(), m_rewards, TDerived::kHideNegativeSlots);
  }
};

}  // namespace Corvane
