/*
 * Loads and stores the console buffer setting, and runs the menu that picks it together with the
 * label that shows the script's size. A choice in the menu goes through SetBuffer, which checks
 * the matching action, hands the limit to the document and redraws the label; the choice is then
 * written to the settings file if a path was set. Changes to the document's frames reach FSize
 * through signals, and each handler updates FSize before it calls Refresh, which reads the size
 * from there.
 */
#include "ui/console/ConsoleBufferCommand.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <array>

#include "script/ConsoleLimit.h"
#include "settings/IniFile.h"
#include "ui/Document.h"
#include "ui/frames/CountText.h"
#include "ui/settings/Settings.h"
#include "ui/widgets/FitText.h"
#include "ui/widgets/MessageColor.h"
#include "ui/widgets/TextLocale.h"

namespace gq {

namespace {

constexpr const char* Section = "Main";
constexpr const char* Key = "ConsoleBuffer";
// Room between the size and the total.
constexpr int Gap = 6;

struct TBufferChoice {
  const char* ObjectName;
  const char* Caption;  // its %1 the buffer's bytes
  std::uint64_t Buffer;
};

// The order here is also the order of the menu's actions: SetBuffer finds an action by its index
// in this table.
constexpr std::array<TBufferChoice, 3> Choices = {{
    {"mniBufferClassic", QT_TRANSLATE_NOOP("gq::TConsoleBufferCommand", "Classic (%1 bytes)"),
     ClassicConsoleBuffer},
    {"mniBufferModern", QT_TRANSLATE_NOOP("gq::TConsoleBufferCommand", "Modern (%1 bytes)"),
     ModernConsoleBuffer},
    {"mniBufferNone", QT_TRANSLATE_NOOP("gq::TConsoleBufferCommand", "No limit"), NoConsoleLimit},
}};

bool IsChoice(std::uint64_t buffer) {
  return std::any_of(Choices.begin(), Choices.end(),
                     [buffer](const TBufferChoice& c) { return c.Buffer == buffer; });
}

}  // namespace

// The seed file counts only while nothing exists at `path`; once that file is there, it alone
// decides, even if it lacks the key. A file that cannot be read is treated as an empty one, which
// ends in the classic buffer.
std::uint64_t ReadConsoleBuffer(const QString& path, const QString& seedPath) {
  const bool seeded = !seedPath.isEmpty() && !QFileInfo::exists(path);
  const TIniFile ini = ReadSettingsText(seeded ? seedPath : path).value_or(TIniFile());
  // The sign is tested before the number becomes unsigned, since a negative one would turn into a
  // huge size.
  if (const auto text = ini.ReadString(Section, Key))
    if (const auto value = ParseIniInt(*text); value && *value >= 0 && IsChoice(*value))
      return static_cast<std::uint64_t>(*value);
  return ClassicConsoleBuffer;
}

bool WriteConsoleBuffer(const QString& path, std::uint64_t buffer) {
  // A file that cannot be read is not written over with this alone.
  std::optional<TIniFile> read = ReadSettingsText(path);
  if (!read) return false;
  TIniFile& ini = *read;
  // The key is set in the text just read, so the file's other settings are written back with it.
  ini.WriteString(Section, Key, std::to_string(buffer));
  return WriteSettingsText(path, ini.Text());
}

TConsoleBufferCommand::TConsoleBufferCommand(TDocument& doc, QWidget* client, QLabel* total,
                                             QWidget* window)
    : QObject(window), Doc(doc), Total(total) {
  lblScriptSize = new QLabel(client);
  lblScriptSize->setObjectName(QStringLiteral("lblScriptSize"));
  lblScriptSize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  mnuConsoleBuffer = new QMenu(tr("Console buffer"), window);
  mnuConsoleBuffer->setObjectName(QStringLiteral("mnuConsoleBuffer"));
  FBufferGroup = new QActionGroup(this);
  for (const TBufferChoice& choice : Choices) {
    QString caption = tr(choice.Caption);
    if (choice.Buffer != NoConsoleLimit) caption = caption.arg(NumberText(choice.Buffer));
    QAction* action = mnuConsoleBuffer->addAction(caption);
    action->setObjectName(QString::fromLatin1(choice.ObjectName));
    action->setCheckable(true);
    FBufferGroup->addAction(action);
    // QAction emits triggered when the user picks it, not on setChecked, so the checking done in
    // SetBuffer neither comes back here nor writes the file.
    connect(action, &QAction::triggered, this, [this, buffer = choice.Buffer] {
      SetBuffer(buffer);
      // Remembering the choice is a convenience: a settings file that cannot be written is
      // told of when the window closes.
      if (!FSettingsPath.isEmpty()) WriteConsoleBuffer(FSettingsPath, buffer);
    });
  }

  // FSize must match the list before the handlers below apply their changes to it.
  FSize.Reset(Doc.Frames());
  connect(&Doc, &TDocument::Reset, this, [this] {
    FSize.Reset(Doc.Frames());
    Refresh();
  });
  connect(&Doc, &TDocument::FramesInserted, this, [this](int index, int count) {
    FSize.Inserted(Doc.Frames(), index, count);
    Refresh();
  });
  // The frames are already gone from the document, so FSize is given only their range.
  connect(&Doc, &TDocument::FramesRemoved, this, [this](int index, int count) {
    FSize.Removed(index, count);
    Refresh();
  });
  connect(&Doc, &TDocument::FramesChanged, this, [this](int first, int count) {
    FSize.Changed(Doc.Frames(), first, count);
    Refresh();
  });
  // Comes last because it needs the menu's actions, the label and a filled FSize.
  SetBuffer(ClassicConsoleBuffer);
}

// The fallback to the classic buffer means that one action always matches; the group is exclusive,
// so checking it unchecks the one before.
void TConsoleBufferCommand::SetBuffer(std::uint64_t buffer) {
  FBuffer = IsChoice(buffer) ? buffer : ClassicConsoleBuffer;
  for (std::size_t i = 0; i < Choices.size(); ++i)
    if (Choices[i].Buffer == FBuffer)
      FBufferGroup->actions().at(static_cast<int>(i))->setChecked(true);
  Doc.SetConsoleLimit(FBuffer);
  Refresh();
}

void TConsoleBufferCommand::Refresh() {
  const std::uint64_t size = FSize.Bytes(Doc.GameFPS());
  const QString bytes = BytesText(size);
  const bool passes = PassesConsoleLimit(size, FBuffer);
  QPalette palette = lblScriptSize->palette();
  // The normal colour is taken from the total's label, because this label's own palette may still
  // hold the red of an earlier call.
  palette.setColor(QPalette::WindowText, passes ? MessageColor(palette, Qt::red)
                                                : Total->palette().color(QPalette::WindowText));
  lblScriptSize->setPalette(palette);
  QString tip;
  if (passes) {
    tip = tr("%1: the game's console runs a script only when all of it, and a byte more, fits in "
             "its buffer of %2 bytes (Options > Console buffer): this one would do nothing "
             "there. Save offers to save it as scripts that run one after the other.")
              .arg(bytes, NumberText(FBuffer));
  } else if (FBuffer == NoConsoleLimit) {
    tip = tr("%1: the size of the script when saved").arg(bytes);
  } else {
    tip = tr("%1: the size of the script when saved; the game's console runs at most %2 bytes at "
             "a time")
              .arg(bytes, NumberText(FBuffer));
  }
  // As rich text the tip is wrapped to a width that reads, not laid out on one long line.
  lblScriptSize->setToolTip(QStringLiteral("<p>") + tip.toHtmlEscaped() + QStringLiteral("</p>"));

  // Right of it the total's text, which grows leftward from the total's right edge; left of it
  // the colour panels, which it never covers.
  const QRect total = Total->geometry();
  // QRect::right() is the last pixel inside, hence the + 1. With right() at 299 and a total text
  // 60 wide, the size must end at 300 - 60 - 6 = 234; a size text 50 wide then starts at 184.
  const int right = total.right() + 1 - Total->fontMetrics().horizontalAdvance(Total->text()) - Gap;
  const QFontMetrics metrics = lblScriptSize->fontMetrics();
  lblScriptSize->setText(FitText(metrics, {bytes, ShortBytesText(size)}, right - FLeftBound));
  const int width = metrics.horizontalAdvance(lblScriptSize->text());
  lblScriptSize->setGeometry(right - width, total.top(), width, total.height());
}

}  // namespace gq
