// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace phasorama {

namespace {

// Written into every file, so that a later version can tell what it reads.
constexpr int kSettingsVersion = 1;

// A slash puts a key into a section of the INI file: "circuits/enabled" is the key enabled under
// [circuits], while "version", having none, goes under [General]. Reading and writing share these
// names, so a renamed key counts as absent in files already written.
constexpr QLatin1String kVersion("version");
constexpr QLatin1String kKindsKey("circuits/enabled");
constexpr QLatin1String kView("options/viewResults");
constexpr QLatin1String kWeakSpots("options/weakSpots");
constexpr QLatin1String kReportFolder("folders/reports");
constexpr QLatin1String kMarkingFolder("folders/marking");
constexpr QLatin1String kPictureFolder("folders/pictures");
constexpr QLatin1String kName("student/name");
constexpr QLatin1String kClass("student/class");

// The name of a kind in the file. It is built from pointer and length, so the text needs no
// terminating zero. ReadKinds compares against the same text, so changing a kind's pictureName
// makes it refuse files holding the old one.
QString KindKey(CircuitKind kind) {
    return QString::fromLatin1(KindInfoOf(kind).pictureName.data(),
                               static_cast<qsizetype>(KindInfoOf(kind).pictureName.size()));
}

// Both texts go into one arg() call, which fills the places in a single pass: a path that itself
// contains "%2" stays as it is.
QString CannotUse(const QString& path, const QString& why) {
    return QCoreApplication::translate(
               "Settings", "The settings in %1 cannot be used (%2); Phasorama starts with its "
                           "first settings and replaces them.")
        .arg(QDir::toNativeSeparators(path), why);
}

QString BadValue(const QString& key) {
    return QCoreApplication::translate("Settings", "the value of %1 is none the program writes")
        .arg(key);
}

// toBool() takes nearly any text for true, so ReadFlags has to check the open flags of the phasors
// and statistics windows first.
void ReadWindow(const QSettings& file, const QString& name, RememberedWindow& window) {
    window.open = file.value(name + QStringLiteral("/open"), false).toBool();
    window.geometry = file.value(name + QStringLiteral("/geometry")).toByteArray();
}

void WriteWindow(QSettings& file, const QString& name, const RememberedWindow& window) {
    file.setValue(name + QStringLiteral("/open"), window.open);
    // A window never placed gets no geometry key; ReadWindow turns the missing key back into an
    // empty array.
    if (!window.geometry.isEmpty()) {
        file.setValue(name + QStringLiteral("/geometry"), window.geometry);
    }
}

// A true or false as QSettings writes it; anything else is no value of ours.
std::optional<bool> Flag(const QSettings& file, const QString& key, bool absent) {
    if (!file.contains(key)) {
        return absent;
    }
    // Compared as text, since toBool() would not tell a damaged value from a true one: "1" or
    // "True" gives nullopt here, and a missing key gives the caller's default.
    const QString text = file.value(key).toString();
    if (text == QStringLiteral("true")) {
        return true;
    }
    if (text == QStringLiteral("false")) {
        return false;
    }
    return std::nullopt;
}

// The chosen circuits, where the file names them; false where it names one this program
// does not know.
bool ReadKinds(const QSettings& file, RememberedSettings& settings) {
    // Without the key, the kinds keep the defaults they came with.
    if (!file.contains(kKindsKey)) {
        return true;
    }
    // The list names only the chosen kinds, so all are switched off before the named ones are
    // switched on. On an unknown name the settings stay half changed; ReadSettings then drops
    // them.
    for (const CircuitKind kind : kAllKinds) {
        settings.kinds[kind] = false;
    }
    for (const QString& name : file.value(kKindsKey).toStringList()) {
        bool known = false;
        for (const CircuitKind kind : kAllKinds) {
            if (name == KindKey(kind)) {
                settings.kinds[kind] = true;
                known = true;
            }
        }
        // With no circuit chosen, WriteSettings stores an empty string, which toStringList() gives
        // back as a list of one empty name. Letting it pass leaves every kind off instead of
        // refusing the file.
        if (!known && !name.isEmpty()) {
            return false;
        }
    }
    return true;
}

// View results, weak-spot practice and which windows were open; the key of the first flag that
// is neither true nor false, if any.
std::optional<QString> ReadFlags(const QSettings& file, RememberedSettings& settings) {
    const std::optional<bool> view = Flag(file, kView, false);
    const std::optional<bool> weakSpots = Flag(file, kWeakSpots, false);
    if (!view || !weakSpots) {
        return !view ? QString(kView) : QString(kWeakSpots);
    }
    if (!Flag(file, QStringLiteral("phasors/open"), false) ||
        !Flag(file, QStringLiteral("statistics/open"), false)) {
        return QStringLiteral("*/open");
    }
    settings.viewMode = *view;
    settings.weakSpots = *weakSpots;
    return std::nullopt;
}

} // namespace

