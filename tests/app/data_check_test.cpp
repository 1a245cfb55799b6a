// The start-up check for the testament files: one line for each missing one.
#include "app/data_check.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/temp_dir.h"

namespace orvalia {
namespace {

// The four cases cover every combination of the two testament files present or missing; the
// expected return value, line count and named paths all follow from `named`.
TEST(DataCheckTest, OneLineForEachMissingTestamentNamingItsFile) {
  struct Case {
    std::vector<const char*> present;
    std::vector<const char*> named;
  };
  const Case cases[] = {
      {{"NOVO.DAT", "VELHO.DAT"}, {}},
      {{"VELHO.DAT"}, {"NOVO.DAT"}},
      {{"NOVO.DAT"}, {"VELHO.DAT"}},
      {{}, {"NOVO.DAT", "VELHO.DAT"}},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    // A one-byte "x" file is enough to count as present here.
    for (const char* name : c.present) dir.Write(name, "x");
    std::ostringstream out;
    EXPECT_EQ(ReportMissingTestaments(dir.path(), out),
              static_cast<int>(c.named.size()));
    const std::string text = out.str();
    // One line per missing file: the empty folder expects 2 lines and a return of 2.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              static_cast<long>(c.named.size()))
        << text;
    for (const char* name : c.named) {
      // Each missing file must appear with its full path in the temporary folder, not just its
      // bare name.
      EXPECT_NE(text.find((dir.path() / name).string()), std::string::npos)
          << text;
    }
  }
}

}  // namespace
}  // namespace orvalia
