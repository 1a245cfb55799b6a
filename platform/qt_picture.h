// Pictures made into Qt images and cursors (platform sources only).
#ifndef ORVALIA_PLATFORM_QT_PICTURE_H_
#define ORVALIA_PLATFORM_QT_PICTURE_H_

#include <QImage>

#include "platform/picture.h"

namespace orvalia::platform {

QImage ToQImage(const Picture& picture);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_PICTURE_H_
