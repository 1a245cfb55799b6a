// The program's pictures, drawn by its own code the first time they are
// asked for: bitmaps 126 (splash) and 114 (About), icon 107 and the busy
// cursor frames 500 to 510.
#ifndef ORVALIA_RESOURCES_PICTURES_H_
#define ORVALIA_RESOURCES_PICTURES_H_

#include "platform/picture.h"

namespace orvalia::resources {

inline constexpr int kSplashBitmap = 126;  // 449 x 230
inline constexpr int kAboutBitmap = 114;   // 173 x 134
inline constexpr int kProgramIcon = 107;   // 32 x 32
// The busy cursor's frames.
inline constexpr int kFirstBusyCursor = 500;
inline constexpr int kLastBusyCursor = 510;

// Bitmap 126 or 114; any other number gives an empty picture.
const platform::Picture& GetBitmap(int id);
const platform::Picture& GetProgramIcon();
// Cursor kFirstBusyCursor to kLastBusyCursor, the frames the search shows (a
// clock whose hand goes from one o'clock to eleven); any other number gives
// the first.
const platform::Picture& GetBusyCursor(int id);

}  // namespace orvalia::resources

#endif  // ORVALIA_RESOURCES_PICTURES_H_
