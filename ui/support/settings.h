// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program remembers from one run to the next, in an INI file in the user's
// configuration folder: the circuits chosen, View results, the windows beside the main one and
// their places, the folders of the last report, of the last reports marked and of the last
// picture saved, and whose the reports are. Without the file the program starts as on its first
// day.
#pragma once

#include "phasorama/kinds.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace phasorama {

struct RememberedWindow {
    bool open = false;
    // As QWidget::saveGeometry gives it; empty where the window was never placed.
    QByteArray geometry;
    friend bool operator==(const RememberedWindow&, const RememberedWindow&) = default;
};

struct RememberedSettings {
    KindSet kinds = kAllKindsEnabled;
    bool viewMode = false;
    // Options > Practise my weak spots.
    bool weakSpots = false;
    RememberedWindow phasors;
    RememberedWindow statistics;
    RememberedWindow help;
    QString reportFolder;
    // Where the students' reports were last taken from to be marked.
    QString markingFolder;
    // Where the last phasor diagram was saved as a picture.
    QString pictureFolder;
    QString studentName;
    QString studentClass;
    friend bool operator==(const RememberedSettings&, const RememberedSettings&) = default;
};

// The settings file: phasorama/phasorama.conf in the user's configuration folder
// (XDG_CONFIG_HOME, or ~/.config), and in a folder of the tests' own in Qt's test mode.
QString SettingsPath();

struct SettingsReading {
    RememberedSettings settings;
    // Why the file could not be used; its settings are then the defaults.
    std::optional<QString> problem;
};

// Reads the file; a missing one gives the defaults without a problem. A file that cannot be
// read, is no settings file or holds a value no run of the program writes gives the defaults
// and says why.
SettingsReading ReadSettings(const QString& path);

// Replaces the file by the settings, whole; false where it cannot be written.
bool WriteSettings(const QString& path, const RememberedSettings& settings);

// Forgets every setting: the next start is the first day's.
bool ForgetSettings(const QString& path);

} // namespace phasorama
