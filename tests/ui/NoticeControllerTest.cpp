// The confirm notice and the two small tips.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "engine/BuildPaths.h"
#include "support/engine/WorldTest.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/MapConfig.h"
#include "config/WorldConfig.h"
#include "ui/CommonTextNoticeController.h"
#include "ui/CommonTipsController.h"
#include "ui/Notice3Controller.h"
#include "ui/Notice4Controller.h"
#include "engine/render/Sprite.h"
#include "engine/Math.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WindowTweens.h"

namespace notice_controller_test {

using Corvane::UIManager;
using Corvane::UIRoot;
using Corvane::UIWindow;

// Opens the notice and tip windows through UIManager or their own Open calls, presses their
// buttons, and checks texts, callbacks and the moment each window closes. The fixture loads the
// built-in layouts at a fixed portrait resolution and replaces the UI's text localizer with one
// that puts keys in brackets. Several hooks and flags are static and outlive a single window, so
// the fixture resets the hooks after each test. Closing and destroying are separate: a window
// stops being open first, and its object goes with a later Step.
class NoticeControllerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
    // The brackets show in an assertion whether a text went through the localizer: a key appears
    // as [key], a literal text stays bare.
    UIRoot::SetTextLocalizer([](const std::string& key) { return "[" + key + "]"; });
  }
  void TearDown() override {
    UIRoot::SetTextLocalizer(nullptr);
    // Tests install lambdas that capture their local variables by reference. These static hooks
    // would outlast those variables if they were not cleared here.
    Corvane::WindowTweens::Set(nullptr, nullptr);
    Notice4Controller::SetCakeIconSource(nullptr);
    Notice4Controller::SetFlySprite(nullptr);
    WorldTest::TearDown();
  }
  static bool NoticeOpen() { return UIManager::Instance()->IsWindowOpen(NoticeController::kPath); }
  static std::string Localized(const std::string& key) {
    // Looks the key up in the localization manager, not in the bracket localizer of SetUp. The
    // tips that carry a term show their text this way.
    return Corvane::LocalizationManager::Instance().GetLocalizedString(key);
  }
};

TEST_F(NoticeControllerTest, EveryTextTheWindowsSetIsALocalizedTextComponentOfItsLayout) {
  // Bound from the layouts, so the language's font and material follow each text.
  auto* notice = NoticeController::OpenCommonConfirmWindow({});
  ASSERT_NE(notice, nullptr);
  auto* notice3 = UIManager::Instance()->OpenWindow<Notice3Controller>("Common/Notice3", Corvane::UIWindowType::PopupTip);
  ASSERT_NE(notice3, nullptr);
  auto* notice4 = UIManager::Instance()->OpenWindow<Notice4Controller>("Common/Notice4", Corvane::UIWindowType::PopupTip);
  ASSERT_NE(notice4, nullptr);
  auto* toast = CommonTextNoticeController::Open("hello");
  ASSERT_NE(toast, nullptr);
  engine::GameObject* anchor = engine::GameObject::Create("Anchor", nullptr, false);
  auto* content = CommonContentTipController::Open(anchor->transform());
  ASSERT_NE(content, nullptr);
  auto* unlock = CommonUnlockTipsController::Open("&key.T", "&key.D", 5, nullptr);
  ASSERT_NE(unlock, nullptr);
  // Each field is paired with a name, so a failure in the loop tells which text is missing its
  // component.
  const std::pair<const char*, Corvane::LocalizeText*> fields[] = {
      {"notice desc", notice->view.DescText.Get()},
      {"notice ok", notice->view.OKButtonText.Get()},
      {"notice cancel", notice->view.CancelButtonText.Get()},
      {"notice3 level", notice3->view.LevelText.Get()},
      {"notice4 title", notice4->view.TitleText.Get()},
      {"notice4 count", notice4->view.NumText.Get()},
      {"toast", toast->_text.Get()},
      {"content tip", content->_view.TextTextMesh.Get()},
      {"unlock title", unlock->_view.TitleTextTextMesh.Get()},
      {"unlock describe", unlock->_view.DescribeTextTextMesh.Get()},
      {"unlock price", unlock->_view.PriceTextTextMesh.Get()},
  };
  for (const auto& [what, field] : fields) {
    // Stops at a null field, because the next line calls through it.
    ASSERT_NE(field, nullptr) << what;
    EXPECT_NE(field->UiText(), nullptr) << what;
  }
  EXPECT_EQ(toast->_text->text(), "hello");
}

