// The self-help guide's dialog template and its control ids.
#ifndef ORVALIA_SELFHELP_DIALOG_AJUDA_TEMPLATE_H_
#define ORVALIA_SELFHELP_DIALOG_AJUDA_TEMPLATE_H_

#include "platform/dialog.h"

namespace orvalia::ajuda {

inline constexpr int kClose = 2;
inline constexpr int kPrintLayout = 1002;
inline constexpr int kTextView = 1011;
inline constexpr int kVerseLabel = 1012;
inline constexpr int kTopicBox = 1016;
inline constexpr int kPrint = 1023;
inline constexpr int kCopy = 1031;

// The category buttons, categories 1 to 8.
inline constexpr int kWhatToReadButton = 1034;
inline constexpr int kWhereToFindButton = 1035;
inline constexpr int kGreatChaptersButton = 1036;
inline constexpr int kThinkAboutItButton = 1037;
inline constexpr int kQuestionsButton = 1038;
inline constexpr int kPromisesButton = 1039;
inline constexpr int kSalvationButton = 1040;
inline constexpr int kInvitationButton = 1041;

// The ">" markers: category c's stands at kFirstMarker - 1 + c. The last two
// belong to no category and are only ever blanked.
inline constexpr int kFirstMarker = 2001;
inline constexpr int kLastMarker = 2010;

extern const platform::DialogTemplate kTemplate;

}  // namespace orvalia::ajuda

#endif  // ORVALIA_SELFHELP_DIALOG_AJUDA_TEMPLATE_H_
