// The application, the main window with its menu, the cursor, and pictures
// made into Qt images.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>
#include <memory>

#include "platform/qt_message_box.h"
#include "platform/qt_picture.h"
#include "platform/qt_style.h"
#include "platform/qt_text.h"
#include "platform/qt_translations.h"
#include "platform/window.h"

namespace orvalia::platform {

namespace {

// The exit code PostQuitMessage asked for, when asked before the loop ran.
bool quit_posted = false;
int quit_code = 0;
bool loop_running = false;

// The main window's menu bar. A command on the bar itself leaves its item
// unhighlighted while the command runs (a modal dialog, mostly): chosen by
// its key, Qt would keep it highlighted until the command returns.
class MenuBar : public QMenuBar {
 public:
  using QMenuBar::QMenuBar;
  // As the mouse leaving the bar does.
  void DropHighlight() {
    QEvent leave(QEvent::Leave);
    leaveEvent(&leave);
  }
};

class QtMainWindow : public QMainWindow, public MainWindow {
 public:
  QtMainWindow(const MainWindowTemplate& window_template, WindowProc proc)
      : proc_(std::move(proc)) {
    setWindowTitle(ToQString(window_template.caption));
    if (window_template.icon != nullptr) {
      setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(*window_template.icon))));
    }
    // The client area shows nothing but the grey background.
    auto* client = new QWidget(this);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    auto* bar = new MenuBar(this);
    setMenuBar(bar);
    AddItems(bar, nullptr, window_template.menu);
  }

  void* NativeHandle() const override {
    return static_cast<QWidget*>(const_cast<QtMainWindow*>(this));
  }
  void Close() override { close(); }
  void ShowMaximized() override {
    // Without a window manager "maximised" means nothing: take the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      setGeometry(screen->availableGeometry());
    }
    showMaximized();
    repaint();
  }
  void SendCommand(int command) override {
    proc_(*this, WindowMessage{WindowMessageKind::kCommand, command});
  }
  void SetMenu(std::span<const MenuItemTemplate> menu) override {
    // A new bar: the old one goes once the command that asked for the new
    // one (one of its own items, often) has returned.
    auto* bar = new MenuBar(this);
    AddItems(bar, nullptr, menu);
    setMenuBar(bar);
  }
  void Create() { proc_(*this, WindowMessage{WindowMessageKind::kCreate}); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    if (destroyed_) return;
    destroyed_ = true;
    proc_(*this, WindowMessage{WindowMessageKind::kDestroy});
  }

 private:
  // Items on the menu bar itself (menu nullptr) or in a pop-up.
  void AddItems(MenuBar* bar, QMenu* menu,
                std::span<const MenuItemTemplate> items) {
    for (const MenuItemTemplate& item : items) {
      if (item.text == nullptr) {
        if (menu != nullptr) {
          menu->addSeparator();
        } else {
          bar->addSeparator();
        }
        continue;
      }
      const QString text = ToQString(item.text);
      if (item.command == 0) {
        QMenu* popup =
            menu != nullptr ? menu->addMenu(text) : bar->addMenu(text);
        // A separator shows wherever the menu puts one, also above the
        // first item, where Qt would hide it.
        popup->setSeparatorsCollapsible(false);
        AddItems(bar, popup, item.popup);
        continue;
      }
      QAction* action =
          menu != nullptr ? menu->addAction(text) : bar->addAction(text);
      if (item.checked) {
        action->setCheckable(true);
        action->setChecked(true);
      }
      const int command = item.command;
      connect(action, &QAction::triggered, this, [this, bar, menu, command] {
        if (menu == nullptr) bar->DropHighlight();
        SendCommand(command);
      });
    }
  }

  WindowProc proc_;
  bool destroyed_ = false;
};

}  // namespace

struct Application::Impl {
  std::unique_ptr<QApplication> own_application;
  std::unique_ptr<QTranslator> qt_translations;
  std::unique_ptr<QtMainWindow> main_window;
};

Application::Application(int& argc, char** argv) : impl_(new Impl) {
  if (QApplication::instance() == nullptr) {
    impl_->own_application = std::make_unique<QApplication>(argc, argv);
  }
  impl_->qt_translations = InstallQtTranslations();
  if (dynamic_cast<ProgramStyle*>(QApplication::style()) == nullptr) {
    QApplication::setStyle(new ProgramStyle);
  }
  quit_posted = false;
  // The loop ends by PostQuitMessage alone, not when a dialog closes while
  // no other window is visible.
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

int Application::ScreenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().width() : 0;
}

MainWindow& Application::CreateMainWindow(
    const MainWindowTemplate& window_template, WindowProc proc) {
  impl_->main_window =
      std::make_unique<QtMainWindow>(window_template, std::move(proc));
  impl_->main_window->Create();
  return *impl_->main_window;
}

int Application::RunMessageLoop() {
  if (quit_posted) {
    // Posted before the loop ran: Qt keeps no such request.
    quit_posted = false;
    return quit_code;
  }
  loop_running = true;
  const int exit_code = QApplication::exec();
  loop_running = false;
  quit_posted = false;
  return exit_code;
}

namespace {

QWidget* OwnerWidget(Window* owner) {
  return owner == nullptr ? nullptr
                          : static_cast<QWidget*>(owner->NativeHandle());
}

}  // namespace

void ShowMessageBox(Window* owner, Latin1View text, Latin1View caption) {
  ExecMessageBox(OwnerWidget(owner), QMessageBox::NoIcon, ToQString(caption),
                 ToQString(text));
}

std::optional<std::filesystem::path> ChooseFileToOpen(
    Window* owner, const FileChooser& chooser) {
  QStringList filters;
  for (const FileFilter& filter : chooser.filters) {
    filters << ToQString(filter.description) + " (" +
                   ToQString(filter.patterns) + ")";
  }
  const QString file = QFileDialog::getOpenFileName(
      OwnerWidget(owner), ToQString(chooser.caption),
      QStringFromUtf8(FileNameText(chooser.folder)), filters.join(";;"));
  if (file.isEmpty()) return std::nullopt;
  return std::filesystem::path(Utf8FromQString(file).bytes());
}

void PostQuitMessage(int exit_code) {
  if (loop_running) {
    QCoreApplication::exit(exit_code);
    return;
  }
  // Qt's exit() outside its loop would end every modal dialog's loop at
  // once until the main loop runs; keep the request for that loop instead.
  quit_posted = true;
  quit_code = exit_code;
}

const Picture* SetCursor(const Picture* cursor) {
  static const Picture* current = nullptr;
  const Picture* previous = current;
  current = cursor;
  if (cursor == nullptr) {
    while (QGuiApplication::overrideCursor() != nullptr) {
      QGuiApplication::restoreOverrideCursor();
    }
  } else {
    const QCursor shape(QPixmap::fromImage(ToQImage(*cursor)), cursor->hot_x,
                        cursor->hot_y);
    if (QGuiApplication::overrideCursor() != nullptr) {
      QGuiApplication::changeOverrideCursor(shape);
    } else {
      QGuiApplication::setOverrideCursor(shape);
    }
  }
  // The program is busy while it changes cursors: show the change now,
  // without taking any input.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return previous;
}

}  // namespace orvalia::platform
