// A bound on how long a test may take where a fault would make it hang or
// spin for ever (a FIFO that blocks, a device that never ends): past the
// bound the test program says which test it was and aborts, so the fault
// fails the run instead of holding it up.
#ifndef ORVALIA_TESTS_SUPPORT_WATCHDOG_H_
#define ORVALIA_TESTS_SUPPORT_WATCHDOG_H_

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace orvalia::testing {

class Watchdog {
 public:
  Watchdog(std::chrono::seconds limit, std::string what)
      : thread_([this, limit, what = std::move(what)] {
          std::unique_lock lock(mutex_);
          if (!stopped_.wait_for(lock, limit, [this] { return done_; })) {
            std::fprintf(stderr, "%s still runs after %lld s: it hangs\n",
                         what.c_str(), static_cast<long long>(limit.count()));
            std::fflush(stderr);
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    stopped_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool done_ = false;
  std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace orvalia::testing

#endif  // ORVALIA_TESTS_SUPPORT_WATCHDOG_H_
