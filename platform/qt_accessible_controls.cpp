// The interfaces of a dialog and of its buttons, drop-down lists and
// statics, where Qt's own would have a screen reader hear too little or too
// much (a dialog's hidden controls, a category marker, a status line, a
// drop-down list's name).
#include "platform/qt_accessible_controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

#include "platform/qt_accessibility.h"
#include "platform/qt_accessible_template.h"
#include "platform/qt_controls.h"

namespace orvalia::platform {
namespace {

// A dialog: its reachable controls, without those it never shows.

class DialogAccessible : public QAccessibleWidget {
 public:
  explicit DialogAccessible(TemplateDialog& dialog)
      : QAccessibleWidget(dialog.Widget(), QAccessible::Dialog) {}

  int childCount() const override {
    return static_cast<int>(Reachable().size());
  }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Reachable();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(
        Reachable().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Reachable() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && !IsOffstage(child) &&
          !IsDecoration(child) && !IsAnnouncer(child)) {
        children.append(child);
      }
    }
    return children;
  }
};

// --------------------------------------------------------------------------
// A push button of a dialog: as Qt's own, and checked when the template's
// marker beside it says so. Such a button is one of a set of which one is
// current: a radio button to a screen reader, which says whether it is the
// checked one (for a push button's checked state it says nothing).

class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QPushButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QAccessible::Role role() const override {
    return CheckedByMarker(Button()).has_value() ? QAccessible::RadioButton
                                                 : QAccessible::Button;
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString name = Button()->accessibleName();
        // "&Fechar " is "Fechar": no mnemonic mark, no trailing space.
        return name.isEmpty() ? WithoutMnemonic(Button()->text()).trimmed()
                              : name;
      }
      case QAccessible::Accelerator:
        return QKeySequence::mnemonic(Button()->text())
            .toString(QKeySequence::NativeText);
      default:
        return QAccessibleWidget::text(t);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    state.defaultButton = Button()->isDefault();
    if (const std::optional<bool> checked = CheckedByMarker(Button())) {
      state.checkable = true;
      state.checked = *checked;
    }
    return state;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Button()->isEnabled()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      if (Button()->isEnabled()) Button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) {
      const QKeySequence key = QKeySequence::mnemonic(Button()->text());
      if (!key.isEmpty()) return {key.toString(QKeySequence::NativeText)};
      return {};
    }
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

// --------------------------------------------------------------------------
// A drop-down list of a dialog (never editable): as Qt's own, but named for
// what it holds and then the chosen item ("Tópicos: Em perigo"), the chosen
// item also its value. Qt's own is named by the chosen item alone, and the
// template's name is lost as soon as an item is chosen; screen readers say
// only the name of a focused drop-down list, not its value.

class ComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(QComboBox* combo)
      : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view())
                      : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == Combo()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString name = Combo()->accessibleName();
        const QString chosen = Combo()->currentText();
        if (name.isEmpty() || chosen.isEmpty()) return name + chosen;
        return name + QStringLiteral(": ") + chosen;
      }
      case QAccessible::Value:
        return Combo()->currentText();
      default:
        return QAccessibleWidget::text(t);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    const auto* ours = dynamic_cast<const ComboBox*>(Combo());
    state.expanded =
        ours != nullptr ? ours->ListOpen() : Combo()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} +
           QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      if (Combo()->view()->isVisible()) {
        Combo()->hidePopup();
      } else {
        Combo()->showPopup();
      }
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// --------------------------------------------------------------------------
// A static of a dialog: named by its text. A status line is a status bar,
// found again where it stands; its news is read out by the dialog's
// announcer, outside the dialog.

class StaticAccessible : public QAccessibleWidget {
 public:
  explicit StaticAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return IsLiveStatus(widget()) ? QAccessible::StatusBar
                                  : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? Label()->text() : name;
    }
    return QAccessibleWidget::text(t);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && Label()->buddy() != nullptr) {
      if (QAccessibleInterface* buddy =
              QAccessible::queryAccessibleInterface(Label()->buddy())) {
        related.append({buddy, QAccessible::Labelled});
      }
    }
    return related;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

}  // namespace

QAccessibleInterface* MakeDialogAccessible(TemplateDialog& dialog) {
  return new DialogAccessible(dialog);
}
QAccessibleInterface* MakeButtonAccessible(QPushButton* button) {
  return new ButtonAccessible(button);
}
QAccessibleInterface* MakeComboBoxAccessible(QComboBox* combo) {
  return new ComboBoxAccessible(combo);
}
QAccessibleInterface* MakeStaticAccessible(QLabel* label) {
  return new StaticAccessible(label);
}

}  // namespace orvalia::platform
