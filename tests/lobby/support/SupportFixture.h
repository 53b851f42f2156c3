#pragma once
// Fixture of the player-service windows: the level boot (save, analytics,
// sample configuration), the built-in resources on a phone-sized screen,
// texts shown as their keys, a record of the lobby pop-up queue's continue
// and break calls, and an optional loopback game server with a logged-in
// account.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "protocol/Protocol.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace supporttest {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

class SupportFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    if (UseServer()) {
      server = std::make_unique<testsupport::LoopbackApiServer>("support-test-secret");
      testsupport::UseApiServer(*server);
    }
    testsupport::BootLevelServices(0);
    engine::Screen::SetResolution(1080, 1920);
    Corvane::UIRoot::SetTextLocalizer([](const std::string& key) { return "[" + key + "]"; });
    Corvane::UIManager::SetWorldCheckHooks([this] { queue.push_back("continue"); },
                                           [this] { queue.push_back("break"); });
    if (UseServer()) {
      P::SLogin login;
      login.set_token("token");
      login.set_refresh_token("refresh");
      login.set_expire(3'600'000);
      CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
    }
  }
  void TearDown() override {
    Corvane::UIManager::SetWorldCheckHooks(nullptr, nullptr);
    Corvane::UIRoot::SetTextLocalizer(nullptr);
    WorldTest::TearDown();
    server.reset();
  }
  virtual bool UseServer() const { return false; }

  static StorageCook& Cook() { return *StorageManager::LoadedStorage<StorageCook>(); }
  static StorageCommon& Common() { return *StorageManager::LoadedStorage<StorageCommon>(); }
  static Corvane::UIManager& Windows() { return *Corvane::UIManager::Instance(); }

  static engine::GameObject* Node(Corvane::UIWindow* window, const std::string& path) {
    engine::GameObject* go = window ? window->gameObject()->Find(path) : nullptr;
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  static void Tap(Corvane::UIWindow* window, const std::string& path) {
    engine::GameObject* go = Node(window, path);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }
  static std::string TextOf(engine::GameObject* go, const std::string& path = {}) {
    engine::GameObject* at = go && !path.empty() ? go->Find(path) : go;
    auto* text = at ? at->GetComponent<engine::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << path;
    return text ? text->text() : std::string();
  }
  // The open notice's text, or "" when none is open.
  static std::string NoticeText() {
    auto* notice = Windows().GetUIWindow<NoticeController>(NoticeController::kPath);
    if (!notice || !Windows().IsWindowOpen(NoticeController::kPath)) return {};
    return notice->view.DescText ? notice->view.DescText->text() : std::string();
  }
  // Frames without game time until the requests settle.
  static void Settle(int frames = 3) { ASSERT_TRUE(testsupport::StepSettled(frames, 1.0 / 60)); }

  std::unique_ptr<testsupport::LoopbackApiServer> server;
  std::vector<std::string> queue;  // the pop-up queue's continue / break calls, in order
};

}  // namespace supporttest