QString SettingsPath() {
    // The generic location has no application folder of its own, so the path adds it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/phasorama/phasorama.conf");
}

SettingsReading ReadSettings(const QString& path) {
    SettingsReading reading;
    const QFileInfo info(path);
    if (!info.exists()) {
        return reading;
    }
    // QSettings takes a file it cannot open for an empty one; such a file would then be
    // replaced unread.
    if (!info.isFile()) {
        reading.problem =
            CannotUse(path, QCoreApplication::translate("Settings", "it is not a regular file"));
        return reading;
    }
    if (QFile file(path); !file.open(QIODevice::ReadOnly)) {
        reading.problem = CannotUse(path, file.errorString());
        return reading;
    }
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        reading.problem =
            CannotUse(path, QCoreApplication::translate("Settings", "it is no settings file"));
        return reading;
    }
    // Filled apart from the result and copied into it only at the end, so that every earlier
    // return hands back untouched defaults along with its problem.
    RememberedSettings settings;
    if (!ReadKinds(file, settings)) {
        reading.problem = CannotUse(path, BadValue(kKindsKey));
        return reading;
    }
    if (const std::optional<QString> bad = ReadFlags(file, settings)) {
        reading.problem = CannotUse(path, BadValue(*bad));
        return reading;
    }
    ReadWindow(file, QStringLiteral("phasors"), settings.phasors);
    ReadWindow(file, QStringLiteral("statistics"), settings.statistics);
    ReadWindow(file, QStringLiteral("help"), settings.help);
    // Help always starts closed, whatever the file says; only its place is remembered.
    settings.help.open = false;
    settings.reportFolder = file.value(kReportFolder).toString();
    settings.markingFolder = file.value(kMarkingFolder).toString();
    settings.pictureFolder = file.value(kPictureFolder).toString();
    // Outer blanks go and inner runs shrink to one space: "  7   b " becomes "7 b".
    settings.studentName = file.value(kName).toString().simplified();
    settings.studentClass = file.value(kClass).toString().simplified();
    reading.settings = settings;
    return reading;
}

bool WriteSettings(const QString& path, const RememberedSettings& settings) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    // A file that is no settings file of ours is replaced, not merged into.
    if (QFileInfo(path).isFile()) {
        QFile::remove(path);
    }
    QSettings file(path, QSettings::IniFormat);
    file.clear();
    file.setValue(kVersion, kSettingsVersion);
    QStringList kinds;
    for (const CircuitKind kind : kAllKinds) {
        if (settings.kinds[kind]) {
            kinds << KindKey(kind);
        }
    }
    // An empty list is written as such, not dropped: every circuit unchecked is a choice too.
    file.setValue(kKindsKey, kinds.isEmpty() ? QVariant(QString()) : QVariant(kinds));
    file.setValue(kView, settings.viewMode);
    file.setValue(kWeakSpots, settings.weakSpots);
    WriteWindow(file, QStringLiteral("phasors"), settings.phasors);
    WriteWindow(file, QStringLiteral("statistics"), settings.statistics);
    WriteWindow(file, QStringLiteral("help"), {false, settings.help.geometry});
    file.setValue(kReportFolder, settings.reportFolder);
    file.setValue(kMarkingFolder, settings.markingFolder);
    file.setValue(kPictureFolder, settings.pictureFolder);
    file.setValue(kName, settings.studentName);
    file.setValue(kClass, settings.studentClass);
    // Writes now rather than in the destructor, which would run after the status had been taken
    // for the result.
    file.sync();
    return file.status() == QSettings::NoError;
}

bool ForgetSettings(const QString& path) {
    // A file that does not exist counts as forgotten, so a second call also gives true.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace phasorama
