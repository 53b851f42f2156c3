/*
 * Fills the window for one system mail and handles its three buttons. PrivateAwake resolves the
 * layout's widgets and wires the clicks; OnOpenWindow then looks the mail up in MailModel by the
 * id it is given and copies rewards, texts and time left into the widgets. The button handlers
 * look the mail up again by MailId, because a list reply may have replaced the model's entries
 * since. They all end in Close, where closing_ blocks further clicks and openings_ tells a
 * finished tween whether its opening is still the current one.
 */
#include "account/mail/MailController.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "account/mail/MailModel.h"
#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/LinkImageText.h"
#include "sdk/NetworkFileIOManager.h"
#include "ui/NoticeController.h"
#include "ui/UIRoot.h"
#include "ui/WindowTweens.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(MailController);

namespace P = CorvaneKit::Network::API::Protocol;

namespace {

constexpr const char* kContent = "Floor/Image/Mail_content/";
constexpr const char* kAtlas = "UICommon/UICommon";
constexpr int64_t kDayMs = 86'400'000, kHourMs = 3'600'000, kMinuteMs = 60'000;

bool HasNetwork() {
  return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void OfflineNotice() {
  NoticeUIData data;
  data.DescString = UIRoot::LocalizePlainText("&key.UI_store_common_offlineerr_text");
  data.HasCloseButton = false;
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

std::string Localized(const char* key) { return UIRoot::LocalizePlainText(key); }

// Only secure web pages leave the game; any other scheme is refused.
bool IsHttps(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }

}  // namespace

// Pairs each widget field with its path below the window root; FindChildren later resolves the
// pairs against the real tree. The layout numbers reward slots from 1 and the array from 0, so n =
// 1 binds "Floor/Image/Mail_content/Bonus/1/Icon" to slots[0].Icon.
MailController::Bindings::Bindings() {
  const std::string c = kContent;
  Bind("Floor", AnimatorOpenMail);
  Bind(c + "Bonus", TransformBonus);
  Bind(c + "Title", TextTitle);
  Bind(c + "Content/Scroll View/Viewport/Content/Text1", TextMailContent);
  Bind(c + "Button", ButtonOkButton);
  Bind(c + "GoToButton", ButtonGotoButton);
  Bind(c + "CloseButton", CloseButton);
  Bind(c + "RemainingTime", DeleteTimeText);
  Bind(c + "Content/Scroll View/Viewport/Content/Activity", ImageImage);
  for (int n = 1; n <= MaxItemNum; ++n) {
    const std::string slot = c + "Bonus/" + std::to_string(n);
    Bind(slot, slots[n - 1].Item);
    Bind(slot + "/Icon", slots[n - 1].Icon);
    Bind(slot + "/Number", slots[n - 1].Number);
  }
}

bool MailController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// Picks the format by comparing fractional days with 1, so exactly 86,400,000 ms still uses the
// clock form and gives "24:00". 90,000,000 ms takes the day form with 1 day and 1 hour, and
// 5,400,000 ms gives "01:30". Seconds are cut off, so anything below a minute reads "00:00".
std::string MailController::RemainingTimeText(int64_t left) {
  if (left < 0) return {};
  std::string text = Localized("&key.UI_common_expired_time");
  if (static_cast<double>(left) / static_cast<double>(kDayMs) > 1) {
    text += std::to_string(left / kDayMs) + Localized("&key.UI_common_time_d") +
            std::to_string(left % kDayMs / kHourMs) + Localized("&key.UI_common_time_h");
    return text;
  }
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02lld:%02lld", static_cast<long long>(left / kHourMs),
                static_cast<long long>(left % kHourMs / kMinuteMs));
  return text + clock;
}

std::string MailController::QuestionnaireAddress(const std::string& mailId) {
  const MailModel::SystemMail* mail = MailModel::Instance()->Find(mailId);
  if (!mail) return {};
  const auto& links = mail->Mail.locale_links();
  // An empty link for the current language counts as missing, so the mail's general link is used
  // instead.
  if (auto it = links.find(LocalizationManager::Instance().GetCurrentLocale()); it != links.end() && !it->second.empty())
    return it->second;
  return mail->Mail.link();
}

void MailController::PrivateAwake() {
  for (engine::Canvas* canvas : gameObject()->GetComponentsInChildren<engine::Canvas>(true)) canvas->sortingOrder = 3000;
  // The view's references are empty until this call, so the title font and the click handlers have
  // to come after it.
  view.FindChildren(gameObject()->transform(), false);
  if (view.TransformBonus) view.TransformBonus->gameObject()->SetActive(true);
  CommonUtils::AdaptArialFont(view.TextTitle.Get());
  if (view.ButtonOkButton) view.ButtonOkButton->onClick.Add([this] { OnButtonOkButtonClick(); });
  if (view.ButtonGotoButton) view.ButtonGotoButton->onClick.Add([this] { OnButtonGotoButtonClick(); });
  if (view.CloseButton) view.CloseButton->onClick.Add([this] { OnCloseClick(); });
}

void MailController::OnOpenWindow(const Args& objs) {
  // Opened again while its close tween runs: that close no longer applies.
  closing_ = false;
  // Gives this opening its own number, which a close tween started earlier compares with the
  // number it captured.
  ++openings_;
  if (view.AnimatorOpenMail) view.AnimatorOpenMail->Play("OpenMaill", 0.0f);
  if (objs.empty()) return;
  // The pointer form of any_cast yields null on another type instead of throwing. Only a
  // std::string matches; a plain character pointer would end in the warning.
  const std::string* id = std::any_cast<std::string>(&objs[0]);
  if (!id) {
    engine::Debug::LogWarning("the mail window opens with a mail id text");
    return;
  }
  MailId = *id;
  const MailModel::SystemMail* listed = MailModel::Instance()->Find(MailId);
  if (!listed) return;
  // Refers into the model's map, which the next list reply clears, so it is used only within this
  // call and not kept in a member.
  const P::Mail& mail = listed->Mail;
  engine::Debug::Log("Mail rewards count : " + std::to_string(mail.rewards_size()));

  for (int i = 0; i < MaxItemNum; ++i) {
    Bindings::Slot& slot = view.slots[i];
    // With two rewards, slots 0 and 1 are shown and slot 2 is hidden. Rewards past the third have
    // no slot here, yet a claim still goes through the mail's whole reward list.
    const bool shown = mail.rewards_size() > i;
    if (slot.Item) slot.Item->SetActive(shown);
    if (!shown) continue;
    const auto& reward = mail.rewards(i);
    engine::Debug::Log("Mail reward type " + reward.reward_type());
    // This is the row's position in RewardsConfigs, not its Id, which is why it can index the
    // table below.
    const int32_t position = MailModel::ParseRewardId(reward.reward_type());
    if (position < 0) continue;
    if (slot.Number) slot.Number->SetText(Config::RewardsConfig::ParseRewardNumText(position, reward.reward_value()));
    const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
    if (slot.Icon && rows && (*rows)[static_cast<std::size_t>(position)]) {
      slot.Icon->SetSprite(
          CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(kAtlas, (*rows)[static_cast<std::size_t>(position)]->Image()));
      slot.Icon->SetNativeSize();
    }
  }

  // A questionnaire swaps the OK button for the go-to and close buttons, so it can be left without
  // claiming it.
  const bool questionnaire = mail.mail_type() == P::Mail::QUESTIONNAIRE;
  if (view.ButtonOkButton) view.ButtonOkButton->gameObject()->SetActive(!questionnaire);
  if (view.ButtonGotoButton) view.ButtonGotoButton->gameObject()->SetActive(questionnaire);
  if (view.CloseButton) view.CloseButton->gameObject()->SetActive(questionnaire);

  // A mail without expiry (0) lies in the past and shows no time left.
  const int64_t left = static_cast<int64_t>(mail.expire()) - CommonUtils::GetTimeStamp();
  if (view.DeleteTimeText) {
    view.DeleteTimeText->gameObject()->SetActive(left >= 0);
    if (left >= 0) view.DeleteTimeText->SetText(RemainingTimeText(left));
  }

  if (view.TextTitle) view.TextTitle->SetText(MailModel::GetSystemMailTitle(*listed));
  if (view.TextMailContent) view.TextMailContent->SetText(MailModel::GetSystemMailMessage(*listed));
  // Hidden first, so an earlier mail's picture does not show under this text; LoadPicture turns it
  // on once the new one has decoded.
  if (view.ImageImage) view.ImageImage->gameObject()->SetActive(false);
  if (!mail.img_url().empty()) LoadPicture(mail.img_url());
}

void MailController::OnCloseWindow(bool) {}

void MailController::LoadPicture(const std::string& url) {
  engine::Ref<MailController> self(this);
  CorvaneKit::NetworkFileIOManager::Instance()->GetFileBytesWithUrl(
      url, [self](bool success, CorvaneKit::FileBytes data, int32_t) {
        // The download can finish after the window is gone, so self is tested before anything is
        // reached through it.
        if (!self || !success || !data || !self->view.ImageImage) return;
        auto texture = engine::Texture::FromBytes(*data, "mail picture");
        // Bytes that are no picture leave the picture hidden, never a checker in the mail.
        if (!texture || texture->IsPlaceholder()) {
          engine::Debug::LogWarning("the mail's picture does not decode; it stays hidden");
          return;
        }
        self->picture_ = engine::Sprite::FromTexture(texture, "mail picture");
        engine::Image* image = self->view.ImageImage.Get();
        image->gameObject()->SetActive(true);
        image->SetSprite(self->picture_);
        image->SetNativeSize();
      });
}

// Takes the sprite off the image before giving up this window's share of it.
void MailController::ClearImage() {
  if (view.ImageImage) view.ImageImage->SetSprite(nullptr);
  picture_.reset();
}

void MailController::OnButtonOkButtonClick() {
  // A second click during the close tween would otherwise send another claim.
  if (closing_) return;
  if (!HasNetwork()) {
    OfflineNotice();
  } else if (const MailModel::SystemMail* mail = MailModel::Instance()->Find(MailId)) {
    // A mail that is no announcement and carries no reward is only closed and stays listed.
    // Offline nothing is claimed either, but the window still closes after the notice.
    if (mail->Mail.mail_type() == P::Mail::ANNOUNCEMENT || mail->Mail.rewards_size() > 0)
      MailModel::Instance()->ClaimMail(MailId);
  }
  Close();
}

void MailController::OnButtonGotoButtonClick() {
  if (closing_) return;
  if (!HasNetwork()) {
    OfflineNotice();
  } else if (const MailModel::SystemMail* mail = MailModel::Instance()->Find(MailId);
             mail && mail->Mail.mail_type() == P::Mail::QUESTIONNAIRE) {
    const std::string address = QuestionnaireAddress(MailId);
    // The claim depends on the page being opened: a refused or empty address leaves the
    // questionnaire unclaimed and in the list.
    if (IsHttps(address)) {
      CommonUtils::OpenURL(address);
      MailModel::Instance()->ClaimMail(MailId);
    } else if (!address.empty()) {
      engine::Debug::LogWarning("questionnaire address refused (https only): " + address);
    }
  }
  Close();
}

void MailController::OnCloseClick() {
  if (closing_) return;
  Close();
}

void MailController::Close() {
  // Set before the tween starts, so clicks during the animation are ignored until OnOpenWindow
  // resets it.
  closing_ = true;
  engine::Ref<MailController> self(this);
  engine::GameObject* floor = view.AnimatorOpenMail ? view.AnimatorOpenMail->gameObject() : gameObject();
  WindowTweens::Close(floor, [self, opening = openings_] {
    // If the window was opened again meanwhile, the numbers differ, say 1 captured and 2 now, and
    // the old tween must not clear or close the new opening.
    if (!self || self->openings_ != opening) return;
    self->ClearImage();
    self->CloseWindowWithinUIMgr(true, false);
  });
}

}  // namespace Corvane
