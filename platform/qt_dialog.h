// The Qt side of a dialog: for the platform's own sources and for tests that
// drive real widgets. Dialog code never includes this.
#ifndef ORVALIA_PLATFORM_QT_DIALOG_H_
#define ORVALIA_PLATFORM_QT_DIALOG_H_

#include <QDialog>
#include <QFont>
#include <QString>
#include <map>
#include <memory>

#include "platform/dialog.h"
#include "platform/qt_dialog_font.h"
#include "platform/qt_template_dialog.h"
#include "platform/qt_text.h"

class QPainter;

namespace orvalia::platform {

// The room a picture drawn at `at` in a client area of size `client` has:
// whole and inside the client area, with as much space on its right as on
// its left. A larger picture is drawn smaller to fit, keeping its
// proportions, so the dialog keeps its size and the picture is never cut.
QSize PictureRoom(QSize client, QPoint at);

class QtDialog : public QDialog, public Dialog, public TemplateDialog {
 public:
  // Builds the controls and sends kInit; the dialog is not yet shown. Its
  // accessibility events go to `events`, Qt's when none is given; its
  // prints to `printer`, the default printer when none is given.
  QtDialog(QWidget* owner, const DialogTemplate& dialog_template,
           DialogProc proc, AccessibleEventSink* events = nullptr,
           PrinterSource* printer = nullptr);
  ~QtDialog() override;

  // Shows the dialog without its own loop (tests): returns at once.
  void Open();
  // Shows it modally and returns the result given to End.
  int RunModal();

  bool Ended() const { return ended_; }
  int Result() const { return result_; }
  // TemplateDialog
  QWidget* Control(int id) const override;
  const DialogTemplate& Template() const override { return template_; }
  QWidget* Widget() override { return this; }
  using TemplateDialog::Widget;
  AccessibleEventSink& AccessibleEvents() override { return events_; }

  const DialogUnits& Units() const { return units_; }
  // Sends a command to the procedure as a control would.
  void Notify(int id, Notification notification);

  // Dialog
  void* NativeHandle() const override;
  void SetText(int id, Latin1View latin1) override;
  std::string GetText(int id, std::size_t max_chars) const override;
  std::optional<std::string> GetTypedText(int id,
                                          std::size_t max_chars) const override;
  int AddItem(int id, Latin1View latin1) override;
  void ResetItems(int id) override;
  int ItemCount(int id) const override;
  int GetSelection(int id) const override;
  void SetSelection(int id, int index) override;
  std::optional<std::string> ItemText(int id, int index) const override;
  void ShowDropDown(int id, bool show) override;
  bool IsChecked(int id) const override;
  void SetChecked(int id, bool checked) override;
  void SelectAll(int id) override;
  void Copy(int id) override;
  void End(int result) override;
  int FocusId() const override;
  int ShowMessageBox(Latin1View text, Latin1View caption,
                     MessageBoxStyle style) override;
  int ShowMessageBoxTitledBy(Latin1View text, int field_id,
                             MessageBoxStyle style) override;
  void DrawPicture(const Picture& picture, int x, int y, int width,
                   int height) override;
  PrinterSource& Printer() override { return printer_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* CreateControl(const ControlTemplate& control);
  int ShowBox(const QString& text, const QString& caption,
              MessageBoxStyle style);
  void FocusFirstTabStop();
  void ChainTabStops();

  DialogTemplate template_;
  DialogProc proc_;
  AccessibleEventSink& events_;
  PrinterSource& printer_;
  QFont font_;
  DialogUnits units_;
  std::map<int, QWidget*> controls_;
  std::map<QWidget*, int> ids_;
  int default_id_ = 0;
  bool ended_ = false;
  int result_ = 0;
  QPainter* painter_ = nullptr;
};

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_QT_DIALOG_H_
