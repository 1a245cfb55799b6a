// The system's default printer as a print target: what the print routine
// draws on, in printer dots from the top left of the printable area.
#ifndef ORVALIA_PLATFORM_PRINTER_H_
#define ORVALIA_PLATFORM_PRINTER_H_

#include <memory>
#include <string>

#include "output/print_target.h"

namespace orvalia::platform {

// 300 dots an inch and a 12-point font make a line 50 dots high, the row
// pitch the print layout uses.
inline constexpr int kPrinterDotsPerInch = 300;
inline constexpr int kPrinterFontPoints = 12;
// Monospaced, so every character takes the same room on paper.
inline constexpr const char* kPrinterFontFamily = "DejaVu Sans Mono";

// The default printer, looked up afresh on every call, without asking the
// user. Latin-1 text prints with its accents. Destroying the printer
// releases it; a job it started and did not end is handed to the printing
// system then. nullptr, with `why_not` set (Latin-1, a clause such as "não
// há impressora padrão"), when there is no default printer or it does not
// accept jobs. A stopped (paused) queue accepts jobs and holds them: that is
// the printing system's business, and such a printer is returned.
std::unique_ptr<PrintTarget> OpenDefaultPrinter(std::string& why_not);

// Where a window's prints go: the default printer in the program; a test
// gives its windows a target that records the pages instead.
class PrinterSource {
 public:
  virtual ~PrinterSource() = default;
  // A printer to print one job on, or nullptr with `why_not` set, as
  // OpenDefaultPrinter.
  virtual std::unique_ptr<PrintTarget> Open(std::string& why_not) = 0;
};

// The source that opens OpenDefaultPrinter; it keeps no state.
PrinterSource& DefaultPrinterSource();

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_PRINTER_H_
