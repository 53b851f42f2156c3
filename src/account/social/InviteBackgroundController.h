#pragma once
// The friends window "Common/InviteBackground" with three tabs: Send (friends
// who may still get a gift today), Ask (friends who may still be asked today)
// and Invite (the share-sheet and Messenger invitations and their reward).
// Lists come from the friends model; without a bound Facebook account the
// window always shows the Invite tab. After an invitation share, the next
// return to the app shows the how-to notice once.
#include <map>
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

class InviteAskItem;
class InviteSendItem;
class LocalizeText;

class InviteBackgroundController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/InviteBackground";
  static constexpr const char* kAtlas = "UICommon/UICommon";

  enum class TabType { None = 0, Send = 1, Ask = 2, Invite = 3 };
  // "Send", "Ask" or "Invite" (any case); None for anything else.
  static TabType ParseTab(const std::string& name);

  struct ListButton {
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::GameObject> Text1;
    engine::Ref<engine::GameObject> Text2;
    engine::Ref<engine::Image> ButtonImage;
  };

  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::GameObject> Store;  // "Store", the animated panel
    ListButton SendTab, AskTab, InviteTab;
    engine::Ref<engine::Transform> TransformFriendsContent;
    engine::Ref<engine::Button> Buttonclose, ButtonAll, ButtonSystemInvite, ButtonFacebookInvite, ButtonGoInvite,
        ButtonLogin;
    engine::Ref<LocalizeText> TextAll, InviteItemText, SystemReward, FacebookReward, InviteReward, InviteRewardMsg;
    engine::Ref<engine::GameObject> TransformInvite, TransformNoFriends, TransformNoLogin;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Bindings view;
  std::map<TabType, ListButton> ListButtonDic;
  bool InviteMessagerSuccess = false;
  TabType SelectTabType = TabType::None;
  std::map<std::string, engine::Ref<InviteSendItem>> SendDic;
  std::map<std::string, engine::Ref<InviteAskItem>> AskDic;

  // Sends the pop analytics with `entrance` and opens the window on `tab`.
  static InviteBackgroundController* Open(TabType tab, const std::string& entrance);

  void PrivateAwake() override;
  // The optional argument is the wanted tab (TabType or its number).
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy = false) override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void SelectTab(TabType tab);
  void Refresh();
  void SetButtonListUI();

  void OnGoInviteClick();
  void OnAllClick();
  void OnSystemInviteClick();
  void OnFacebookInviteClick();
  void OnLoginClick();
  void OnCloseClick();

 private:
  void OnRefreshFacebookFriends(BaseEvent& e);
  void OnSentToFriendGift(BaseEvent& e);
  void OnAskedForFriendGift(BaseEvent& e);
  void StopListening();
  void ClearCells();

  bool listening_ = false;
  bool closing_ = false;
  int openings_ = 0;
};

}  // namespace Corvane
