#include "app/temp_cleanup.h"

#include <pthread.h>
#include <signal.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

#include "savefile/save_file.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

struct Remembered {
  std::mutex Lock;
  std::set<fs::path> Folders, SaveFiles;
};

Remembered& Things() {
  static Remembered things;
  return things;
}

// The signals are taken by a thread of their own, not by a handler, so the cleaning up may
// use everything a normal function may. It keeps the lock to the end, so nothing new is made
// while it removes.
[[noreturn]] void WaitForStop(sigset_t stops) {
  int signal = 0;
  while (::sigwait(&stops, &signal) != 0) {
  }
  Remembered& things = Things();
  things.Lock.lock();
  std::error_code ec;
  for (const fs::path& folder : things.Folders) fs::remove_all(folder, ec);
  for (const fs::path& file : things.SaveFiles) savefile::RemoveStaleTemporaries(file);
  // Ends the program by the signal itself, so its caller sees how it ended.
  ::signal(signal, SIG_DFL);
  ::pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
  ::raise(signal);
  std::_Exit(128 + signal);
}

}  // namespace

void CleanUpOnStopSignals() {
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // Blocked here, before any other thread exists, so every thread inherits the mask and only
  // the waiting thread receives them.
  ::pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  std::thread(WaitForStop, stops).detach();
}

void RememberTempFolder(const fs::path& folder) {
  const std::lock_guard guard(Things().Lock);
  Things().Folders.insert(folder);
}

void ForgetTempFolder(const fs::path& folder) {
  const std::lock_guard guard(Things().Lock);
  Things().Folders.erase(folder);
}

void RememberSaveFile(const fs::path& file) {
  const std::lock_guard guard(Things().Lock);
  std::error_code ec;
  Things().SaveFiles.insert(fs::absolute(file, ec));
}

void ForgetSaveFile(const fs::path& file) {
  const std::lock_guard guard(Things().Lock);
  std::error_code ec;
  Things().SaveFiles.erase(fs::absolute(file, ec));
}

}  // namespace sim
