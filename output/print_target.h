// What the print routine needs of a printer: a job of pages on which text is
// drawn at positions in printer units (dots). The default printer implements
// it on the platform; tests record the calls.
#ifndef ORVALIA_OUTPUT_PRINT_TARGET_H_
#define ORVALIA_OUTPUT_PRINT_TARGET_H_

#include <string>
#include <string_view>

namespace orvalia {

class PrintTarget {
 public:
  virtual ~PrintTarget() = default;

  // Opens the print job; its first page is open after this.
  virtual void StartJob() = 0;
  // Draws a Latin-1 text with the top of its line at (x, y), in printer
  // units from the top left of the printable area.
  virtual void DrawText(int x, int y, std::string_view latin1_text) = 0;
  // Ends the current page; the next drawing goes onto a new page.
  virtual void EndPage() = 0;
  // Hands the job to the printing system.
  virtual void EndJob() = 0;
  // After EndJob: empty when the job went to the printing system, else why
  // it did not (Latin-1, a clause).
  virtual std::string JobFailure() const { return {}; }
};

}  // namespace orvalia

#endif  // ORVALIA_OUTPUT_PRINT_TARGET_H_
