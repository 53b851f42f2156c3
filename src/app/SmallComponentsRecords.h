#pragma once
// Plain records the game declares for server payloads and table rows; nothing
// reads or writes their fields yet.
#include <cstdint>
#include <string>

class ClaimRewards {
 public:
  std::string id;
  bool status = false;
};

class ComplainMsg {
 public:
  std::string _id, updateAt, createdAt, user_message, reply_message, PT, email;
  float IAP = 0;
  std::string LevelId, FBID, FBName, DeviceModule, OSVersion, CPU, MemorySize;
  int32_t sourceType = 0;
  std::string _serverDate;
  int64_t _svrTs = 0;
  int32_t PID = 0;
  int32_t __v = 0;
};

class LetterRewards {
 public:
  class RewardContent {
   public:
    int32_t energy = 0, diamond = 0, coin = 0;
  };
  class Info {
   public:
    std::string title, message;
  };

  std::string _id, updatedAt, createdAt;
  int32_t playerId = 0;
  RewardContent content;
  Info info;
  int32_t type = 0, status = 0, __v = 0;
};

// Base of a table row.
class TableBase {
 public:
  virtual ~TableBase() = default;
  virtual int32_t GetID() { return 0; }
};
