// Where the accessibility events of a dialog go: to a screen reader through
// Qt, or to whatever the dialog was made with in its place (a test that
// watches what a screen reader would be told). Platform-internal.
#ifndef ORVALIA_PLATFORM_QT_ACCESSIBLE_EVENTS_H_
#define ORVALIA_PLATFORM_QT_ACCESSIBLE_EVENTS_H_

class QAccessibleEvent;

namespace orvalia::platform {

class AccessibleEventSink {
 public:
  virtual ~AccessibleEventSink() = default;
  // An event the dialog sends a screen reader.
  virtual void Send(QAccessibleEvent& event) = 0;
  // An event Qt sent a screen reader itself (a widget shown): Qt's own
  // path has nothing more to do, another sink may want to know.
  virtual void SentByQt(QAccessibleEvent& event) = 0;
};

// The sink of Qt's own accessibility: what a screen reader listens to.
AccessibleEventSink& QtAccessibleEvents();

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_ACCESSIBLE_EVENTS_H_
