#pragma once
// The loopback server's store and handlers on a fresh database in a scratch
// folder, with two players ("alice" and "bob"); `Open` reopens the same
// database, as a server restart does.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game_server/Handlers.h"
#include "game_server/Settings.h"
#include "game_server/Store.h"

namespace toolstest {

class ServerStoreFixture : public ::testing::Test {
 protected:
  explicit ServerStoreFixture(std::string name) : name_(std::move(name)) {}

  void SetUp() override {
    std::string pattern = "/tmp/game_server_" + name_ + ".XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Open();
    alice = store->AccountForDevice("alice", 1);
    bob = store->AccountForDevice("bob", 1);
  }
  void TearDown() override {
    handlers.reset();
    store.reset();
    std::filesystem::remove_all(dir);
  }
  void Open() {
    handlers.reset();
    store.reset();
    std::string error;
    store = Loopback::Store::Open((dir / "server.sqlite").string(), error);
    ASSERT_NE(store, nullptr) << error;
    handlers = std::make_unique<Loopback::Handlers>(*store, settings);
  }

  std::filesystem::path dir;
  Loopback::Settings settings;
  std::unique_ptr<Loopback::Store> store;
  std::unique_ptr<Loopback::Handlers> handlers;
  std::uint64_t alice = 0, bob = 0;

 private:
  std::string name_;
};

}  // namespace toolstest
