#include "ui/effects/EffectPreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "script/ConsoleLimit.h"
#include "script/ScriptError.h"
#include "script/ScriptSize.h"
#include "script/ScriptWriter.h"
#include "ui/DocumentCommands.h"
#include "ui/frames/CountText.h"
#include "ui/frames/FrameGrid.h"
#include "ui/frames/PreviewStrip.h"
#include "ui/widgets/MessageColor.h"
#include "ui/widgets/TextLocale.h"

namespace gq {

TEffectPreview::TEffectPreview(QWidget* parent) : QWidget(parent) {
  // The preview is a preview strip of its own, over frames that only this box sees.
  FPreviewGrid = new TFrameGrid(FPreviewFrames, this);
  FPreviewGrid->hide();
  pnlAnim = new TPreviewStrip(*FPreviewGrid, this);
  pnlAnim->setObjectName(QStringLiteral("pnlAnim"));
  pnlAnim->setFixedSize(412, 22);
  pnlAnim->SetLoop(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(pnlAnim);

  auto* facts = new QHBoxLayout;
  lblFrames = new QLabel(this);
  lblFrames->setObjectName(QStringLiteral("lblFrames"));
  lblDuration = new QLabel(this);
  lblDuration->setObjectName(QStringLiteral("lblDuration"));
  lblLongest = new QLabel(this);
  lblLongest->setObjectName(QStringLiteral("lblLongest"));
  facts->addWidget(lblFrames);
  facts->addWidget(lblDuration);
  facts->addStretch();
  column->addLayout(facts);
  // A line of its own: with the bytes beside the characters it is as wide as the preview.
  column->addWidget(lblLongest);
  // What the frames do to the script, and past the console's buffer the parts Save would make.
  lblScript = new QLabel(this);
  lblScript->setObjectName(QStringLiteral("lblScript"));
  lblScript->setWordWrap(true);
  lblScript->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblScript->setFixedHeight(2 * fontMetrics().lineSpacing());
  column->addWidget(lblScript);

  // The warning and the error share room kept for them, so that nothing below moves when one
  // comes or goes.
  auto* messages = new QWidget(this);
  auto* messageColumn = new QVBoxLayout(messages);
  messageColumn->setContentsMargins(0, 0, 0, 0);
  lblWarning = new QLabel(messages);
  lblWarning->setObjectName(QStringLiteral("lblWarning"));
  SetMessageColor(*lblWarning, QColor(0x8a, 0x5a, 0x00));
  lblWarning->setWordWrap(true);
  messageColumn->addWidget(lblWarning);
  lblError = new QLabel(messages);
  lblError->setObjectName(QStringLiteral("lblError"));
  SetMessageColor(*lblError, QColor(0xb0, 0x00, 0x00));
  lblError->setWordWrap(true);
  messageColumn->addWidget(lblError);
  messageColumn->addStretch();
  messages->setFixedHeight(3 * fontMetrics().lineSpacing() + messageColumn->spacing());
  column->addWidget(messages);
}

void TEffectPreview::Show(const TEffectResult& result, bool play) {
  FPreviewFrames.Clear();
  FPreviewFrames.InsertFrames(0, result.Frames);
  FPreviewGrid->FramesReset();
  FPreviewGrid->SelectRows(1, 1);
  pnlAnim->ShowName({});
  pnlAnim->SetCanPlay(!result.Frames.empty());
  if (!result.Frames.empty() && play) pnlAnim->btnPlayClick();

  lblFrames->setText(FramesText(static_cast<int>(result.Frames.size())) + QLatin1Char(','));
  lblDuration->setText(DurationText(result.TotalDuration));
  // Characters, as the editor's limit counts them; the caret codes are what the game is sent.
  lblLongest->setText(tr("longest name %1 characters (%2 bytes in caret codes)")
                          .arg(NumberText(static_cast<std::uint64_t>(result.LongestChars)),
                               NumberText(static_cast<std::uint64_t>(result.LongestName))));
  lblLongest->setVisible(!result.Frames.empty());
  lblError->setText(QString::fromStdString(result.Error));
  lblError->setVisible(!result.Error.empty());
  lblWarning->setText(QString::fromStdString(result.Warning));
  lblWarning->setVisible(!result.Warning.empty());
}

void TEffectPreview::ShowScriptSize(const TEffectResult& result, const TEffectTarget& target) {
  if (!target.Frames || result.Frames.empty()) {
    lblScript->clear();
    return;
  }
  // The script as Save would write it with the frames in: a small copy of the list as it is
  // kept, so that even a long script is measured in a moment.
  TFrameList after = *target.Frames;
  const int index = std::clamp(target.Index, 0, after.CfgCount());
  after.InsertFrames(index, result.Frames);
  const std::uint64_t before = ScriptBytes(*target.Frames, target.GameFPS);
  const std::uint64_t size = ScriptBytes(after, target.GameFPS);
  const std::uint64_t added = size - std::min(size, before);
  QString text = tr("adds %1 bytes to the script (%2 bytes in all", nullptr, PluralCount(added))
                     .arg(NumberText(added), NumberText(size));
  if (PassesConsoleLimit(size, target.Buffer)) {
    try {
      const std::size_t parts =
          SplitScript(after, target.GameFPS, PartBytes(target.Buffer), TPartNames(target.Path))
              .size();
      text += tr(": more than the console's %1, so Save offers %2 parts")
                  .arg(NumberText(target.Buffer), NumberText(parts));
    } catch (const TFileError&) {
      // A frame too long for any part: Save will say so.
      text += tr(": more than the console's %1").arg(NumberText(target.Buffer));
    }
  }
  lblScript->setText(text + QLatin1Char(')'));
}

bool TEffectPreview::Playing() const { return pnlAnim->Playing(); }

void TEffectPreview::Play() { pnlAnim->btnPlayClick(); }

void TEffectPreview::Stop() {
  if (pnlAnim->Playing()) pnlAnim->btnStopClick();
}

}  // namespace gq
