/*
 * Finds which translations are shipped, settles which language to use, keeps the user's choice in
 * the settings file and installs the translators. A code read by ReadLanguage is meant for
 * ChooseLanguage, which checks it against the list from ShippedLanguages; the outcome is what
 * TTranslation loads. The code in use is shared through InUse, which TTranslation sets and
 * LanguageInUse reports. WriteLanguage changes the file alone, not the language in use.
 */
#include "ui/settings/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

#include "render/GameFont.h"
#include "ui/settings/Settings.h"
#include "ui/widgets/TextLocale.h"

namespace gq {

namespace {

constexpr const char* Section = "Main";
constexpr const char* Key = "Language";
const QString ProgramCatalog = QStringLiteral("glimmerquill_");
const QString QtCatalog = QStringLiteral("qtbase_");

// A static inside the function is made at the first call, so it is ready whenever it is asked for,
// even before any TTranslation exists.
QString& InUse() {
  static QString code = QString::fromLatin1(SourceLanguage);
  return code;
}

// Turns "русский" into "Русский". A code for which the locale data has no name is shown as it is.
QString NativeName(const QString& code) {
  if (code == QLatin1String(SourceLanguage)) return QStringLiteral("English");
  QString name = QLocale(code).nativeLanguageName();
  if (name.isEmpty()) return code;
  // Locale data writes many languages' names in lower case, as they are written mid-sentence.
  return name.left(1).toUpper() + name.mid(1);
}

bool IsShipped(const std::vector<TLanguage>& shipped, const QString& code) {
  return std::any_of(shipped.begin(), shipped.end(),
                     [&code](const TLanguage& l) { return l.Code == code; });
}

}  // namespace

QStringList TranslationFolders(const QString& appDir) {
  QStringList folders;
  for (const QString& folder : TGameFont::SearchFolders(appDir))
    folders << QDir(folder).filePath(QStringLiteral("translations"));
  return folders;
}

std::vector<TLanguage> ShippedLanguages(const QStringList& folders) {
  QStringList codes;
  for (const QString& folder : folders) {
    const QStringList files =
        QDir(folder).entryList({ProgramCatalog + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
      // "glimmerquill_pt_BR.qm" gives "pt_BR". A code found in several folders is listed once.
      const QString code = QFileInfo(file).completeBaseName().mid(ProgramCatalog.size());
      if (!code.isEmpty() && !codes.contains(code)) codes << code;
    }
  }
  // Taken out before sorting and put first below, so the source language leads the list once,
  // whether or not it has a file.
  codes.removeAll(QString::fromLatin1(SourceLanguage));
  codes.sort();
  std::vector<TLanguage> languages = {
      {QString::fromLatin1(SourceLanguage), NativeName(QString::fromLatin1(SourceLanguage))}};
  for (const QString& code : codes) languages.push_back({code, NativeName(code)});
  return languages;
}

QString ChooseLanguage(const QString& wanted, const std::vector<TLanguage>& shipped,
                       const QStringList& uiLanguages) {
  // A kept choice whose translation is no longer there falls through to the system's languages.
  if (!wanted.isEmpty() && IsShipped(shipped, wanted)) return wanted;
  for (const QString& ui : uiLanguages) {
    const QLocale locale(ui);
    // QLocale turns a name it does not know into the C locale, which says nothing about the user.
    if (locale.language() == QLocale::C) continue;
    const QString name = locale.name();  // "pt_BR"
    if (IsShipped(shipped, name)) return name;
    // The full name is tried before the bare language: "de_AT" finds "de" when only that is
    // shipped.
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (IsShipped(shipped, language)) return language;
    // A language the user reads before the shipped ones: the texts as they are written.
    if (language == QLatin1String(SourceLanguage)) break;
  }
  return QString::fromLatin1(SourceLanguage);
}

QString ReadLanguage(const QString& path, const QString& seedPath) {
  const bool seeded = !seedPath.isEmpty() && !QFileInfo::exists(path);
  // A file that cannot be read counts as an empty one, so the result is an empty code, which
  // ChooseLanguage takes as no choice.
  const TIniFile ini = ReadSettingsText(seeded ? seedPath : path).value_or(TIniFile());
  const auto code = ini.ReadString(Section, Key);
  return code ? QString::fromUtf8(code->data(), static_cast<qsizetype>(code->size())).trimmed()
              : QString();
}

bool WriteLanguage(const QString& path, const QString& code) {
  // A file that cannot be read is not written over with this alone.
  std::optional<TIniFile> read = ReadSettingsText(path);
  if (!read) return false;
  // An empty code leaves the line "Language=", which ReadLanguage gives back as empty, the same as
  // no choice.
  read->WriteString(Section, Key, code.toStdString());
  return WriteSettingsText(path, read->Text());
}

TTranslation::TTranslation(const QString& code, const QStringList& folders) {
  const auto install = [this](const QString& catalog, const QStringList& where) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : where) {
      // The first folder with a loadable catalog wins and the rest are not tried. If none has one,
      // the translator is dropped without being installed.
      if (translator->load(catalog, folder)) {
        QCoreApplication::installTranslator(translator.get());
        // The application keeps only a pointer, so the translator must outlive its installation;
        // moving the unique_ptr leaves the object where it is.
        FTranslators.push_back(std::move(translator));
        return true;
      }
    }
    return false;
  };
  // English has a translation too, for its menu keys alone; Qt's own texts are English already.
  if (code != QLatin1String(SourceLanguage))
    install(QtCatalog + code,
            folders + QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
  // Installed after Qt's catalog, because Qt asks the translator installed last first: the
  // program's own texts win where both have one.
  install(ProgramCatalog + code, folders);
  // Set even when no catalog was loaded, so the menu's check mark and the number formats follow
  // the code asked for.
  InUse() = code;
  QLocale locale(code);
  QLocale::setDefault(locale);
  SetTextLocale(locale);
}

// The body runs before FTranslators is destroyed, so the application lets go of each translator
// before it is deleted. The default locale and the code in use stay as they were set.
TTranslation::~TTranslation() {
  for (const auto& translator : FTranslators) QCoreApplication::removeTranslator(translator.get());
}

const QString& LanguageInUse() { return InUse(); }

}  // namespace gq
