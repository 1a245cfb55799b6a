// The print module: the default printer, built apart from the program and
// loaded on the first print, so that its libraries are not loaded at every
// start. It exports one function, by this name and type: a new printer the
// caller owns, or nullptr with `why_not` set (Latin-1, a clause).
#ifndef ORVALIA_PLATFORM_PRINT_MODULE_H_
#define ORVALIA_PLATFORM_PRINT_MODULE_H_

#include <string>

#include "output/print_target.h"

namespace orvalia::platform {

inline constexpr const char* kPrintModuleEntryName =
    "orvalia_open_default_printer";
using PrintModuleEntry = PrintTarget* (*)(std::string* why_not);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_PRINT_MODULE_H_
