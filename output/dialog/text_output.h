// The two text-output routines every text dialog's buttons call: print a
// text on the default printer, copy a text view to the clipboard.
#ifndef ORVALIA_OUTPUT_DIALOG_TEXT_OUTPUT_H_
#define ORVALIA_OUTPUT_DIALOG_TEXT_OUTPUT_H_

#include "output/dialog/copy_to_clipboard.h"
#include "output/dialog/print_text.h"

#endif  // ORVALIA_OUTPUT_DIALOG_TEXT_OUTPUT_H_
