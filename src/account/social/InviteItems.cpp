/*
 * Implements the two friend cells, which differ only in the model list they read and the request
 * they send. The window creates a cell and gives it a FacebookId; Awake binds the children and the
 * click, Start fills in name and picture, and a click passes that id to FBModel.
 */
#include "account/social/InviteItems.h"

#include <vector>

#include "account/social/FBModel.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "config/CommonUtilsTime.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(InviteSendItem);
ENGINE_REGISTER_COMPONENT(InviteAskItem);

using BiEventRM9 = RMBI::BiEventRM9;

namespace {

// Shows the friend when `friends` still lists them.
void Fill(const FBModel::FriendMap& friends, const std::string& id, engine::Text* name, engine::Image* head) {
  auto found = friends.find(id);
  // The list can change between the cell's creation and its Start, so a missing friend is expected
  // and leaves the layout's own content.
  if (found == friends.end()) return;
  if (name) name->SetText(found->second.Info.Name);
  if (head) FBModel::Instance()->AddHead(head->transform(), found->second.Info.AvatarUrl);
}

}  // namespace

InviteItemBindings::InviteItemBindings() {
  Bind("Image", ImageHead);
  Bind("Desc", TextName);
  Bind("Button", Button);
}

bool InviteItemBindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void InviteSendItem::Awake() {
  view.FindChildren(transform(), false);
  // Copied after FindChildren, which is what fills the view; the copies would otherwise be empty.
  ImageHead = view.ImageHead;
  TextName = view.TextName;
  ButtonButton = view.Button;
  CommonUtils::AdaptArialFont(TextName.Get());
  if (ButtonButton) ButtonButton->onClick.Add([this] { OnButtonClick(); });
}

void InviteSendItem::Start() {
  // The window sets FacebookId only after AddComponent has returned, so the lookup belongs here
  // and not in Awake.
  Fill(FBModel::Instance()->FBFriendsSendingTo(), FacebookId, TextName.Get(), ImageHead.Get());
}

void InviteSendItem::OnButtonClick() {
  AudioManager::PlaySound("sfx_button_s");
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOCIAL_SEND);
  // Nothing after this call touches the cell, which the window destroys once SENTTO_FRIEND_GIFT
  // names this id.
  FBModel::Instance()->SendGifts({FacebookId});
}

void InviteAskItem::Awake() {
  view.FindChildren(transform(), false);
  ImageHead = view.ImageHead;
  TextName = view.TextName;
  ButtonButton1 = view.Button;
  CommonUtils::AdaptArialFont(TextName.Get());
  if (ButtonButton1) ButtonButton1->onClick.Add([this] { OnButtonClick(); });
}

void InviteAskItem::Start() {
  Fill(FBModel::Instance()->FBFriendsAskingFor(), FacebookId, TextName.Get(), ImageHead.Get());
}

void InviteAskItem::OnButtonClick() {
  AudioManager::PlaySound("sfx_button_s");
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SOCIAL_ASK);
  // The single id goes out as a list of one; ASKEDFOR_FRIEND_GIFT later removes the cell.
  FBModel::Instance()->AskGifts({FacebookId});
}

}  // namespace Corvane
