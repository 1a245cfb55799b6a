/*
 * Loads the build's translation once for every test, and hands out copies that read their files
 * from another folder.
 */
#include "tests/support/real_translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace orvalia::testing {

// Built on first use; a failed load ends the process, since every test needs it.
const LoadedTranslation& RealTranslation() {
  static const LoadedTranslation real = [] {
    TranslationLoad load = LoadTranslation(ORVALIA_DATA_DIR);
    if (!load.translation) {
      std::cerr << "the build's data does not load: " << load.error << '\n';
      std::abort();
    }
    return std::move(*load.translation);
  }();
  return real;
}

LoadedTranslation RealTranslationIn(const std::filesystem::path& folder) {
  LoadedTranslation copy = RealTranslation();
  copy.folder = folder;
  return copy;
}

}  // namespace orvalia::testing
