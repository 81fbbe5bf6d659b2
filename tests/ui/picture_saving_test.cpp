// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the phasor diagram as the student does it, through the window's button and its save
// dialog, into real folders: where the dialog starts, what the picture carries, and that a
// save that cannot be done never waits on its target, never harms a file and says why.
#include "class/class_files.h"
#include "class/class_texts.h"
#include "main/tfkelvane.h"
#include "phasors/phasor_canvas.h"
#include "phasors/picture_file.h"
#include "phasors/tfphasors.h"
#include "ui_test_support.h"

#include "support/error_report.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

// What one pass through the save dialog showed. The folder and name are read before the target is
// typed in, so they are the program's own proposals, and errors stays empty when the save went
// through.
struct SaveRun {
    QString startFolder;
    QString proposedName;
    std::vector<QString> errors;
};

// Presses the window's Save button, answers the save dialog with the target and records the
// error boxes that follow.
SaveRun SaveThroughDialog(TfPhasors& phasors, const QString& target) {
    SaveRun run;
    // The click below does not return while the dialog is open, so the answers have to come from a
    // timer that runs inside the dialog's own event loop. A tick that finds no modal window does
    // nothing.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (auto* const dialog = qobject_cast<QFileDialog*>(modal)) {
            run.startFolder = dialog->directory().absolutePath();
            const QStringList chosen = dialog->selectedFiles();
            // Read before selectFile, which replaces the proposed name with the target.
            run.proposedName = chosen.isEmpty() ? QString() : QFileInfo(chosen.front()).fileName();
            dialog->selectFile(target);
            // QFileDialog declares accept as protected while it is public in QDialog, so the call
            // goes through the base class. It is virtual, and the file dialog's own version still
            // runs.
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* const box = qobject_cast<QMessageBox*>(modal)) {
            run.errors.push_back(box->text());
            box->done(QMessageBox::Ok);
        }
    });
    answerer.start(5);
    phasors.findChild<QPushButton*>(QStringLiteral("btSaveAsPng"))->click();
    answerer.stop();
    return run;
}

// Gives an empty array for a file that cannot be opened as well as for an empty one, so callers
// compare with contents known not to be empty.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs init and cleanup around each test and each data row, so every one starts with a new
// main window, its phasor window opened from the menu, and an empty home folder.
class PictureSavingTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsInThePicturesFolderWithACaption();
    void refusesWhatCannotBeWritten_data();
    void refusesWhatCannotBeWritten();
    void aFailedWriteLeavesTheOldPicture();
    void closesByKeyAndOpensItsMenuByKey();
    void theNextRunOpensWhereTheLastPictureWent();

private:
    std::unique_ptr<QTemporaryDir> home_;
    QByteArray oldHome_;
    std::unique_ptr<TfKelvane> window_;
};

void PictureSavingTest::init() {
    WindowFixture::init();
    home_ = std::make_unique<QTemporaryDir>();
    oldHome_ = qgetenv("HOME");
    // Set before the window is made, so that whatever it looks up under the home folder is found
    // in the temporary one.
    qputenv("HOME", QFile::encodeName(home_->path()));
    // With this variable set, the standard folders could still be read from the real user's
    // configuration. Without it they are looked for under HOME.
    qunsetenv("XDG_CONFIG_HOME");
    window_ = std::make_unique<TfKelvane>(81);
    window_->show();
    Item(*window_, "mOptionsPhasors")->trigger();
}

void PictureSavingTest::cleanup() {
    // The window goes first, while HOME still points to the temporary folder, and that folder is
    // deleted last.
    window_.reset();
    qputenv("HOME", oldHome_);
    home_.reset();
    WindowFixture::cleanup();
}

