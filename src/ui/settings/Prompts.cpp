/*
 * Puts the program's questions to the user through Qt's message boxes and file dialogs, and turns
 * the answers into plain results: an ID code for a box, a path or nothing for a file. Each dialog
 * runs modally and belongs to Owner, so a call returns only when the user has answered.
 * ShowErrorBox works through the IPrompts interface instead, so it serves whichever implementation
 * it is handed.
 */
#include "ui/settings/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "model/Constants.h"

namespace gq {

int TQtPrompts::MessageBox(const QString& text, const QString& caption, TMsgButtons buttons,
                           TMsgIcon icon) {
  QMessageBox box(Owner);
  box.setWindowTitle(caption);
  // Texts carry file names and script tokens: "<b>" must show as typed, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  switch (icon) {
    case TMsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case TMsgIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case TMsgIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case TMsgIcon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
  }
  // Stays null unless the box has this button, and the check after exec relies on that.
  QPushButton* openFolder = nullptr;
  switch (buttons) {
    case TMsgButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case TMsgButtons::OkOpenFolder:
      openFolder = box.addButton(tr("Open folder"), QMessageBox::ActionRole);
      box.setStandardButtons(QMessageBox::Ok);
      // Enter and Escape both mean OK here, so the folder opens only when its button is chosen.
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case TMsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      // Escape, or closing the box, answers No; where there is a Cancel button it answers Cancel
      // instead.
      box.setEscapeButton(QMessageBox::No);
      break;
    case TMsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  const int result = box.exec();
  // Checked before the result is mapped: an added button has no standard code, so the value from
  // exec cannot name it.
  if (openFolder && box.clickedButton() == openFolder) return IDOPENFOLDER;
  switch (result) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Ok:
      return IDOK;
    default:
      return IDCANCEL;
  }
}

namespace {

std::optional<QString> RunFileDialog(QWidget* owner, const TFileDialogOptions& options,
                                     QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, options.Title, options.InitialDir, options.Filter);
  dialog.setAcceptMode(mode);
  // Opening requires a file that exists, while saving must also accept a name that is new.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // Added to a typed name that has no suffix: with "txt", "part" becomes "part.txt".
  dialog.setDefaultSuffix(options.DefaultSuffix);
  if (!options.FileName.isEmpty()) dialog.selectFile(options.FileName);
  // A cancelled dialog gives nothing, which callers can tell from a path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace

std::optional<QString> TQtPrompts::OpenFileName(const TFileDialogOptions& options) {
  return RunFileDialog(Owner, options, QFileDialog::AcceptOpen);
}

std::optional<QString> TQtPrompts::SaveFileName(const TFileDialogOptions& options) {
  return RunFileDialog(Owner, options, QFileDialog::AcceptSave);
}

// setParent would reset the window flags, so they are passed along; with Qt::Dialog among them the
// box stays a window of its own instead of being drawn inside Owner. A dialog that already has a
// parent keeps it.
int TQtPrompts::ExecDialog(QDialog& dialog) {
  // A box the document makes knows no window: it is the main window's, modal to it.
  if (!dialog.parentWidget() && Owner) dialog.setParent(Owner, dialog.windowFlags() | Qt::Dialog);
  return dialog.exec();
}

QString ErrorText(const QString& message) {
  // Letters and digits come after the full stop in character order, so "Cannot open a1" gains one,
  // while a message ending in ".", "!" or ")" stays as it is. The empty check must come first, as
  // back() needs a character.
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void ShowErrorBox(IPrompts& prompts, const QString& message) {
  prompts.MessageBox(ErrorText(message), QString::fromLatin1(ProductName), TMsgButtons::Ok,
                     TMsgIcon::Error);
}

}  // namespace gq
