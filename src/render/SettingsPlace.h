#pragma once

// Where the program keeps its settings file and its effect presets, for the window and the
// command line alike.

#include <QString>

namespace gq {

inline constexpr const char* SettingsFileName = "Glimmerquill.ini";

// The program's folder in the user's configuration folder, where an installed program keeps its
// settings file and its effect presets.
QString UserSettingsFolder();

// Where the settings file lives: beside the program when it can be written there (a portable
// copy), else, and always for an installed program, in the user's configuration folder.
QString SettingsFilePath(const QString& appDir);

// The settings file beside the program, wherever the settings live.
QString PortableSettingsPath(const QString& appDir);

// presets.ini in the folder of the settings file: beside a portable program, as its settings are,
// else in the user's configuration folder.
QString PresetsFilePath(const QString& settingsPath);

}  // namespace gq
