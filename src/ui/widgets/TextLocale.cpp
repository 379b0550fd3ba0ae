#include "ui/widgets/TextLocale.h"

#include <limits>

namespace gq {

namespace {

QLocale& Current() {
  static QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

}  // namespace

const QLocale& TextLocale() { return Current(); }

void SetTextLocale(const QLocale& locale) {
  Current() = locale;
  // The group separator is part of how the language writes numbers; the C locale leaves it out.
  Current().setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
}

QString NumberText(std::uint64_t number) {
  return TextLocale().toString(static_cast<qulonglong>(number));
}

int PluralCount(std::uint64_t number) {
  if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
    return static_cast<int>(number);
  return 2000000 + static_cast<int>(number % 1000000);
}

}  // namespace gq
