// For dialog tests: a dialog opened as the tests drive it, and a dialog
// procedure bound to its program state as the menu binds it.
#ifndef ORVALIA_TESTS_SUPPORT_OPEN_DIALOG_H_
#define ORVALIA_TESTS_SUPPORT_OPEN_DIALOG_H_

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "platform/dialog.h"
#include "platform/qt_dialog.h"

namespace orvalia::testing {

// The dialog made from `dialog_template` and run by `proc`, open without a
// modal loop of its own (the test drives it), once it is the active window;
// a test that never sees it active fails. Its accessibility events go to
// `events`, Qt's when none is given; its prints to `printer`, the default
// printer when none is given.
inline std::unique_ptr<platform::QtDialog> OpenDialog(
    const platform::DialogTemplate& dialog_template, platform::DialogProc proc,
    platform::AccessibleEventSink* events = nullptr,
    platform::PrinterSource* printer = nullptr) {
  auto dialog = std::make_unique<platform::QtDialog>(
      nullptr, dialog_template, std::move(proc), events, printer);
  dialog->Open();
  EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  return dialog;
}

// `proc` run with `state`, as the program runs a dialog's procedure.
template <typename State>
platform::DialogProc RunWith(bool (*proc)(platform::Dialog&,
                                          const platform::Message&, State&),
                             State& state) {
  return [proc, &state](platform::Dialog& dialog,
                        const platform::Message& message) {
    return proc(dialog, message, state);
  };
}

}  // namespace orvalia::testing

#endif  // ORVALIA_TESTS_SUPPORT_OPEN_DIALOG_H_
