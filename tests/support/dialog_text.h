// For dialog tests: reading a view's whole text and its first line.
#ifndef ORVALIA_TESTS_SUPPORT_DIALOG_TEXT_H_
#define ORVALIA_TESTS_SUPPORT_DIALOG_TEXT_H_

#include <cstddef>
#include <string>

namespace orvalia::testing {

// More than any chapter or composed text holds.
inline constexpr std::size_t kWholeText = 20000;

// The line a chapter begins with: its caption.
inline std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find("\r\n"));
}

}  // namespace orvalia::testing

#endif  // ORVALIA_TESTS_SUPPORT_DIALOG_TEXT_H_
