/*
 * Checks how the program picks its language, offers the shipped ones, remembers a choice and
 * speaks it in the main window. The first tests take these apart: ChooseLanguage on plain data,
 * ShippedLanguages on the translation folder, and the Options menu down to the settings file. The
 * parameterized test then loads one translation, builds the real window after it, and compares
 * menus, text widths, durations, step names, a dialog and a question with that language's
 * TLanguageCase. After each case TearDown constructs an English translation again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "render/NameFont.h"
#include "support/Child.h"
#include "ui/Document.h"
#include "ui/DocumentCommands.h"
#include "ui/FakePrompts.h"
#include "ui/MainParts.h"
#include "ui/effects/uEffect.h"
#include "ui/frames/CountText.h"
#include "ui/frames/FrameGrid.h"
#include "ui/settings/Language.h"
#include "ui/uMain.h"
#include "ui/widgets/TextLocale.h"

using namespace gq;

namespace {

// The macro has to expand to a string literal, since QStringLiteral builds the string at compile
// time.
const QString Translations = QStringLiteral(GQ_TRANSLATIONS_DIR);

TEST(Languages, TheAskedOneThenTheSystemsThenEnglish) {
  // English comes first here, yet {ru-RU, en-US} must give ru: the system's order decides, not the
  // order of this list.
  const std::vector<TLanguage> shipped = {{"en", "English"}, {"de", "Deutsch"}, {"ru", "x"}};
  const struct {
    // Empty when no language is asked for, which leaves the choice to the System list.
    const char* Wanted;
    QStringList System;
    const char* Chosen;
  } cases[] = {
      {"de", {"ru-RU"}, "de"},
      {"", {"ru-RU", "en-US"}, "ru"},
      {"", {"de-AT"}, "de"},             // a region of a shipped language
      {"fr", {"fr-FR", "de-DE"}, "de"},  // not shipped: the system's next one
      {"", {"en-GB", "ru-RU"}, "en"},    // read before the shipped ones
      {"", {"C"}, "en"},
      {"", {}, "en"},
  };
  // Every row fails at the same line, so the streamed values tell which one it was.
  for (const auto& c : cases)
    EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.Wanted), shipped, c.System), c.Chosen)
        << c.Wanted << " " << c.System.join(',').toStdString();
}

TEST(Languages, EachShippedLanguageIsOfferedInItsOwnName) {
  QStringList names;
  for (const TLanguage& language : ShippedLanguages({Translations}))
    names << language.Code + QLatin1Char('=') + language.Name;
  // The comparison covers the order as well, and pairs each name with its code, so a further
  // translation in the folder fails here until it is listed.
  EXPECT_EQ(names, QStringList({"en=English", "de=Deutsch", "ru=Русский"}));
}

// Options > Language offers the languages beside the program, each in its own name, the one in
// use checked, and keeps the choice for the next start.
TEST(Languages, TheMenuKeepsTheChoiceInTheSettings) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("translations")));
  // QFile::copy makes no folders, hence the mkdir before it. Only the Russian file is copied, so
  // the menu must show Russian, leave German out, and still offer English, which has no file here.
  ASSERT_TRUE(QFile::copy(Translations + QStringLiteral("/glimmerquill_ru.qm"),
                          dir.filePath(QStringLiteral("translations/glimmerquill_ru.qm"))));
  TFakePrompts prompts;
  TfmMain fm(TMainOptions{dir.path(), {}, &prompts});
  QStringList items;
  // The note about the next start is an action too, so it stays in the list, but without a star.
  for (QAction* action : Child<QMenu>(fm, "mnuLanguage")->actions())
    if (!action->isSeparator()) items << action->text() + (action->isChecked() ? "*" : "");
  EXPECT_EQ(items, QStringList({"&English*", "&Русский", "Takes effect at the next start"}));
  Child<QAction>(fm, "mniLanguage_ru")->trigger();
  // Read back while the window is still open: the choice must reach the file when the item is
  // triggered, not at exit.
  EXPECT_EQ(ReadLanguage(dir.filePath(QStringLiteral("Glimmerquill.ini"))), "ru");
}

// The Alt keys of a menu's items: every enabled or disabled command has one, none twice.
void ExpectMenuKeys(const QList<QAction*>& actions, const QString& where) {
  QSet<QKeySequence> keys;
  for (const QAction* action : actions) {
    if (action->isSeparator() || action->objectName() == QLatin1String("mniLanguageNote")) continue;
    // The letter after the "&" gives the key: "F&rames" gives Alt+R. Text without a mark gives an
    // empty sequence, so a second such item in one menu fails both checks below.
    const QKeySequence key = QKeySequence::mnemonic(action->text());
    EXPECT_FALSE(key.isEmpty()) << where.toStdString() << ": " << action->text().toStdString();
    EXPECT_FALSE(keys.contains(key)) << where.toStdString() << ": " << action->text().toStdString();
    keys.insert(key);
  }
}

// What one language is expected to show. The rows at the end fill it by position, so a new field
// needs a value at the same place in each of them.
struct TLanguageCase {
  const char* Code;
  QStringList Menus;
  const char* Effect;    // the Effect box's title
  const char* Cancel;    // its Cancel button
  const char* Question;  // asked before New discards changes
  const char* Caption;
  const char* Duration;   // 1,500 ms in the band
  const char* TwoFrames;  // the step names of Delete
  const char* FiveFrames;
  const char* UndoDelete;  // Edit > Undo after two frames deleted
};

// Each translation loaded as the program loads it, over the real window.
struct LanguageWindowTest : ::testing::TestWithParam<TLanguageCase> {
  // Runs when the locals of the test body, its TTranslation included, are already destroyed.
  void TearDown() override { TTranslation english("en", {}); }
};

TEST_P(LanguageWindowTest, MenusBoxesAndQuestionsSpeakTheLanguage) {
  const TLanguageCase& c = GetParam();
  // Declared before the window, so it is in place while the window is built and is destroyed after
  // it.
  const TTranslation translation(QString::fromLatin1(c.Code), {Translations});
  QTemporaryDir dir;
  TFakePrompts prompts;
  TfmMain fm(TMainOptions{dir.path(), {}, &prompts});
  const TMainParts ui(fm);
  fm.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fm));

  QStringList menus;
  for (QAction* a : fm.menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, c.Menus);
  ExpectMenuKeys(fm.menuBar()->actions(), QStringLiteral("menu bar"));
  // The search goes through all levels, so submenus are checked too. Each call starts with an
  // empty key set: two menus may share a letter, two items of one menu may not.
  for (QMenu* menu : fm.findChildren<QMenu*>()) ExpectMenuKeys(menu->actions(), menu->objectName());

  // Nothing is cut at the first size: the window grows for a longer word.
  EXPECT_GE(ui.Client->width(), 412);
  for (const QLabel* label : {ui.Label1, ui.Label2, ui.lblDuration})
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text().toStdString();
  // At the button's English width of 34 the text has to be narrower than 30 pixels.
  EXPECT_LT(ui.btnAdd->fontMetrics().horizontalAdvance(ui.btnAdd->text()), ui.btnAdd->width() - 4);
  QFont header = NameFont();
  header.setBold(false);
  // Asking through TFrameGrid::tr looks the word up in the grid's own translation context.
  EXPECT_LE(QFontMetrics(header).horizontalAdvance(TFrameGrid::tr("Delay")) + 4,
            ui.Grid->DelayColWidth());
  const QRect lastMenu = fm.menuBar()->actionGeometry(fm.menuBar()->actions().last());
  EXPECT_LE(lastMenu.right(), fm.menuBar()->width());

  EXPECT_EQ(DurationText(1500), c.Duration);
  // Qt's own buttons speak the same language: its translation is loaded with the program's.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.Cancel);
  // Two and five take different plural forms in Russian, "кадра" and "кадров", so one number would
  // leave a form untested.
  EXPECT_EQ(FrameEditText(TFrameEdit::Delete, 2), c.TwoFrames);
  EXPECT_EQ(FrameEditText(TFrameEdit::Delete, 5), c.FiveFrames);

  QString effectTitle, cancel;
  // Both texts are copied while the handler has the dialog, so the checks do not depend on the
  // dialog outliving the click. If the handler is not called they stay empty and the checks fail.
  prompts.OnDialog = [&](QDialog& dialog) {
    effectTitle = dialog.windowTitle();
    cancel = Child<QPushButton>(dialog, "btnCancel")->text();
    return IDCANCEL;
  };
  fm.mniEffectClick();
  EXPECT_EQ(effectTitle, c.Effect);
  EXPECT_EQ(cancel, c.Cancel);

  fm.Document().InsertFrame(0, {100, "a"});
  fm.Document().InsertFrame(0, {100, "b"});
  // Removing both frames in one call makes one undo step, whose name has to appear inside the Undo
  // caption.
  fm.Document().RemoveFrames(0, 2);
  EXPECT_EQ(ui.mniUndoFrames->text(), c.UndoDelete);
  fm.Document().InsertFrame(0, {100, "a"});
  prompts.Answers = {IDCANCEL};
  fm.mniNewClick();
  // An assertion that stops the test, because the lines below index the first message.
  ASSERT_EQ(prompts.Messages.size(), 1u);
  EXPECT_EQ(prompts.Messages[0].Text, c.Question);
  EXPECT_EQ(prompts.Messages[0].Caption, c.Caption);
}

// The last argument names each case by its code. Test names take only letters, digits and
// underscores, so a code such as "pt-BR" could not be used there as it is.
INSTANTIATE_TEST_SUITE_P(
    Shipped, LanguageWindowTest,
    ::testing::Values(TLanguageCase{"en",
                                    {"&File", "&Edit", "&Options", "F&rames", "&Help"},
                                    "Effect",
                                    "Cancel",
                                    "File was modified. Do you want save changes?",
                                    "Confirmation",
                                    "1.5 s",
                                    "Delete 2 frames",
                                    "Delete 5 frames",
                                    "&Undo Delete 2 frames"},
                      TLanguageCase{"ru",
                                    {"&Файл", "&Правка", "&Настройки", "&Кадры", "&Справка"},
                                    "Эффект",
                                    "Отмена",
                                    "Файл изменён. Сохранить изменения?",
                                    "Подтверждение",
                                    "1,5 с",
                                    "удаление: 2 кадра",
                                    "удаление: 5 кадров",
                                    "&Отменить удаление: 2 кадра"},
                      TLanguageCase{"de",
                                    {"&Datei", "&Bearbeiten", "&Optionen", "&Frames", "&Hilfe"},
                                    "Effekt",
                                    "Abbrechen",
                                    "Die Datei wurde geändert. Änderungen speichern?",
                                    "Bestätigung",
                                    "1,5 s",
                                    "2 Frames löschen",
                                    "5 Frames löschen",
                                    "&Rückgängig: 2 Frames löschen"}),
    [](const ::testing::TestParamInfo<TLanguageCase>& info) { return info.param.Code; });

}  // namespace