TEST_F(NoticeControllerTest, DefaultLabelsAndButtonsFollowTheRecord) {
  NoticeUIData data;
  data.DescString = "Quit the level?";
  data.HasCancelButton = true;
  auto* notice = NoticeController::OpenCommonConfirmWindow(data);
  ASSERT_NE(notice, nullptr);
  // The record names no button labels, so the default keys are used and localized. The description
  // is literal and shows without brackets.
  EXPECT_EQ(notice->view.OKButtonText->text(), "[&key.UI_button_ok]");
  EXPECT_EQ(notice->view.CancelButtonText->text(), "[&key.UI_button_no]");
  EXPECT_EQ(notice->view.DescText->text(), "Quit the level?");
  EXPECT_TRUE(notice->view.CancelButton->gameObject()->ActiveSelf());
  // The close button is on unless a record turns it off, while the cancel button has to be asked
  // for.
  EXPECT_TRUE(notice->view.CloseButton->gameObject()->ActiveSelf());

  NoticeUIData plain;
  plain.OKButtonText = "Go";
  plain.HasCloseButton = false;
  plain.IsHighSortingOrder = true;
  // New data on the open window replaces the old state. This record does not ask for a cancel
  // button, so the one shown before disappears.
  notice->SetData(plain);
  EXPECT_EQ(notice->view.OKButtonText->text(), "Go");
  EXPECT_FALSE(notice->view.CancelButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(notice->view.CloseButton->gameObject()->ActiveSelf());
  // The high sorting order is written to the canvas on the window's own object.
  EXPECT_EQ(notice->gameObject()->GetComponent<engine::Canvas>()->sortingOrder, 9999);
}

TEST_F(NoticeControllerTest, EachButtonRunsItsCallbackOnceThenTheWindowGoes) {
  // The expected callback counts for each button. Close runs neither callback, it just ends the
  // window.
  struct Case {
    const char* button;
    int ok, cancel;
  } cases[] = {{"ok", 1, 0}, {"cancel", 0, 1}, {"close", 0, 0}};
  for (const Case& c : cases) {
    int ok = 0, cancel = 0;
    NoticeUIData data;
    data.HasCancelButton = true;
    data.OKCallback = [&] { ++ok; };
    data.CancelCallback = [&] { ++cancel; };
    auto* notice = NoticeController::OpenCommonConfirmWindow(data);
    engine::Button* button = std::string(c.button) == "ok"       ? notice->view.OKButton.Get()
                             : std::string(c.button) == "cancel" ? notice->view.CancelButton.Get()
                                                                 : notice->view.CloseButton.Get();
    button->onClick.Invoke();
    button->onClick.Invoke();  // a second tap in the same frame answers nothing
    EXPECT_EQ(ok, c.ok) << c.button;
    EXPECT_EQ(cancel, c.cancel) << c.button;
    EXPECT_FALSE(NoticeOpen()) << c.button << ": NoTweenClose false, no tween connected: closes at once";
    EXPECT_EQ(UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath), nullptr);
    // Lets the closed window's object go before the next round opens the same path.
    Step();
  }
}

TEST_F(NoticeControllerTest, CloseTweenEndsTheWindowAndTheBackLockLastsUntilDestroyed) {
  std::function<void()> finishTween;
  // The opening tween does nothing, and the closing tween merely stores its end callback, so the
  // test decides when the animation is over.
  Corvane::WindowTweens::Set([](engine::GameObject*) {},
                                    [&](engine::GameObject*, std::function<void()> done) { finishTween = done; });
  NoticeUIData data;
  data.IsLockSystemBack = true;
  auto* notice = NoticeController::OpenCommonConfirmWindow(data);
  // The flag is static and set as soon as the window opens with this record.
  EXPECT_TRUE(NoticeController::IsLockSystemBack);
  notice->view.OKButton->onClick.Invoke();
  EXPECT_TRUE(NoticeOpen()) << "waits for the close tween";
  ASSERT_TRUE(finishTween);
  finishTween();
  EXPECT_FALSE(NoticeOpen());
  // The window is closed by now but its object lives until the next frame, and the lock is tied to
  // the object.
  EXPECT_TRUE(NoticeController::IsLockSystemBack);
  Step();
  EXPECT_FALSE(NoticeController::IsLockSystemBack) << "cleared with the window's object";
}

