// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program looks for its data, on real folders: the working directory first, the
// installed data folder beside the executable next, and one clear report when neither has it.
#include "app/start.h"
#include "main/tfkelvane.h"
#include "support/data_folder.h"
#include "ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

// A prefix as an installation leaves it, bin/ beside share/phasorama/, and a working
// directory elsewhere; the folders are made as each case asks.
class Places {
public:
    // The working directory belongs to the whole process, so it is noted before a case changes it.
    // The installed data folder is not made here.
    Places() : previous_(QDir::currentPath()) {
        QDir(root_.path()).mkpath(QStringLiteral("prefix/bin"));
        QDir(root_.path()).mkpath(QStringLiteral("home"));
    }
    // The body runs before root_ is destroyed, so the process has left the temporary folder when
    // that is deleted; some systems refuse to delete a folder in use.
    ~Places() { QDir::setCurrent(previous_); }
    Places(const Places&) = delete;
    Places& operator=(const Places&) = delete;

    QString home() const { return root_.filePath(QStringLiteral("home")); }
    QString bin() const { return root_.filePath(QStringLiteral("prefix/bin")); }
    QString installed() const { return root_.filePath(QStringLiteral("prefix/share/phasorama")); }

    // mkpath makes missing parents too, so for installed() this one call creates share, phasorama
    // and circuits.
    void giveCircuits(const QString& folder) const { QDir().mkpath(folder + "/circuits"); }

private:
    QTemporaryDir root_;
    QString previous_;
};

} // namespace

class DataFolderTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so nothing formatted with the default
    // locale depends on the machine.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void candidatesAreTheWorkingAndTheInstalledFolder();
    void firstFolderWithCircuitsWins_data();
    void firstFolderWithCircuitsWins();
    void startMovesIntoTheInstalledData();
    void startWithoutDataSaysSoOnce();
};

void DataFolderTest::candidatesAreTheWorkingAndTheInstalledFolder() {
    const Places places;
    // The installed folder does not exist at this point and is listed all the same: the candidates
    // are mere paths, and looking for circuits is left to FindDataFolder.
    QCOMPARE(DataFolderCandidates(places.home(), places.bin()),
             QStringList({places.home(), places.installed()}));
    // Started in its own data folder, the program looks there once.
    QCOMPARE(DataFolderCandidates(places.installed() + "/.", places.bin() + "/"),
             QStringList({places.installed()}));
}

// The expected place is given by a word, not a path, because the temporary folder has another path
// in each row.
void DataFolderTest::firstFolderWithCircuitsWins_data() {
    QTest::addColumn<bool>("homeHasCircuits");
    QTest::addColumn<bool>("homeHasAFileNamedCircuits");
    QTest::addColumn<bool>("installedHasCircuits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("working directory first") << true << false << true << "home";
    QTest::newRow("installed folder next") << false << false << true << "installed";
    // A check that only asks whether the name exists would stop at the home folder here.
    QTest::newRow("a file is no folder") << false << true << true << "installed";
    QTest::newRow("working directory alone") << true << false << false << "home";
    QTest::newRow("neither") << false << false << false << "";
}

void DataFolderTest::firstFolderWithCircuitsWins() {
    QFETCH(bool, homeHasCircuits);
    QFETCH(bool, homeHasAFileNamedCircuits);
    QFETCH(bool, installedHasCircuits);
    QFETCH(QString, expected);
    const Places places;
    if (homeHasCircuits) {
        places.giveCircuits(places.home());
    }
    if (homeHasAFileNamedCircuits) {
        // Opening for writing creates the file, which is all this case needs.
        QFile file(places.home() + "/circuits");
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (installedHasCircuits) {
        places.giveCircuits(places.installed());
    }
    const std::optional<QString> found =
        FindDataFolder(DataFolderCandidates(places.home(), places.bin()));
    if (expected.isEmpty()) {
        QVERIFY(!found);
    } else {
        QVERIFY(found);
        QCOMPARE(*found, expected == "home" ? places.home() : places.installed());
    }
}

void DataFolderTest::startMovesIntoTheInstalledData() {
    const Places places;
    const DataFolder data; // a complete data folder, standing in for share/phasorama
    // The home folder has no circuits, so the start must pass over it and take the second folder.
    QDir::setCurrent(places.home());
    const QString dataFolder = QFileInfo(data.path(QStringLiteral("circuits"))).path();

    std::unique_ptr<TfKelvane> window;
    // The window is made inside the call, so that boxes shown during the start are caught, but is
    // held outside so that it outlives it.
    const std::vector<SeenBox> boxes = AnswerBoxes([&] {
        window = StartMainWindow({places.home(), dataFolder});
    });
    QVERIFY(boxes.empty());
    // The temporary path may run through a symbolic link, while the system may report the working
    // directory with links resolved; the canonical path makes the two comparable.
    QCOMPARE(QDir::currentPath(), QDir(dataFolder).canonicalPath());
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("imCircuit"))->pixmap().isNull());
    QCOMPARE(Caption(*window), QStringLiteral("Check"));
}

void DataFolderTest::startWithoutDataSaysSoOnce() {
    const Places places;
    QDir::setCurrent(places.home());
    const QStringList folders = DataFolderCandidates(places.home(), places.bin());

    std::unique_ptr<TfKelvane> window;
    // Must come before the start: the warning is expected from here on, and the test fails if it
    // never appears.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(MissingDataMessage(folders)));
    const std::vector<SeenBox> boxes = AnswerBoxes([&] { window = StartMainWindow(folders); });
    // One box in all, although no diagram can be loaded either. The size is compared first, so
    // that boxes[0] exists.
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes[0].text.contains(places.home()) && boxes[0].text.contains(places.installed()),
             qPrintable(boxes[0].text));
    // The program goes on; its button reports the missing diagram as any failed file.
    QCOMPARE(QDir::currentPath(), QDir(places.home()).canonicalPath());
    QCOMPARE(Caption(*window), QStringLiteral("Start"));
    const std::vector<SeenBox> later = AnswerBoxes([&] { Press(*window); });
    QCOMPARE(later.size(), std::size_t{1});
    QVERIFY(later[0].text.startsWith(QStringLiteral("Unable to load picture")));
}

QTEST_MAIN(DataFolderTest)
#include "data_folder_test.moc"
