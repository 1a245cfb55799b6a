/*
 * Checks that CopyToClipboard copies one read-only view of a Qt dialog to the system clipboard.
 * The clipboard must hold plain text only, with each CRLF pair turned into LF. The copied view
 * must be left wholly selected, and a second view must be left without a selection.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextEdit>

#include "output/dialog/copy_to_clipboard.h"
#include "platform/qt_dialog.h"

namespace orvalia {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

constexpr ControlTemplate kControls[] = {
    {1001, ControlKind::kEdit, "", 4, 4, 200, 80,
     platform::kTabStop | platform::kBorder | platform::kVScroll |
         platform::kMultiLine | platform::kReadOnly},
    {1011, ControlKind::kEdit, "", 4, 90, 200, 40,
     platform::kTabStop | platform::kBorder | platform::kMultiLine |
         platform::kReadOnly},
};
constexpr DialogTemplate kTemplate = {
    "COPIA",  0,       0,        0,  210,
    140,      "Copia", "System", 10, platform::kCaption | platform::kSysMenu,
    kControls};

TEST(CopyToClipboard, PutsTheWholeViewOnTheClipboardAndLeavesItSelected) {
  platform::QtDialog dialog(
      nullptr, kTemplate,
      [](platform::Dialog&, const platform::Message&) { return false; });
  dialog.Open();
  const std::string text =
      "Cap\xEDtulo 1\r\n1 Primeira linha, cora\xE7\xE3o.\r\n2 Segunda.\r\n";
  dialog.SetText(1001, text);
  // The second view has text, so a selection made there by mistake would show up in the check at
  // the end.
  dialog.SetText(1011, "outra vista");
  // Other text is put on the clipboard first, so a copy that does nothing fails the text check.
  QApplication::clipboard()->setText(QStringLiteral("antes"));

  CopyToClipboard(dialog, 1001);

  // The string's bytes are Latin-1, so they are decoded the same way before CRLF pairs become LF.
  QString expected = QString::fromLatin1(text.data(), text.size());
  expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->formats(), QStringList{QStringLiteral("text/plain")})
      << "plain text only, no rich-text forms";
  EXPECT_EQ(copied->text(), expected);

  auto* view = qobject_cast<QTextEdit*>(dialog.Control(1001));
  ASSERT_NE(view, nullptr);
  QTextCursor selection = view->textCursor();
  EXPECT_EQ(selection.selectionStart(), 0);
  // A QTextDocument's characterCount includes one closing paragraph separator, so minus one is the
  // end of the visible text.
  EXPECT_EQ(selection.selectionEnd(), view->document()->characterCount() - 1);
  // The other view is left alone.
  auto* other = qobject_cast<QTextEdit*>(dialog.Control(1011));
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->textCursor().hasSelection());
}

}  // namespace
}  // namespace orvalia
