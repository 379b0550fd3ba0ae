#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/settings/Prompts.h"

namespace gq {

// Answers the window's questions from queues, in order, and records every one asked. A question
// with no answer queued fails the test and is answered Cancel; so does an answer left unasked.
class TFakePrompts : public IPrompts {
 public:
  struct TMessage {
    QString Text;
    QString Caption;
    TMsgButtons Buttons;
    TMsgIcon Icon;
  };

  std::deque<int> Answers;
  std::deque<std::optional<QString>> OpenAnswers;
  std::deque<std::optional<QString>> SaveAnswers;
  // Plays the user in a modal box and returns its result; the default closes it with Cancel.
  std::function<int(QDialog&)> OnDialog;

  // An answer queued for a question the window never asked means it took another road than the
  // test meant: that fails the test as surely as a question with no answer.
  ~TFakePrompts() override { ExpectAllAnswersUsed(); }
  void ExpectAllAnswersUsed() const {
    EXPECT_TRUE(Answers.empty()) << Answers.size() << " message box answers never asked for";
    EXPECT_TRUE(OpenAnswers.empty()) << OpenAnswers.size() << " open dialogs never shown";
    EXPECT_TRUE(SaveAnswers.empty()) << SaveAnswers.size() << " save dialogs never shown";
  }

  std::vector<TMessage> Messages;
  std::vector<TFileDialogOptions> OpenDialogs;
  std::vector<TFileDialogOptions> SaveDialogs;

  int MessageBox(const QString& text, const QString& caption, TMsgButtons buttons,
                 TMsgIcon icon) override {
    Messages.push_back({text, caption, buttons, icon});
    if (buttons == TMsgButtons::Ok) return IDOK;
    return NextAnswer(Answers, text);
  }
  std::optional<QString> OpenFileName(const TFileDialogOptions& options) override {
    OpenDialogs.push_back(options);
    return NextPath(OpenAnswers, "open dialog");
  }
  std::optional<QString> SaveFileName(const TFileDialogOptions& options) override {
    SaveDialogs.push_back(options);
    return NextPath(SaveAnswers, "save dialog");
  }
  int ExecDialog(QDialog& dialog) override {
    if (!OnDialog) return IDCANCEL;
    return OnDialog(dialog);
  }

  QStringList Texts() const {
    QStringList texts;
    for (const TMessage& m : Messages) texts << m.Text;
    return texts;
  }

 private:
  static int NextAnswer(std::deque<int>& queue, const QString& text) {
    if (queue.empty()) {
      ADD_FAILURE() << "unexpected message box: " << text.toStdString();
      return IDCANCEL;
    }
    const int answer = queue.front();
    queue.pop_front();
    return answer;
  }
  static std::optional<QString> NextPath(std::deque<std::optional<QString>>& queue,
                                         const char* what) {
    if (queue.empty()) {
      ADD_FAILURE() << "unexpected " << what;
      return std::nullopt;
    }
    if (!queue.front()) {
      queue.pop_front();
      return std::nullopt;
    }
    const QString path = *queue.front();
    queue.pop_front();
    return path;
  }
};

}  // namespace gq
