#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "model/FrameList.h"
#include "ui/Document.h"
#include "ui/FakePrompts.h"
#include "ui/MainParts.h"
#include "ui/uMain.h"

namespace gq {

// The main window started in a folder of its own and made active, its questions answered by the
// test. At the end a question about unsaved frames is answered No, so no test leaves files behind.
struct TMainWindowTest : ::testing::Test {
  QTemporaryDir Dir;
  TFakePrompts Prompts;
  std::unique_ptr<TfmMain> fm;
  TMainParts ui;

  void SetUp() override { Open(); }
  void TearDown() override { Close(); }

  void Open(const QString& settingsPath = {}) {
    TMainOptions options{Dir.path(), settingsPath, &Prompts};
    options.PresetsPath = Dir.filePath("presets.ini");
    fm = std::make_unique<TfmMain>(options);
    ui = TMainParts(*fm);
    fm->show();
    fm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
  }
  void Close() {
    if (!fm) return;
    if (fm->Document().Modified()) Prompts.Answers.push_back(IDNO);
    fm->close();
    fm.reset();
  }

  // A frame added as the user adds one: the name typed, the delay field set, Add clicked.
  void Add(const std::string& name, int delay) {
    ui.pnlEdit->Editor().SetState({name});
    emit ui.pnlEdit->EnableAddRequested();
    ui.speDelay->SetValue(delay);
    ui.btnAdd->click();
  }
  // The frames as "name/delay " each.
  std::string Names() const {
    std::string s;
    for (const TCfg& c : fm->Document().Frames().ToVector())
      s += c.Name + "/" + std::to_string(c.Delay) + " ";
    return s;
  }
};

}  // namespace gq
