// The application, its main window with a menu, and the mouse cursor, in
// the program's own terms. No Qt type appears here.
#ifndef ORVALIA_PLATFORM_WINDOW_H_
#define ORVALIA_PLATFORM_WINDOW_H_

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "scripture/encoded_text.h"

namespace orvalia::platform {

// Anything that can own a dialog: the main window or a dialog.
class Window {
 public:
  virtual ~Window() = default;
  // The platform's own object behind the window (for the platform only).
  virtual void* NativeHandle() const = 0;
};

// A menu item: a command (command > 0, text), a separator (text nullptr),
// or a pop-up (command 0, text, and its items).
struct MenuItemTemplate {
  int command;
  const char* text;  // Latin-1; '&' marks the access key
  std::span<const MenuItemTemplate> popup;
  bool checked = false;  // a command shown with a check mark
};

struct MainWindowTemplate {
  const char* caption;  // Latin-1
  std::span<const MenuItemTemplate> menu;
  const Picture* icon;  // nullptr: none
};

enum class WindowMessageKind {
  kCreate,   // the window exists, not yet shown
  kCommand,  // a menu command
  kDestroy,  // the window has been closed and is going away
};

struct WindowMessage {
  WindowMessageKind kind;
  int command = 0;
};

class MainWindow;
using WindowProc = std::function<void(MainWindow&, const WindowMessage&)>;

// The program's main window: a grey client area under a menu bar.
class MainWindow : public Window {
 public:
  // Closes the window as the close box does: it is destroyed (kDestroy).
  virtual void Close() = 0;
  // Shows it maximised (and paints it at once).
  virtual void ShowMaximized() = 0;
  // Runs a menu command as if the user had chosen it.
  virtual void SendCommand(int command) = 0;
  // Replaces the whole menu; the items must live until the next call.
  virtual void SetMenu(std::span<const MenuItemTemplate> menu) = 0;
};

// The application: one per program. Construct it first.
class Application {
 public:
  // Uses the application object that already exists, if any (tests).
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Width of the primary screen in pixels.
  int ScreenWidth() const;

  // Creates the main window (hidden) and sends it kCreate. The window lives
  // as long as the Application.
  MainWindow& CreateMainWindow(const MainWindowTemplate& window_template,
                               WindowProc proc);

  // Runs until PostQuitMessage; returns the exit code it carried.
  int RunMessageLoop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Ends the message loop with `exit_code` once control returns to it.
void PostQuitMessage(int exit_code);

// A modal message box over `owner` (text and caption Latin-1).
void ShowMessageBox(Window* owner, Latin1View text, Latin1View caption);

// What the file chooser offers: it opens in `folder` (when it exists) and
// lists the files of the first filter first; the user may switch to the
// others. A filter is its description and its patterns ("*.xml *.zip").
struct FileFilter {
  std::string description;  // Latin-1
  std::string patterns;
};
struct FileChooser {
  std::string caption;  // Latin-1
  std::filesystem::path folder;
  std::vector<FileFilter> filters;
};

// The platform's file chooser over `owner`; nullopt when the user cancels.
std::optional<std::filesystem::path> ChooseFileToOpen(
    Window* owner, const FileChooser& chooser);
using FileChooserFunction = std::function<std::optional<std::filesystem::path>(
    Window* owner, const FileChooser& chooser)>;

// Shows `cursor` over the whole program (nullptr: the arrow) and returns the
// cursor shown before. The picture must live as long as it is shown.
const Picture* SetCursor(const Picture* cursor);

}  // namespace orvalia::platform

#endif  // ORVALIA_PLATFORM_WINDOW_H_
