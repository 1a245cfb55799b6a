// Every test binary reads the data the build imported, as the program does
// when it starts in its data folder: the chapter tables and the composed
// texts' wording are built from those files before the first test.
#include <gtest/gtest.h>

#include "scripture/scripture_tables.h"
#include "selfhelp/composed_wording.h"

namespace orvalia {
namespace {

class RealDataEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ScriptureTablesResult result = BuildScriptureTables(ORVALIA_DATA_DIR);
    ASSERT_TRUE(result.ok) << result.error;
    UseComposedWording(ReadComposedWording(ORVALIA_DATA_DIR, result.tables));
    UseScriptureTables(std::move(result.tables));
  }
};

[[maybe_unused]] ::testing::Environment* const kRealData =
    ::testing::AddGlobalTestEnvironment(new RealDataEnvironment);

}  // namespace
}  // namespace orvalia
