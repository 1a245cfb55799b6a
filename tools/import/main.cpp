// orvalia-import SOURCE_DIR DATA_DIR GENERATED_SOURCE
#include <cstdio>

#include "tools/import/scripture_import.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: orvalia-import SOURCE_DIR DATA_DIR GENERATED_SOURCE\n",
               stderr);
    return 2;
  }
  orvalia::ImportOptions options;
  options.source_dir = argv[1];
  options.data_dir = argv[2];
  options.generated_source = argv[3];
  const orvalia::ImportResult result = orvalia::ImportScripture(options);
  if (!result.ok) {
    std::fprintf(stderr, "orvalia-import: %s\n", result.error.c_str());
    return 1;
  }
  return 0;
}
