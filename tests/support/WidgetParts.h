#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace gq::test {

// A part of a window or control, found by the object name the program gives it: tests reach
// components this way rather than through fields. A missing part throws, which fails the test
// with the name in the message.
template <class T>
T* Part(const QObject& root, const char* name) {
  if (T* part = root.findChild<T*>(QString::fromLatin1(name))) return part;
  throw std::logic_error(std::string("no part named ") + name);
}

}  // namespace gq::test
