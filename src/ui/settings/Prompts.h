#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace gq {

// Results of message boxes and modal boxes, as the rest of the program counts them.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
// "Open folder" beside OK, in the box that tells where a file was written.
inline constexpr int IDOPENFOLDER = 100;

enum class TMsgButtons { Ok, YesNo, YesNoCancel, OkOpenFolder };
enum class TMsgIcon { Information, Question, Warning, Error };

struct TFileDialogOptions {
  QString Title;
  QString InitialDir;     // empty: the dialog picks its own
  QString FileName;       // proposed name (save dialog)
  QString Filter;         // Qt notation: "A (*.a);;B (*)"
  QString DefaultSuffix;  // added to a chosen name that has none
};

// Every question, warning, error and file dialog goes through here, so that tests can answer
// them without running a modal loop and the program shows real Qt dialogs.
class IPrompts {
 public:
  virtual ~IPrompts() = default;

  // Returns IDOK, IDYES, IDNO, IDCANCEL or IDOPENFOLDER.
  virtual int MessageBox(const QString& text, const QString& caption, TMsgButtons buttons,
                         TMsgIcon icon) = 0;
  // The chosen path, or nothing when the user cancels. The open dialog only accepts a file
  // that exists; the save dialog asks before overwriting one.
  virtual std::optional<QString> OpenFileName(const TFileDialogOptions& options) = 0;
  virtual std::optional<QString> SaveFileName(const TFileDialogOptions& options) = 0;
  // Shows one of the program's own modal boxes and returns its result.
  virtual int ExecDialog(QDialog& dialog) = 0;
};

// The real dialogs, parented to `owner` so that they are modal to it and centred on it.
class TQtPrompts : public IPrompts {
  Q_DECLARE_TR_FUNCTIONS(gq::TQtPrompts)

 public:
  explicit TQtPrompts(QWidget* owner) : Owner(owner) {}

  int MessageBox(const QString& text, const QString& caption, TMsgButtons buttons,
                 TMsgIcon icon) override;
  std::optional<QString> OpenFileName(const TFileDialogOptions& options) override;
  std::optional<QString> SaveFileName(const TFileDialogOptions& options) override;
  int ExecDialog(QDialog& dialog) override;

 private:
  QWidget* Owner;
};

// The message of the error box: a full stop is appended when the last character sorts after
// the full stop (letters, digits), not after ".", " ", "," or ")".
QString ErrorText(const QString& message);

// The application's error box for an operation that failed: caption the application title,
// error icon, OK.
void ShowErrorBox(IPrompts& prompts, const QString& message);

}  // namespace gq
