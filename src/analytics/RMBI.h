#pragma once
// The game's analytics sender. Features hand it one of the six game payloads;
// it wraps the payload into a BiEventRM9 with a snapshot of the player's game
// state and passes it to the analytics manager. Until the save is initialised
// payloads are held, and then released one per frame in the order they were
// raised (each with the state of the frame that releases it); a payload raised
// once the save is ready goes at once, ahead of any still held.
//
// A component placed by the start-up scene; the senders are static and reach
// the instance. Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/Protocol.h"

class RMBI : public engine::Behaviour {
 public:
  using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

  struct ItemChangeReasonArgs {
    explicit ItemChangeReasonArgs(BiEventRM9::ItemChangeReason reason) : reason(reason) {}
    BiEventRM9::ItemChangeReason reason;
    std::string data1, data2, data3, data4;
    std::string source;       // "free", "paid" or "diamond"
    std::uint32_t boostId = 0;  // 0: none
    std::uint64_t cardId = 0;   // 0: none
  };

  // What the snapshot reads of the currency and gallery models. They register
  // their readings; until then these fields of the snapshot are 0.
  struct Balances {
    std::uint64_t diamond = 0;                      // DiamondModel.DiamondNumber
    std::uint64_t coin = 0;                         // CoinModel.CoinNumber
    std::uint64_t blueDebris = 0;                   // DebrisModel.GetValue(blue)
    std::array<std::uint32_t, 5> cardsByStar{};    // GalleryModelManager.GetMyCardsCount(1..5)
  };
  using BalanceSource = std::function<Balances()>;
  // Kept across world resets; nullptr restores the zero readings.
  static void SetBalanceSource(BalanceSource source);

  // The component, nullptr until it exists.
  static RMBI* Instance() { return instance.Get(); }

  static void SendEvent(const BiEventRM9::LevelInfo& message);
  static void SendEvent(const BiEventRM9::GameEvent& message);
  static void SendEvent(const BiEventRM9::ItemChange& message);
  static void SendEvent(const BiEventRM9::OpsEvent& message);
  static void SendEvent(const BiEventRM9::MonetizationAdEvent& message);
  static void SendEvent(const BiEventRM9::MonetizationIAPEvent& message);

  // Texts left empty are not written; `duration` is not part of the event.
  static void SendGameEvent(BiEventRM9::GameEventType type, std::string_view data1 = {}, std::string_view data2 = {},
                            std::string_view data3 = {}, std::string_view status = {}, std::uint64_t duration = 0,
                            bool isAuto = false);
  // Only the first time `type` occurs for this save (kept in its biEventRecords).
  static void SendGameEventOnlyOnce(BiEventRM9::GameEventType type, std::string_view data1 = {},
                                    std::string_view data2 = {}, std::string_view data3 = {},
                                    std::string_view status = {}, std::uint64_t duration = 0, bool isAuto = false);
  static void SendItemChangeEvent(BiEventRM9::Item item, std::int64_t amount, std::uint64_t current,
                                  const ItemChangeReasonArgs& args, std::string_view itemSubType = {});

  std::size_t HeldCount() const { return messages.size(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Sends now when the save is ready, else holds the wrapper (payload set, no snapshot yet).
  static void Submit(BiEventRM9 wrapper);
  static void BuildAndSend(BiEventRM9& wrapper);

  static inline engine::Ref<RMBI> instance;
  std::deque<BiEventRM9> messages;
};
