// Printing a dialog's text on the default printer at once: no printer
// dialog. What the print buttons of every text dialog call.
#ifndef ORVALIA_OUTPUT_DIALOG_PRINT_TEXT_H_
#define ORVALIA_OUTPUT_DIALOG_PRINT_TEXT_H_

#include <functional>
#include <string>
#include <string_view>

#include "output/print_target.h"
#include "platform/dialog.h"

namespace orvalia {

// The list whose selected entry heads a print (the search dialog's hit
// list), by its control id; kNoHeading for none.
struct HeadingList {
  int id = 0;
};
inline constexpr HeadingList kNoHeading{};

// Prints `latin1_text` (the text the dialog's view shows) on the dialog's
// printer (the system's default printer in the program), broken into the
// print layout's display lines, 61 rows of 50 dots a page. With a `heading`
// list, its selected entry is printed above the text, which then starts one
// row lower; with no entry selected there is no heading. When there is no
// default printer, it does not accept jobs, or the job cannot be sent, a
// message box over the dialog says "Não foi possível imprimir: " and why.
// A text that is empty or holds only spaces and line ends prints nothing:
// no job is sent, and no printer is needed.
void PrintText(platform::Dialog& dialog, std::string_view latin1_text,
               HeadingList heading = kNoHeading);

// The same for the text that the dialog's text view `view_id` shows.
void PrintText(platform::Dialog& dialog, int view_id,
               HeadingList heading = kNoHeading);

// Told, in Latin-1 and in full ("Não foi possível imprimir: ..."), what
// kept a print from being made.
using PrintFailureReport = std::function<void(const std::string& message)>;

// The same print for a window that is no template dialog: the text in the
// same layout on a printer from `printers`, no heading, and a failure told
// through `report`.
void PrintTextReporting(std::string_view latin1_text,
                        platform::PrinterSource& printers,
                        const PrintFailureReport& report);

}  // namespace orvalia

#endif  // ORVALIA_OUTPUT_DIALOG_PRINT_TEXT_H_
