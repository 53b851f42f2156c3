#pragma once
// The mailbox window "Common/FBMailBox" with two tabs: the system tab lists
// the server's mails (a row opens the mail window), the friend tab the gifts
// Facebook friends sent or asked for (a row accepts or answers one); without
// a bound Facebook account the friend tab offers the binding instead.
// Opened with the tab (MailModel::MailType) as its optional argument.
#include <string>
#include <vector>

#include "account/mail/MailModel.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

// One system mail row ("UI/Common/FBMailBoxItem2"); it sets itself up once when it starts.
class FBMailBoxSystemItemController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Common/FBMailBoxItem2";
  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Button> ButtonButton1;
    engine::Ref<engine::Image> MailIcon, ImageItemIcon;
    engine::Ref<LocalizeText> TextItemNum, ButtonText;
    engine::Ref<engine::GameObject> RedPoint;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  Bindings view;
  std::string MailId;

  void Awake() override;
  void Start() override;
  void OnButtonClick();
};

// One friend gift row ("UI/Common/FBMailBoxItem").
class FBMailBoxFriendItemController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Common/FBMailBoxItem";
  class Bindings : public CodeGenView {
   public:
    engine::Ref<LocalizeText> TextDesc, TextButton, TextNumber;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Button> ButtonButton2;
    engine::Ref<engine::GameObject> TransformGiftIcon, RedPoint;
    engine::Ref<engine::Image> ImageHead;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };
  Bindings view;
  std::string GiftId;

  void Awake() override;
  void Start() override;
  void OnButtonClick();
};

class FBMailBoxController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/FBMailBox";

  class Bindings : public CodeGenView {
   public:
    engine::Ref<engine::Button> ButtonSystemButton, ButtonFriendButton, Buttonclose, ButtonFacebookButton;
    engine::Ref<engine::Image> ImageSystemButton, ImageFriendButton;
    engine::Ref<engine::GameObject> SystemTextTr_1, SystemTextTr_2, FriendTextTr_1, FriendTextTr_2;
    engine::Ref<engine::Transform> VerticalLayoutGroupContent, TransformScrollView, TransformGivePermission,
        TransformNoMessages, TransformGivePermissionBack, Panel;
    engine::Ref<engine::GameObject> SystemReminder, FriendReminder;
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  Bindings view;
  int TabType = 0;  // MailModel::MailType; 0 until the first tab is selected
  std::vector<engine::Ref<FBMailBoxSystemItemController>> SystemMailList;
  std::vector<engine::Ref<FBMailBoxFriendItemController>> FriendMailList;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void OnDestroy() override;

  void SelectTab(MailModel::MailType tab);
  void Refresh();
  void RefreshMessageMark();
  void RemoveSystemMailById(const std::string& mailId);
  void RemoveFriendGiftById(const std::string& giftId);
  void ClearSystemMails();
  void ClearFriendMails();

 private:
  void OnRefreshSystemMail(BaseEvent& e);
  void OnClaimedSystemMailRewardEvent(BaseEvent& e);
  void OnRefreshFriendMail(BaseEvent& e);
  void OnClaimedFriendGiftEvent(BaseEvent& e);
  void OnRepliedFriendGiftEvent(BaseEvent& e);
  void OnFacebookButton();
  void StopListening();
  bool listening_ = false;
  bool closing_ = false;
  int openings_ = 0;
};

}  // namespace Corvane
