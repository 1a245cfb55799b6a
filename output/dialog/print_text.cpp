#include "output/dialog/print_text.h"

#include <memory>
#include <optional>
#include <string>

#include "output/dialog/spoken_title.h"
#include "output/print_layout.h"
#include "output/print_pages.h"
#include "platform/announcement.h"
#include "scripture/chapter_text.h"
#include "scripture/latin1.h"

namespace orvalia {

namespace {

// No view shows more than a chapter buffer holds.
constexpr std::size_t kMaxViewTextLength = kChapterTextBufferSize - 1;

// The heading is fetched into a buffer of the print line's size.
constexpr std::size_t kMaxHeadingLength = kMaxPrintLineLength;

// A print that cannot be made is told, with its reason; a silent failure
// would leave the user waiting at the printer.
std::string PrintFailureMessage(const std::string& reason) {
  return std::string("Não foi possível imprimir: "_latin1) + reason + ".";
}

void ReportPrintFailure(platform::Dialog& dialog, const std::string& reason) {
  dialog.ShowMessageBox(PrintFailureMessage(reason), "Orvalia",
                        platform::kMbOk | platform::kMbIconExclamation);
}

// A print sent is said, as a failed one is: nothing else tells a user who
// cannot see the printer that the button did its work.
void ReportPrintDone(platform::Dialog& dialog, const std::string& title,
                     int pages) {
  platform::Announce(dialog,
                     "Impresso: " + title + ", " + std::to_string(pages) +
                         (pages == 1 ? " página"_latin1 : " páginas"_latin1));
}

// The selected entry of list `list`; none when no entry is selected.
std::optional<std::string> SelectedHeading(const platform::Dialog& dialog,
                                           HeadingList list) {
  int selected = dialog.GetSelection(list.id);
  if (selected < 0) return std::nullopt;
  std::optional<std::string> heading = dialog.ItemText(list.id, selected);
  if (heading && heading->size() > kMaxHeadingLength) {
    heading->resize(kMaxHeadingLength);
  }
  return heading;
}

// A text of nothing but spaces and line ends (the search's hit view before
// a hit is chosen holds one space) would cost a blank sheet.
bool IsBlankForPrinting(std::string_view latin1_text) {
  return latin1_text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

}  // namespace

void PrintText(platform::Dialog& dialog, std::string_view latin1_text,
               HeadingList heading_list) {
  if (IsBlankForPrinting(latin1_text)) return;
  std::string why_not;
  std::unique_ptr<PrintTarget> printer = dialog.Printer().Open(why_not);
  if (!printer) return ReportPrintFailure(dialog, why_not);
  std::optional<std::string> heading;
  if (heading_list.id != kNoHeading.id) {
    heading = SelectedHeading(dialog, heading_list);
  }
  const int pages =
      PrintPages(*printer, BreakIntoDisplayLines(latin1_text), heading);
  if (std::string failure = printer->JobFailure(); !failure.empty()) {
    ReportPrintFailure(dialog, failure);
  } else if (pages > 0) {
    ReportPrintDone(dialog,
                    heading ? SpokenTitle(*heading) : SpokenTitle(latin1_text),
                    pages);
  }
}

void PrintTextReporting(std::string_view latin1_text,
                        platform::PrinterSource& printers,
                        const PrintFailureReport& report) {
  if (IsBlankForPrinting(latin1_text)) return;
  std::string why_not;
  std::unique_ptr<PrintTarget> printer = printers.Open(why_not);
  if (!printer) return report(PrintFailureMessage(why_not));
  PrintPages(*printer, BreakIntoDisplayLines(latin1_text), std::nullopt);
  if (std::string failure = printer->JobFailure(); !failure.empty()) {
    report(PrintFailureMessage(failure));
  }
}

void PrintText(platform::Dialog& dialog, int view_id, HeadingList heading) {
  PrintText(dialog, dialog.GetText(view_id, kMaxViewTextLength), heading);
}

}  // namespace orvalia
