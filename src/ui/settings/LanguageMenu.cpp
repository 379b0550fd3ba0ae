#include "ui/settings/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "ui/settings/Language.h"

namespace gq {

namespace {

class TLanguageMenu {
  Q_DECLARE_TR_FUNCTIONS(gq::TLanguageMenu)

 public:
  static QMenu* Make(QWidget* window, const QString& appDir, const QString& settingsPath) {
    auto* menu = new QMenu(tr("Language"), window);
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(menu);
    const std::vector<TLanguage> languages = ShippedLanguages(TranslationFolders(appDir));
    QString keys;
    for (const TLanguage& language : languages) {
      // A language's own name, the same in every language, its key the first letter not taken.
      QString caption = language.Name;
      for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar key = caption[i].toLower();
        if (!key.isLetter() || keys.contains(key)) continue;
        keys += key;
        caption.insert(i, QLatin1Char('&'));
        break;
      }
      QAction* action = menu->addAction(caption);
      action->setObjectName(QStringLiteral("mniLanguage_") + language.Code);
      action->setCheckable(true);
      action->setChecked(language.Code == LanguageInUse());
      group->addAction(action);
      QObject::connect(action, &QAction::triggered, menu, [settingsPath, code = language.Code] {
        // Kept as a convenience: a settings file that cannot be written is told of at close.
        WriteLanguage(settingsPath, code);
      });
    }
    menu->addSeparator();
    QAction* note = menu->addAction(tr("Takes effect at the next start"));
    note->setObjectName(QStringLiteral("mniLanguageNote"));
    note->setEnabled(false);
    return menu;
  }
};

}  // namespace

QMenu* MakeLanguageMenu(QWidget* window, const QString& appDir, const QString& settingsPath) {
  return TLanguageMenu::Make(window, appDir, settingsPath);
}

}  // namespace gq
