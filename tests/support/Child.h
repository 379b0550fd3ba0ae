#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace gq {

// The child widget (or timer, action, ...) of `parent` the program names `name`. A missing or
// renamed child throws, which the test reports as a failure instead of crashing on a null pointer.
template <class T>
T* Child(const QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  if (!child)
    throw std::logic_error(parent.metaObject()->className() + std::string(" has no child ") + name);
  return child;
}

}  // namespace gq
