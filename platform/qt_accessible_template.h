// What a dialog's template says about one of its widgets to a screen reader:
// whether it is shown at all, whether it is there for the eye alone, which
// button a marker checks, which static is a status line. Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_ACCESSIBLE_TEMPLATE_H_
#define ORVALIA_PLATFORM_QT_ACCESSIBLE_TEMPLATE_H_

#include <QString>
#include <QWidget>
#include <optional>

#include "platform/dialog.h"
#include "platform/qt_template_dialog.h"

namespace orvalia::platform {

// Marks a static that labels a control for the eye alone (most such statics
// have no id to find their template by).
inline constexpr char kEyeLabel[] = "orvalia_eye_label";

// The template of the control `widget` is, or of control `id`; nullptr
// when there is none.
const ControlTemplate* TemplateOf(const QWidget* widget);
const ControlTemplate* TemplateOf(const TemplateDialog& dialog, int id);

bool IsBlank(const QString& text);

// A control the program never shows (the print layout edit) is no part of
// the dialog a screen reader walks through.
bool IsOffstage(const QWidget* widget);

// What the eye alone needs: a black rule or frame, a marker beside a button
// (its checked state tells a screen reader the same), a static whose text
// is the description of a control, and a blank static.
bool IsDecoration(const QWidget* widget);

// Whether a category button is the checked one, as the ">" marker beside it
// shows; nullopt for a button no marker stands beside.
std::optional<bool> CheckedByMarker(const QWidget* button);

// Whether the static is a status line a screen reader reads out.
bool IsLiveStatus(const QWidget* label);

// A button's text without its access-key marks.
QString WithoutMnemonic(QString text);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_ACCESSIBLE_TEMPLATE_H_