void PictureSavingTest::startsInThePicturesFolderWithACaption() {
    TfPhasors& phasors = *window_->phasorWindow();
    // The Save button is in sight, not only in the menu.
    QVERIFY(phasors.findChild<QPushButton*>(QStringLiteral("btSaveAsPng"))->isVisible());

    // Without a pictures folder: the home folder; never the working folder the data is in.
    QCOMPARE(PictureFolder(), QDir(home_->path()).absolutePath());
    // Made while the phasor window is already open: the next call must find it, so the answer may
    // not be remembered from the first one.
    QVERIFY(QDir(home_->path()).mkdir(QStringLiteral("Pictures")));
    const QString pictures = QDir(home_->path()).absoluteFilePath(QStringLiteral("Pictures"));
    QCOMPARE(PictureFolder(), pictures);

    // Named without an extension on purpose, as the picture is looked for further down under
    // "mine.png".
    const QString target = QDir(pictures).filePath(QStringLiteral("mine"));
    const SaveRun run = SaveThroughDialog(phasors, target);
    QVERIFY(run.errors.empty());
    QCOMPARE(run.startFolder, pictures);
    // The ISO form puts the year first, so a name ends like "2026-03-02.png".
    QVERIFY2(run.proposedName.endsWith(QDate::currentDate().toString(Qt::ISODate) +
                                       QStringLiteral(".png")),
             qPrintable(run.proposedName));
    // Named by the circuit as the window names it, not by an internal name.
    QVERIFY2(run.proposedName.startsWith(
                 QStringLiteral("phasor-diagram-") +
                 FileNamePart(texts::CircuitHeading(window_->exercise().kind)) + QLatin1Char('-')),
             qPrintable(run.proposedName));

    // Saved with ".png" added, the diagram below a caption band with the heading and givens.
    QImage saved;
    QVERIFY(saved.load(target + QStringLiteral(".png"), "PNG"));
    const QSize canvas = phasors.canvas().size();
    QCOMPARE(saved.width(), canvas.width());
    QVERIFY(saved.height() > canvas.height());
    const QColor base = phasors.canvas().palette().color(QPalette::Base);
    // The rows above the diagram are those by which the picture is taller than the canvas. Each
    // pixel there that differs from the background counts as ink: a blank band gives 0, and the
    // limit of 100 asks for more than a few stray dots.
    int captionInk = 0;
    for (int y = 0; y < saved.height() - canvas.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            captionInk += saved.pixelColor(x, y) != base ? 1 : 0;
        }
    }
    QVERIFY2(captionInk > 100, qPrintable(QString::number(captionInk)));
    // What the caption says comes from the window as shown.
    const QImage withCaption = phasors.canvas().Picture({QStringLiteral("A"), QStringLiteral("B")});
    const QImage without = phasors.canvas().Picture();
    QCOMPARE(without.size(), canvas);
    QVERIFY(withCaption.height() > without.height());
}

// The kind chooses what is put at the target path, and the reason is how the error text has to
// end.
void PictureSavingTest::refusesWhatCannotBeWritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("not a regular file");
    QTest::newRow("missing folder")
        << QStringLiteral("missing") << QStringLiteral("the folder does not exist");
    QTest::newRow("read-only file")
        << QStringLiteral("read-only file") << QStringLiteral("the file is read-only");
    QTest::newRow("read-only folder")
        << QStringLiteral("read-only folder") << QStringLiteral("the folder is read-only");
}

void PictureSavingTest::refusesWhatCannotBeWritten() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QTemporaryDir folder;
    QString target = folder.filePath(QStringLiteral("phasors.png"));
    QByteArray before;
    if (kind == QStringLiteral("fifo")) {
        // Opening a pipe for writing normally blocks until somebody opens it for reading, and
        // nobody does here. A save that opened its target before looking at what it is would hang.
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
    } else if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("phasors.png")));
    } else if (kind == QStringLiteral("missing")) {
        target = folder.filePath(QStringLiteral("gone/phasors.png"));
    } else {
        // Permission bits do not hold back the superuser, so both read-only rows would see the
        // save succeed.
        if (::geteuid() == 0) {
            QSKIP("the superuser writes into read-only files and folders");
        }
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        before = "an older picture";
        file.write(before);
        file.close();
        // Mode 0500 takes away the right to write. On the file alone, the folder still lets a new
        // file be renamed over it, so the refusal has to come from the file's own permission. On
        // the folder, nothing can be created in it, but the old picture can still be read for the
        // comparison below.
        const QString made = kind == QStringLiteral("read-only file") ? target : folder.path();
        QVERIFY(::chmod(QFile::encodeName(made).constData(), 0500) == 0);
    }

    // The save as the window's handler runs it once the dialog has named the target.
    TfPhasors& phasors = *window_->phasorWindow();
    QElapsedTimer clock;
    clock.start();
    const std::vector<SeenBox> boxes =
        AnswerBoxes([&] { RunReported(&phasors, [&] { phasors.SaveTo(target); }); });
    // Nothing waits for a reader of the pipe.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    // Exactly one box: a failed save is neither silent nor reported twice.
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes.front().title, QStringLiteral("Error"));
    QVERIFY2(boxes.front().text.contains(QFileInfo(target).absoluteFilePath()),
             qPrintable(boxes.front().text));
    QVERIFY2(boxes.front().text.endsWith(reason), qPrintable(boxes.front().text));
    // Only the two read-only rows have an older picture. The folder gets its write permission back
    // because QTemporaryDir could not delete the file inside it otherwise.
    if (!before.isEmpty()) {
        QCOMPARE(Contents(target), before);
        ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
    }
}

