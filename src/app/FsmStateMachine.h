#pragma once
// A small state machine: one current state at a time, changed on request,
// with the previous state kept. T is the machine's owner, handed to every state.
#include <any>
#include <vector>

#include "sdk/DebugUtil.h"

// Arguments handed to a state's Enter: an array of objects. Scene changes put
// the target SceneType in element 0 and its entry record in element 1.
using ObjectArray = std::vector<std::any>;

template <class T>
class FsmState {
 public:
  virtual ~FsmState() = default;
  // Called when the state becomes current.
  virtual void Enter(const ObjectArray& /*objs*/) {}
  // Called every frame while current.
  virtual void Update(float /*deltaTime*/) {}
  // Called when the state stops being current.
  virtual void Exit() {}

  T* mTarget = nullptr;  // the owner; set by the machine just before each Enter
};

template <class T>
class FsmStateMachine {
 public:
  explicit FsmStateMachine(T* owner) : mOwner(owner) {}

  // Makes `currentState` current without exiting anything.
  void InitCurrentState(FsmState<T>* currentState, const ObjectArray& objs) {
    if (!currentState) {
      CorvaneKit::DebugUtil::LogError("can't set null state");
      return;
    }
    mCurrentState = currentState;
    currentState->mTarget = mOwner;
    currentState->Enter(objs);
  }

  void FsmUpdate(float deltaTime) {
    if (mCurrentState) mCurrentState->Update(deltaTime);
  }

  // Exits the current state and enters `newState`. A change asked for from
  // inside Exit or Enter is dropped. When Exit or Enter throws, the error goes
  // to the caller and the machine accepts changes again.
  void ChangeState(FsmState<T>* newState, const ObjectArray& objs) {
    if (!newState) {
      CorvaneKit::DebugUtil::LogError("can't use null state");
      return;
    }
    if (mIsChangingState) {
      CorvaneKit::DebugUtil::LogError("state is changing. ignore other changes");
      return;
    }
    mIsChangingState = true;
    struct ClearOnExit {
      bool& flag;
      ~ClearOnExit() { flag = false; }
    } clear{mIsChangingState};
    CorvaneKit::DebugUtil::LogError("state starts to change");
    if (mCurrentState) mCurrentState->Exit();
    mPreviouState = mCurrentState;
    mCurrentState = newState;
    newState->mTarget = mOwner;
    newState->Enter(objs);
    CorvaneKit::DebugUtil::LogError("state finished changing");
  }

  void ReverToPreviousState() { ChangeState(mPreviouState, {}); }

  FsmState<T>* GetCurrentState() const { return mCurrentState; }
  FsmState<T>* GetPreviousState() const { return mPreviouState; }

 private:
  T* mOwner;
  FsmState<T>* mCurrentState = nullptr;
  FsmState<T>* mPreviouState = nullptr;
  bool mIsChangingState = false;
};
