#include "win32/time_limit.h"

#include <process.h>

#include <exception>
#include <memory>

#include "win32/error.h"
#include "win32/handles.h"

namespace win32 {
namespace {

// Shared by the waiting thread and the worker, which may outlive it.
struct Task {
  std::function<void()> work;
  std::exception_ptr failure;
};

unsigned __stdcall RunTask(void* parameter) {
  const std::unique_ptr<std::shared_ptr<Task>> task(static_cast<std::shared_ptr<Task>*>(parameter));
  try {
    (*task)->work();
  } catch (...) {
    (*task)->failure = std::current_exception();
  }
  return 0;
}

}  // namespace

// A thread of the system's own, not a detached std::thread: the threads library of this
// toolchain reuses the record of a detached thread that ended before it was detached while that
// thread is still ending, and the next thread started then can lose the work that it was given.
bool RunWithin(std::function<void()> work, std::chrono::milliseconds limit) {
  const auto task = std::make_shared<Task>(Task{std::move(work), nullptr});
  auto* const worker_share = new std::shared_ptr<Task>(task);  // RunTask deletes it.
  const UniqueHandle thread(
      reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, RunTask, worker_share, 0, nullptr)));
  if (!thread) {
    const DWORD error = GetLastError();
    delete worker_share;
    throw Error("Cannot start a thread", error);
  }
  if (WaitForSingleObject(thread.get(), static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) {
    return false;
  }
  if (task->failure) std::rethrow_exception(task->failure);
  return true;
}

}  // namespace win32