void PictureSavingTest::aFailedWriteLeavesTheOldPicture() {
    const QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("phasors.png"));
    // Twice the 4096 bytes allowed below, so it has to be written before the limit is set. A save
    // that wrote straight into the old file would change these bytes and be noticed.
    const QByteArray before(8192, 'x');
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    // A limit on the size of any file written stands in for a full disk: the write fails
    // part way, as it would there.
    struct rlimit old {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the program can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Copied so that the hard limit stays as it was: only the soft one is lowered, and a process
    // may raise that again without special rights.
    struct rlimit small = old;
    small.rlim_cur = 4096;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    // The outcome is only noted here and checked later. A failing QVERIFY returns from the
    // function at once, which would leave the limit and the ignored signal in force for the tests
    // that follow.
    bool failed = false;
    QString message;
    try {
        window_->phasorWindow()->SaveTo(target);
    } catch (const ProgramError& error) {
        failed = true;
        message = QString::fromStdString(error.what());
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    QVERIFY(failed);
    QVERIFY2(message.contains(target), qPrintable(message));
    QCOMPARE(Contents(target), before);
    // No half-written temporary file is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("phasors.png")});

    // Without the limit the same save replaces the old file whole.
    window_->phasorWindow()->SaveTo(target);
    QImage saved;
    QVERIFY(saved.load(target, "PNG"));
}

void PictureSavingTest::closesByKeyAndOpensItsMenuByKey() {
    QAction* const item = Item(*window_, "mOptionsPhasors");
    TfPhasors& phasors = *window_->phasorWindow();
    const std::vector<QKeySequence> closing = {QKeySequence(Qt::Key_Escape),
                                               QKeySequence(QKeySequence::Close)};
    for (const QKeySequence& keys : closing) {
        // The item switches the window on and off, so it is triggered only when the window is
        // closed. The first round finds it open from init, the second finds it closed by Escape.
        if (!phasors.isVisible()) {
            item->trigger();
        }
        phasors.activateWindow();
        // Shortcuts are matched against the active window, so the keys must wait until the window
        // system has made it so.
        QVERIFY(QTest::qWaitForWindowActive(&phasors));
        QTest::keySequence(&phasors, keys);
        QVERIFY2(!phasors.isVisible(), qPrintable(keys.toString()));
        // The check mark has to follow a window closed by its own keys, not just one closed from
        // the menu.
        QVERIFY(!item->isChecked());
    }
    item->trigger();
    phasors.findChild<QPushButton*>(QStringLiteral("btClose"))->click();
    QVERIFY(!phasors.isVisible());
    QVERIFY(!item->isChecked());

    item->trigger();
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        phasors.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&phasors));
        QTest::keySequence(&phasors, keys);
        QMenu* const menu = phasors.PopUpMenu();
        // The menu may appear only after further events are handled, so this polls instead of
        // looking once.
        QTRY_VERIFY2(menu->isVisible(), qPrintable(keys.toString()));
        QStringList items;
        for (const QAction* const action : menu->actions()) {
            items << action->text();
        }
        QCOMPARE(items, (QStringList{QStringLiteral("&Save as PNG..."), QStringLiteral("&Close")}));
        // An open popup takes the keyboard, so it is closed before the next key sequence is sent.
        menu->close();
    }
}

void PictureSavingTest::theNextRunOpensWhereTheLastPictureWent() {
    // Both main windows below are given this one file, through which the folder passes from the
    // first to the second.
    const QString settings = QDir(home_->path()).filePath(QStringLiteral("phasorama.conf"));
    QVERIFY(QDir(home_->path()).mkdir(QStringLiteral("physics")));
    const QString physics = QDir(home_->path()).absoluteFilePath(QStringLiteral("physics"));
    {
        TfKelvane first(82);
        first.UseSettingsFile(settings);
        first.show();
        Item(first, "mOptionsPhasors")->trigger();
        QVERIFY(
            SaveThroughDialog(*first.phasorWindow(), QDir(physics).filePath(QStringLiteral("rlc")))
                .errors.empty());
        // Remembered at once, not only when the window closes.
    }
    TfKelvane again(83);
    again.UseSettingsFile(settings);
    again.show();
    // The phasor window may already be open after the settings are read, and triggering the item
    // then would close it.
    if (again.phasorWindow() == nullptr || !again.phasorWindow()->isVisible()) {
        Item(again, "mOptionsPhasors")->trigger();
    }
    const SaveRun run =
        SaveThroughDialog(*again.phasorWindow(), QDir(physics).filePath(QStringLiteral("rl")));
    QVERIFY(run.errors.empty());
    // This home has no Pictures folder, so without a remembered folder the dialog would start in
    // the home folder itself, not in "physics".
    QCOMPARE(run.startFolder, physics);
}

QTEST_MAIN(PictureSavingTest)
#include "picture_saving_test.moc"
