/*
 * Moves tasks from a waiting queue through a worker thread to a finished queue, which Update
 * drains on the main thread. One mutex guards both queues, while two atomic flags carry the stop
 * request one way and its completion the other. A restart goes through a coroutine, so the main
 * thread waits for an old worker by frames instead of blocking.
 */
#include "sdk/AsyncTaskManager.h"

#include <algorithm>
#include <chrono>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "sdk/DebugUtil.h"

namespace CorvaneKit::AsyncTask {

namespace {

// The worker asks for above-normal priority. On Linux an unprivileged process
// cannot raise a thread's priority (only one static priority under the normal
// policy, and a lower nice value needs CAP_SYS_NICE), so this does nothing here.
void SetAboveNormalPriority(std::thread&) {}

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

engine::Ref<AsyncTaskManager>& AsyncTaskManager::m_Instance() {
  static engine::Ref<AsyncTaskManager> held;
  return held;
}

AsyncTaskManager* AsyncTaskManager::Instance() {
  auto& held = m_Instance();
  if (AsyncTaskManager* current = held.Get()) return current;
  AsyncTaskManager* found = engine::FindObjectOfType<AsyncTaskManager>();
  if (!found) {
    engine::GameObject* go = engine::GameObject::Create(" AsyncTaskManager(Singleton)");
    engine::DontDestroyOnLoad(go);
    found = go->AddComponent<AsyncTaskManager>();
  }
  held = found;
  return found;
}

AsyncTaskManager::~AsyncTaskManager() { JoinWorker(); }

// The join waits for a running Execute to return, so destroying the manager in mid-task blocks the
// caller that long. Tasks still queued are not run.
void AsyncTaskManager::OnDestroy() { JoinWorker(); }

void AsyncTaskManager::JoinWorker() {
  terminate = true;
  if (thread.joinable()) thread.join();
}

void AsyncTaskManager::AddTask(std::shared_ptr<Task> task) {
  if (!task) return;
  {
    std::lock_guard guard(_lock);
    tasks.push_back(std::move(task));
  }
  // terminate stays true until the start routine finishes, so the IsRunning check keeps several
  // tasks added in the meantime from starting several routines.
  if (terminate && !checkStartRoutine.IsRunning()) checkStartRoutine = StartRoutine(StartThread());
}

engine::Routine AsyncTaskManager::StartThread() {
  co_await engine::NextFrame{};
  // An old worker told to stop finishes its pass first.
  while (thread.joinable() && !threadStopped) co_await engine::NextFrame{};
  if (thread.joinable()) thread.join();
  // The flags are reset after the old thread is joined, since its last act is to set
  // threadStopped, and before the new one exists, since Run would leave at once on seeing
  // terminate still true.
  idleTime = 0;
  threadStopped = false;
  terminate = false;
  thread = std::thread([this] { Run(); });
  SetAboveNormalPriority(thread);
  checkStartRoutine = {};
}

void AsyncTaskManager::StopThread() { terminate = true; }

void AsyncTaskManager::Run() {
  using clock = std::chrono::steady_clock;
  while (!terminate) {
    const auto passStart = clock::now();  // the pass's stopwatch
    std::shared_ptr<Task> task;
    {
      std::lock_guard guard(_lock);
      if (!tasks.empty()) task = tasks.front();  // stays queued while it runs
    }
    if (task) {
      try {
        task->Execute();
      } catch (...) {
        task->exception = std::current_exception();
      }
      std::lock_guard guard(_lock);
      // The front is still this task: AddTask appends at the back and nothing else pops. Both
      // queues change under one lock, so Update cannot see the task in neither and count the time
      // as idle.
      tasks.pop_front();
      finishs.push_back(std::move(task));
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - passStart).count();
    // Fills the pass up to about 16 ms: 5 ms of work sleeps 11, and 40 ms still sleeps 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<long long>(16 - took, 1, 16)));
  }
  threadStopped = true;
}

void AsyncTaskManager::Update() {
  if (!terminate) {
    bool busy;
    {
      std::lock_guard guard(_lock);
      busy = !tasks.empty() || !finishs.empty();
    }
    if (busy) {
      idleTime = 0;
    } else {
      idleTime += engine::Time::DeltaTime();
      if (idleTime >= kIdleStopSeconds) StopThread();
    }
  }
  std::shared_ptr<Task> finished;
  {
    // The lock is released before OnFinish runs, so a completion step may call AddTask, which
    // takes the same non-recursive mutex.
    std::lock_guard guard(_lock);
    if (!finishs.empty()) {
      finished = std::move(finishs.front());
      finishs.pop_front();
    }
  }
  if (!finished) return;
  try {
    finished->OnFinish();
  } catch (...) {
    DebugUtil::LogError("AsyncTaskManager: a task's OnFinish failed: {0}", Describe(std::current_exception()));
  }
}

}  // namespace CorvaneKit::AsyncTask
