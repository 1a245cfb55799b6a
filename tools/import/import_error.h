// How the import stops: one line that names the file and where in it, which
// the command prints and the menu shows.
#ifndef ORVALIA_TOOLS_IMPORT_IMPORT_ERROR_H_
#define ORVALIA_TOOLS_IMPORT_IMPORT_ERROR_H_

#include <string>

namespace orvalia {

// Thrown inside the import and turned into the result's message.
struct ImportError {
  std::string message;
};

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_IMPORT_ERROR_H_
