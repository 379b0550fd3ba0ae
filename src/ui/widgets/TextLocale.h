#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace gq {

// The locale the window writes its numbers, sizes and times in: that of the language in use.
// Until a language is set it is English (United States), the locale the English texts were
// written for, so that a window made by a test reads as the English program does.
const QLocale& TextLocale();
void SetTextLocale(const QLocale& locale);

// A whole number with the locale's group separators: "1,234,567", "1 234 567", "1.234.567".
QString NumberText(std::uint64_t number);

// The count that picks a translation's plural form for `number`: the number itself where it fits
// an int, else a large one with the same last six digits, which are all a plural rule looks at.
int PluralCount(std::uint64_t number);

}  // namespace gq
