// The reason a file operation failed, in the words the program's users read.
#ifndef ORVALIA_TOOLS_IMPORT_REASON_IN_WORDS_H_
#define ORVALIA_TOOLS_IMPORT_REASON_IN_WORDS_H_

#include <string>

namespace orvalia {

// An error number (errno) in Portuguese words ("sem espaço no disco").
std::string ReasonInWords(int error_number);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_REASON_IN_WORDS_H_
