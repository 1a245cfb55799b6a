// The Bible reader's dialog template and its control ids.
#ifndef ORVALIA_READER_DIALOG_BIBLIA_TEMPLATE_H_
#define ORVALIA_READER_DIALOG_BIBLIA_TEMPLATE_H_

#include "platform/dialog.h"

namespace orvalia::biblia {

// Each id is a message id that ReaderDialogProc switches on, so no two may be equal, and none may
// equal the reader's commands, which are numbered from 1100.
inline constexpr int kClose = 2;
inline constexpr int kNewBookList = 1000;
inline constexpr int kChapterText = 1001;
inline constexpr int kPrintLayout = 1002;
inline constexpr int kOldBookList = 1010;
inline constexpr int kTestamentLabel = 1012;
inline constexpr int kNewChapterList = 1016;
inline constexpr int kOldChapterList = 1017;
inline constexpr int kPrint = 1022;
inline constexpr int kCopy = 1031;

// Its Tab order is kTabOrder in biblia_template.cpp, not the order of its controls.
extern const platform::DialogTemplate kTemplate;

}  // namespace orvalia::biblia

#endif  // ORVALIA_READER_DIALOG_BIBLIA_TEMPLATE_H_