TEST_F(NoticeControllerTest, ContentTipClosesOnClicksOutsideItsContentOnly) {
  engine::GameObject* anchor = engine::GameObject::Create("Anchor", nullptr, false);
  // The middle of the 1080 by 1920 screen, which leaves room for the tip around it.
  anchor->transform()->SetPosition({540, 960, 0});
  auto* tip = CommonContentTipController::Open(anchor->transform());
  ASSERT_NE(tip, nullptr);
  Step();
  // The text has its term, shown in the current language.
  EXPECT_EQ(tip->_view.TextTextMesh->GetTerm(), "&key.UI_levelrush_help1");
  EXPECT_EQ(tip->_view.TextTextMesh->text(), Localized("&key.UI_levelrush_help1"));
  auto* content = dynamic_cast<engine::RectTransform*>(tip->_content.Get());
  // The rectangle is in the content's local space and a click comes in screen space, so two
  // opposite corners are converted.
  const engine::Rect r = content->GetRect();
  const engine::Vector2 lo = engine::LocalToScreenPoint(content, {r.xMin(), r.yMin()});
  const engine::Vector2 hi = engine::LocalToScreenPoint(content, {r.xMax(), r.yMax()});
  struct Case {
    engine::Vector2 at;
    // The bounds are half open: the lower left corner counts as inside, while a point exactly at
    // the right edge is already outside and closes the tip.
    bool staysOpen;
  } cases[] = {{lo, true}, {{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, true}, {{hi.x, lo.y}, false}};
  for (const Case& c : cases) {
    // Opened again for each click and the pointer taken anew, since the click before may have
    // closed the window.
    tip = CommonContentTipController::Open(anchor->transform());
    engine::PointerEventData e;
    e.position = c.at;
    tip->OnPointerClick(e);
    EXPECT_EQ(UIManager::Instance()->IsWindowOpen("Common/CommonContentTip"), c.staysOpen) << c.at.x << "," << c.at.y;
    Step();
  }
}

TEST_F(NoticeControllerTest, UnlockTipShowsKeysAndPriceAndBuyRunsTheCallback) {
  int bought = 0;
  auto* tip = CommonUnlockTipsController::Open("&key.T", "&key.D", 120, [&] { ++bought; });
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->_view.TitleTextTextMesh->GetTerm(), "&key.T");
  EXPECT_EQ(tip->_view.DescribeTextTextMesh->GetTerm(), "&key.D");
  EXPECT_EQ(tip->_view.TitleTextTextMesh->text(), Localized("&key.T"));
  EXPECT_EQ(tip->_view.DescribeTextTextMesh->text(), Localized("&key.D"));
  // The price is shown as a plain number, whereas title and description are set as terms.
  EXPECT_EQ(tip->_view.PriceTextTextMesh->text(), "120");
  tip->_view.BuyButtonButton->onClick.Invoke();
  EXPECT_EQ(bought, 1);
  // Buying runs the callback and closes the tip within the same click.
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Common/CommonUnlockTips"));
}

TEST_F(NoticeControllerTest, NoticeRendersItsTextsAndButtons) {
  NoticeUIData data;
  data.DescString = "Are you sure?";
  data.HasCancelButton = true;
  NoticeController::OpenCommonConfirmWindow(data);
  Step(2);
  const auto file = engine::Application::PersistentDataPath() / "notice.png";
  ASSERT_TRUE(engine::Screen::CaptureToFile(file));
  // The size shows that an image was written, the pixels themselves are not compared.
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(NoticeControllerTest, LockedBoostNoticeNamesTheLevelFromItsWorldsSet) {
  const auto root = engine::Application::PersistentDataPath() / "cfg";
  // Writes one config file under the test's own root, adding the extension and creating the
  // folders it needs.
  auto write = [&](const std::string& path, const std::string& text) {
    const auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  };
  // World 1 lists map 3, and the set of map 3 holds levels 3011 and 3012. The notice has to find
  // level 3012 through this chain.
  write("Configs/WorldConfig/world", R"({"worlds": [{"WorldId": 1}], "world1": [{"MapId": 3}]})");
  write("Configs/Map3Config/minimumdemandconfigs", R"({"level": [{"LevelId": 3011}, {"LevelId": 3012}]})");
  // The files and the root must be in place before the two InitConfigs calls, which load the world
  // and map configs the lookup below relies on.
  engine::Resources::SetDownloadedRoot(root);
  Corvane::WorldConfigManager::Instance()->InitConfigs();
  Corvane::MapConfigManager::Instance()->InitConfigs(1, true);
  auto record = Corvane::MapConfigManager::Instance()->MapConfigDict().at(3)->GetCopyConfig(3012);
  ASSERT_TRUE(record);

  // The level id travels as the window's open argument.
  auto* notice = UIManager::Instance()->OpenWindow(Notice3Controller::kPath, Corvane::UIWindowType::PopupTip, {3012});
  auto* notice3 = dynamic_cast<Notice3Controller*>(notice);
  ASSERT_NE(notice3, nullptr);
  // The localized label, a space and the record's display id. Taking the id from the record keeps
  // the test free of its format.
  EXPECT_EQ(notice3->view.LevelText->text(), "[&key.UI_common_text_LevelLabel] " + record->DisplayID());
  // Closes this window so that the rounds below start from a newly opened one, with its text as
  // laid out.
  notice3->CloseWindowWithinUIMgr(true, false);

  // Without an argument, or for a level no set knows, the laid-out text stays.
  for (const UIWindow::Args& args : {UIWindow::Args{}, UIWindow::Args{9001}}) {
    // Level 9001 is in neither set entry, so both rounds must end with the bare label and no id
    // after it.
    notice3 = dynamic_cast<Notice3Controller*>(
        UIManager::Instance()->OpenWindow(Notice3Controller::kPath, Corvane::UIWindowType::PopupTip, args));
    EXPECT_EQ(notice3->view.LevelText->text(), "[&key.UI_common_text_LevelLabel]");
    notice3->view.ButtonButton->onClick.Invoke();
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Notice3Controller::kPath));
    Step();
  }
}

