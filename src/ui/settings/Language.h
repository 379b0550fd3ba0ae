#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace gq {

// The language the texts are written in, shipped with every copy of the program.
inline constexpr const char* SourceLanguage = "en";

struct TLanguage {
  QString Code;  // as the translation's file name has it: "en", "ru", "de", "pt_BR"
  QString Name;  // in the language itself, as its speakers look for it: "Русский", "Deutsch"
};

// Where the program's translations (glimmerquill_XX.qm) and the Qt translations shipped with it
// (qtbase_XX.qm) are looked for: "translations" beside the program, then in its data folders.
QStringList TranslationFolders(const QString& appDir);

// English, then every language with a translation in `folders`, by code.
std::vector<TLanguage> ShippedLanguages(const QStringList& folders);

// The language to use: `wanted` when it is shipped, else the first of the system's languages
// (`uiLanguages`, as QLocale::uiLanguages names them) that is, else English.
QString ChooseLanguage(const QString& wanted, const std::vector<TLanguage>& shipped,
                       const QStringList& uiLanguages);

// Options > Language, kept as "Language" in the section "Main" of the settings file: a code, or
// nothing for the system's language. Until a file exists at `path`, the one at `seedPath`.
QString ReadLanguage(const QString& path, const QString& seedPath = {});
// Writes that key alone; an empty code removes the choice. False when the file cannot be written.
bool WriteLanguage(const QString& path, const QString& code);

// The translators of one language, installed on the application for as long as this lives: the
// program's own, and Qt's for its standard dialogs and buttons. The language's locale becomes the
// one numbers, sizes and times are written in, in the window and in Qt's dialogs.
class TTranslation {
 public:
  // Qt's translation is looked for in `folders`, then in Qt's own translations folder.
  TTranslation(const QString& code, const QStringList& folders);
  ~TTranslation();
  TTranslation(const TTranslation&) = delete;
  TTranslation& operator=(const TTranslation&) = delete;

 private:
  std::vector<std::unique_ptr<QTranslator>> FTranslators;
};

// The language of the last TTranslation made: English until one is.
const QString& LanguageInUse();

}  // namespace gq
