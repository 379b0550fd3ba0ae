#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ui/FakePrompts.h"

using namespace gq;

// A window that took another road than the test meant leaves answers unasked; the fake must say so.
TEST(FakePrompts, AnswersNeverAskedForFailTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        TFakePrompts prompts;
        prompts.Answers.push_back(IDYES);
      },
      "1 message box answers never asked for");
  EXPECT_NONFATAL_FAILURE(
      {
        TFakePrompts prompts;
        prompts.OpenAnswers.push_back(QString("a.cfg"));
      },
      "1 open dialogs never shown");
  EXPECT_NONFATAL_FAILURE(
      {
        TFakePrompts prompts;
        prompts.SaveAnswers.push_back(std::nullopt);
      },
      "1 save dialogs never shown");

  // Every answer used: nothing to report.
  TFakePrompts prompts;
  prompts.Answers.push_back(IDNO);
  EXPECT_EQ(prompts.MessageBox("Sure?", "Confirmation", TMsgButtons::YesNo, TMsgIcon::Question),
            IDNO);
}