TEST_F(NoticeControllerTest, ASecondToastReplacesTheTextAndOneWindowClosesAtTheEnd) {
  auto* first = CommonTextNoticeController::Open("one");
  ASSERT_NE(first, nullptr);
  Step(60, 1.0 / 60);  // 1 s of its 2 s animation
  auto* second = CommonTextNoticeController::Open("two");
  // Opening while a toast is up returns the same window with the new text and restarts its
  // animation.
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->_text->text(), "two");
  Step(60 + 30, 1.0 / 60);  // 1.5 s: the first animation would have ended, the restarted one not
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(CommonTextNoticeController::kPath));
  // 90 and 40 frames make about 2.17 s since the restart, past the 2 s animation.
  Step(40, 1.0 / 60);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(CommonTextNoticeController::kPath));
  // The window is gone from the manager too, so no second toast was left behind by the two Open
  // calls.
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<CommonTextNoticeController>(CommonTextNoticeController::kPath), nullptr);
}

TEST_F(NoticeControllerTest, ItemNoticeFliesOnlyTheSmallFoodBoostAndClosesBeforeItsCallback) {
  engine::GameObject* cake = engine::GameObject::Create("Cake", nullptr, true);
  int flights = 0;
  Notice4Controller::SetCakeIconSource([&] { return cake->transform(); });
  // Stands in for the flight animation: counts the calls and checks the target, duration and scale
  // it is given.
  Notice4Controller::SetFlySprite([&](std::shared_ptr<engine::Sprite>, engine::Transform*, engine::Transform* to,
                                      float seconds, float scale) {
    ++flights;
    EXPECT_EQ(to, cake->transform());
    EXPECT_FLOAT_EQ(seconds, 1.2f);
    EXPECT_FLOAT_EQ(scale, 0.8f);
  });
  // The same steps run with the small food item and with item 2. One flight in total shows that
  // the other item does not fly.
  for (const int item : {Notice4Controller::kSmallFoodItemId, 2}) {
    auto* notice = UIManager::Instance()->OpenWindow<Notice4Controller>(Notice4Controller::kPath,
                                                                        Corvane::UIWindowType::PopupTip);
    ASSERT_NE(notice, nullptr);
    bool closedFirst = false;
    // The callback looks at the window when it runs, so closedFirst becomes true only if the
    // window closed before it.
    notice->SetData(engine::Sprite::Flat("icon_cake", {64, 48}), 3, "Cakes",
                    [&] { closedFirst = !UIManager::Instance()->IsWindowOpen(Notice4Controller::kPath); }, item);
    notice->SetData(nullptr, 5, "Cakes");  // keeps the callback and the icon
    EXPECT_EQ(notice->view.NumText->text(), "X5");
    EXPECT_FALSE(notice->view.CloseButton->gameObject()->ActiveSelf());
    // The shorter SetData call above names no item, so the id is set again for the click that
    // decides about the flight.
    notice->ItemID = item;
    notice->view.OKButton->onClick.Invoke();
    EXPECT_TRUE(closedFirst);
    Step();
  }
  EXPECT_EQ(flights, 1);
}

}  // namespace notice_controller_test
