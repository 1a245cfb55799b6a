// The end of a session or `kill` sends SIGTERM. Left to its default, that
// kills the program where it stands: the results file and a temporary
// working folder stay behind. While a TerminationCloser lives, SIGTERM
// instead closes every window as the user would, so the program ends
// through its own exit path.
#ifndef ORVALIA_PLATFORM_TERMINATION_H_
#define ORVALIA_PLATFORM_TERMINATION_H_

#include <memory>

namespace orvalia::platform {

class TerminationCloser {
 public:
  // The Application must exist; one at a time.
  TerminationCloser();
  // SIGTERM goes back to its default.
  ~TerminationCloser();
  TerminationCloser(const TerminationCloser&) = delete;
  TerminationCloser& operator=(const TerminationCloser&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_TERMINATION_H_
