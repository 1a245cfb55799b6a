// For the reader's tests: the reader open on the real data, run from the
// build's data folder, with its own chapter buffer and files.
#ifndef ORVALIA_TESTS_SUPPORT_READER_DIALOG_FIXTURE_H_
#define ORVALIA_TESTS_SUPPORT_READER_DIALOG_FIXTURE_H_

#include <gtest/gtest.h>

#include <memory>

#include "platform/qt_dialog.h"
#include "reader/dialog/biblia_template.h"
#include "reader/dialog/reader_dialog.h"
#include "scripture/chapter_text.h"
#include "tests/support/open_dialog.h"
#include "tests/support/real_translation.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_printer.h"

namespace orvalia::testing {

class ReaderDialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    cwd_ = std::make_unique<ScopedWorkingDirectory>(ORVALIA_DATA_DIR);
    dialog_ = OpenDialog(biblia::kTemplate, RunWith(ReaderDialogProc, state_),
                         nullptr, &printer_);
  }
  void TearDown() override {
    dialog_.reset();
    cwd_.reset();
  }

  TestamentFiles files_;
  ChapterTextBuffer buffer_{};
  // The real tables and wording, the files by their relative names in the
  // working folder the test chose.
  const LoadedTranslation translation_ = RealTranslationIn({});
  ReaderState state_{translation_, files_, buffer_};
  std::unique_ptr<ScopedWorkingDirectory> cwd_;
  TestPrinter printer_;
  std::unique_ptr<platform::QtDialog> dialog_;
};

}  // namespace orvalia::testing

#endif  // ORVALIA_TESTS_SUPPORT_READER_DIALOG_FIXTURE_H_
