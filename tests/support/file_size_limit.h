// For tests: makes every write of this process past a given size of any file
// fail, as a full disk makes writes fail (part of the last one written, then
// an error), without needing a small file system.
#ifndef ORVALIA_TESTS_SUPPORT_FILE_SIZE_LIMIT_H_
#define ORVALIA_TESTS_SUPPORT_FILE_SIZE_LIMIT_H_

#include <sys/resource.h>

#include <csignal>

namespace orvalia::testing {

class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    // A write past the limit fails with EFBIG instead of killing the process.
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previous_handler_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previous_handler_)(int) = nullptr;
};

}  // namespace orvalia::testing

#endif  // ORVALIA_TESTS_SUPPORT_FILE_SIZE_LIMIT_H_
