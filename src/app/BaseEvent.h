#pragma once
// Events of the game event bus: BaseEvent (a name and a loose payload) and the
// CommonEvent family (a name with zero to five typed values).
//
//   CommonEvent<>::DispatchEvent("OnConfigHubUpdated");
//   CommonEvent<int, bool>::DispatchEvent("SomeEvent", 3, true);
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class BaseEvent {
 public:
  explicit BaseEvent(std::string type) : type(std::move(type)) {}
  BaseEvent(std::string type, std::vector<std::any> datas) : type(std::move(type)), datas(std::move(datas)) {}
  virtual ~BaseEvent() = default;

  std::string type;               // the name listeners are registered under
  std::vector<std::any> datas;    // loose payload; empty when the event carries none
};

namespace app {
// Queues `evt` on EventDispatcher::Instance(); what DispatchEvent answers.
bool QueueOnEventBus(std::shared_ptr<BaseEvent> evt);
}  // namespace app

// The CommonEvent family: CommonEvent<> is a bare name, CommonEvent<T> adds Data,
// CommonEvent<T1, ..., Tn> (n up to 5) add Data1 to Datan. Each DispatchEvent
// creates the event of its arguments' arity and types and queues it.
template <class... T>
class CommonEvent;

template <>
class CommonEvent<> : public BaseEvent {
 public:
  explicit CommonEvent(std::string name) : BaseEvent(std::move(name)) {}
  static bool DispatchEvent(std::string name) {
    return app::QueueOnEventBus(std::make_shared<CommonEvent<>>(std::move(name)));
  }
};

template <class T>
class CommonEvent<T> : public BaseEvent {
 public:
  CommonEvent(std::string name, T data) : BaseEvent(std::move(name)), Data(std::move(data)) {}
  template <class U>
  static bool DispatchEvent(std::string name, U data) {
    return app::QueueOnEventBus(std::make_shared<CommonEvent<U>>(std::move(name), std::move(data)));
  }
  T Data;
};

template <class T1, class T2>
class CommonEvent<T1, T2> : public BaseEvent {
 public:
  CommonEvent(std::string name, T1 d1, T2 d2)
      : BaseEvent(std::move(name)), Data1(std::move(d1)), Data2(std::move(d2)) {}
  template <class U1, class U2>
  static bool DispatchEvent(std::string name, U1 d1, U2 d2) {
    return app::QueueOnEventBus(std::make_shared<CommonEvent<U1, U2>>(std::move(name), std::move(d1), std::move(d2)));
  }
  T1 Data1;
  T2 Data2;
};

template <class T1, class T2, class T3>
class CommonEvent<T1, T2, T3> : public BaseEvent {
 public:
  CommonEvent(std::string name, T1 d1, T2 d2, T3 d3)
      : BaseEvent(std::move(name)), Data1(std::move(d1)), Data2(std::move(d2)), Data3(std::move(d3)) {}
  template <class U1, class U2, class U3>
  static bool DispatchEvent(std::string name, U1 d1, U2 d2, U3 d3) {
    return app::QueueOnEventBus(
        std::make_shared<CommonEvent<U1, U2, U3>>(std::move(name), std::move(d1), std::move(d2), std::move(d3)));
  }
  T1 Data1;
  T2 Data2;
  T3 Data3;
};

template <class T1, class T2, class T3, class T4>
class CommonEvent<T1, T2, T3, T4> : public BaseEvent {
 public:
  CommonEvent(std::string name, T1 d1, T2 d2, T3 d3, T4 d4)
      : BaseEvent(std::move(name)),
        Data1(std::move(d1)), Data2(std::move(d2)), Data3(std::move(d3)), Data4(std::move(d4)) {}
  template <class U1, class U2, class U3, class U4>
  static bool DispatchEvent(std::string name, U1 d1, U2 d2, U3 d3, U4 d4) {
    return app::QueueOnEventBus(std::make_shared<CommonEvent<U1, U2, U3, U4>>(
        std::move(name), std::move(d1), std::move(d2), std::move(d3), std::move(d4)));
  }
  T1 Data1;
  T2 Data2;
  T3 Data3;
  T4 Data4;
};

template <class T1, class T2, class T3, class T4, class T5>
class CommonEvent<T1, T2, T3, T4, T5> : public BaseEvent {
 public:
  CommonEvent(std::string name, T1 d1, T2 d2, T3 d3, T4 d4, T5 d5)
      : BaseEvent(std::move(name)),
        Data1(std::move(d1)), Data2(std::move(d2)), Data3(std::move(d3)), Data4(std::move(d4)), Data5(std::move(d5)) {}
  template <class U1, class U2, class U3, class U4, class U5>
  static bool DispatchEvent(std::string name, U1 d1, U2 d2, U3 d3, U4 d4, U5 d5) {
    return app::QueueOnEventBus(std::make_shared<CommonEvent<U1, U2, U3, U4, U5>>(
        std::move(name), std::move(d1), std::move(d2), std::move(d3), std::move(d4), std::move(d5)));
  }
  T1 Data1;
  T2 Data2;
  T3 Data3;
  T4 Data4;
  T5 Data5;
};
