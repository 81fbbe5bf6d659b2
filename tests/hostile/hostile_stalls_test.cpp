// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Nothing a hostile user puts in the working folder or into a box may hold the window: pipes,
// devices and folders in place of files, help texts at and beyond their bound, pictures changed
// behind the program's back, pastes longer than a line edit keeps, invisible characters and
// numbers at the ends of a double. Each case is timed on the window thread, where a stall
// freezes the whole program.
#include "help/tfhelp.h"
#include "main/tfkelvane.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

// Runs a table of awkward inputs against the program's windows and judges each by its messages and
// by its slowest timed action, which must stay below the limit here. A row reaches Run, which lays
// its files in the data folder, does the action inside Time and hands the duration to Took. Time
// also gathers the message boxes that came up, and OneMessage folds them into one string to
// compare. The order matters: a file has to be in place before the action that reads it, and for
// the first diagram that means before the window is built.
constexpr qint64 kMaxMilliseconds = 1000;
constexpr qsizetype kMegabyte = qsizetype{1} << 20;

// Each value has one row in the data function. Run finishes most of them inside its first switch;
// the help values, PipeAsHelp to HelpMegabyteOfLineBreaks, leave it for the shared code below.
enum class Case {
    PipeAsFirstDiagram,
    PipeAsDiagram,
    PipeAsCorrectPicture,
    PipeAsFalsePicture,
    PipeAsHelp,
    DevZeroAsHelp,
    DevUrandomAsHelp,
    FolderAsHelp,
    HelpOneByteTooLarge,
    HelpOneLineMegabyte,
    HelpMegabyteOfLines,
    HelpMegabyteOfLineBreaks,
    PictureReplacedThenRemoved,
    PastedZerosThenAnswer,
    ZeroWidthSpace,
    RightToLeftOverride,
    NoBreakSpace,
    TooSmallForADouble,
    LargestDecade,
    TooLargeForADouble,
};

// Expected messages name files under the current directory while the test files are laid under
// data.path(), so both must be the same folder.
QString FullPath(const QString& name) {
    return QDir::currentPath() + QLatin1Char('/') + name;
}

QString DiagramName(CircuitKind kind) {
    return QString::fromStdString(DiagramFile(kind));
}

// mkfifo fails on a name that exists, hence the removal first. Opening a pipe to read normally
// blocks until a writer comes, and none does here. qFatal ends the run, where a failed QVERIFY
// would only return from this helper and let the case go on without its pipe.
void MakePipe(const DataFolder& data, const QString& name) {
    data.remove(name);
    if (::mkfifo(QFile::encodeName(data.path(name)).constData(), 0600) != 0) {
        qFatal("cannot make a named pipe");
    }
}

void MakeLink(const DataFolder& data, const QString& name, const QString& target) {
    data.remove(name);
    if (!QFile::link(target, data.path(name))) {
        qFatal("cannot make a link");
    }
}

// The kind is drawn when an exercise is made and is not known beforehand, so each kind's diagram
// becomes a pipe.
void PipesForDiagrams(const DataFolder& data) {
    for (const CircuitKind kind : kAllKinds) {
        MakePipe(data, DiagramName(kind));
    }
}

// A square PNG stored without compression, so that two colours make files of the same size.
QByteArray StoredPng(QColor colour) {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // PNG is lossless, so quality sets only the compression, and 100 means none. Compressed, the
    // two colours could come out at different lengths.
    writer.setQuality(100);
    if (!writer.write(image)) {
        qFatal("cannot encode a test picture");
    }
    return bytes;
}

// An empty label gives an invalid QColor, which is how a case sees that no picture is shown. The
// sampled pixel is the middle of the 24 by 24 picture.
QColor ShownColour(const TfKelvane& window) {
    const QPixmap shown = window.findChild<QLabel*>(QStringLiteral("imEval"))->pixmap();
    return shown.isNull() ? QColor() : shown.toImage().pixelColor(12, 12);
}

// Goes through the clipboard so that the box's own paste handling runs. Clearing comes first
// because a paste inserts at the cursor and keeps the old text.
void Paste(QLineEdit& box, const QString& text) {
    box.clear();
    QApplication::clipboard()->setText(text);
    box.paste();
}

struct Timed {
    std::vector<SeenBox> boxes;
    qint64 milliseconds = 0;
};

// The clock runs around AnswerBoxes, so the time taken to answer message boxes counts too.
Timed Time(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    Timed timed;
    timed.boxes = AnswerBoxes(action);
    timed.milliseconds = timer.elapsed();
    return timed;
}

// Any count other than one becomes text such as "<2 boxes>", so a failed comparison shows how many
// boxes came up. Cases that expect silence compare with "<0 boxes>".
QString OneMessage(const Timed& timed) {
    return timed.boxes.size() == 1 ? timed.boxes[0].text
                                   : QStringLiteral("<%1 boxes>").arg(timed.boxes.size());
}

// Every entry here goes into the box Z, which the message names first.
QString InvalidFloatMessage(const QString& shown) {
    // U+2068 and U+2069 isolate the quoted entry, so right-to-left text in it cannot reorder the
    // rest of the message.
    return QStringLiteral("In the box Z (Total impedance): \"\u2068%1\u2069\" is an invalid float")
        .arg(shown);
}

} // namespace

Q_DECLARE_METATYPE(Case)

class HostileStallsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void nothingHoldsTheWindow_data();
    void nothingHoldsTheWindow();

private:
    // Runs one case and checks its outcome, keeping the longest single action it timed.
    void Run(Case c);
    void CheckEntry(const QString& entry, const QString& error);
    // Keeps the maximum, not the sum: a case with several actions is judged by its slowest.
    void Took(qint64 milliseconds) { longest_ = std::max(longest_, milliseconds); }

    qint64 longest_ = 0;
};

void HostileStallsTest::nothingHoldsTheWindow_data() {
    // The column name must match the variable that QFETCH declares.
    QTest::addColumn<Case>("which");
    QTest::newRow("pipe as the first diagram, at start") << Case::PipeAsFirstDiagram;
    QTest::newRow("pipe as the diagram") << Case::PipeAsDiagram;
    QTest::newRow("pipe as correct.png") << Case::PipeAsCorrectPicture;
    QTest::newRow("pipe as false.png") << Case::PipeAsFalsePicture;
    QTest::newRow("pipe as help1.txt") << Case::PipeAsHelp;
    QTest::newRow("/dev/zero as help1.txt") << Case::DevZeroAsHelp;
    QTest::newRow("/dev/urandom as help1.txt") << Case::DevUrandomAsHelp;
    QTest::newRow("folder as help1.txt") << Case::FolderAsHelp;
    QTest::newRow("help of 1 MB and 1 byte") << Case::HelpOneByteTooLarge;
    QTest::newRow("help of 1 MB in one line") << Case::HelpOneLineMegabyte;
    QTest::newRow("help of 1 MB in lines") << Case::HelpMegabyteOfLines;
    QTest::newRow("help of 1 MB of line breaks") << Case::HelpMegabyteOfLineBreaks;
    QTest::newRow("picture replaced, then removed") << Case::PictureReplacedThenRemoved;
    QTest::newRow("40000 pasted zeros, then the answer") << Case::PastedZerosThenAnswer;
    QTest::newRow("zero-width space") << Case::ZeroWidthSpace;
    QTest::newRow("right-to-left override") << Case::RightToLeftOverride;
    QTest::newRow("no-break space") << Case::NoBreakSpace;
    QTest::newRow("1e-400") << Case::TooSmallForADouble;
    QTest::newRow("1e308") << Case::LargestDecade;
    QTest::newRow("1e309") << Case::TooLargeForADouble;
}

void HostileStallsTest::nothingHoldsTheWindow() {
    QFETCH(Case, which);
    // The same test object serves every row, so the previous row's time would otherwise carry
    // over.
    longest_ = 0;
    // A failed check inside Run returns only from Run; the time is still printed and tested.
    Run(which);
    qInfo("%s: %lld ms", QTest::currentDataTag(), static_cast<long long>(longest_));
    QVERIFY2(longest_ < kMaxMilliseconds, qPrintable(QString::number(longest_)));
}

void HostileStallsTest::Run(Case c) {
    // Starts with the quote that closes the path, giving for instance: Unable to load picture
    // "<folder>/correct.png": not a regular file.
    const QString notRegular = QStringLiteral("\": not a regular file");
    switch (c) {
    case Case::PipeAsFirstDiagram: {
        PipesForDiagrams(*data_);
        // Held by pointer so that construction happens inside the timed action while the window
        // outlives it.
        std::unique_ptr<TfKelvane> window;
        const Timed timed = Time([&] { window = std::make_unique<TfKelvane>(61); });
        Took(timed.milliseconds);
        const QString name = DiagramName(window->exercise().kind);
        QCOMPARE(OneMessage(timed),
                 QStringLiteral("Unable to load picture \"") + FullPath(name) + notRegular);
        QCOMPARE(Caption(*window), QStringLiteral("Start"));
        return;
    }
    case Case::PipeAsDiagram: {
        TfKelvane window(62);
        // This press checks the untouched exercise and the timed one asks for the next. The pipes
        // go in between, or the constructor would already meet them.
        Press(window);
        PipesForDiagrams(*data_);
        const Timed timed = Time([&] { Press(window); });
        Took(timed.milliseconds);
        const QString name = DiagramName(window.exercise().kind);
        QCOMPARE(OneMessage(timed),
                 QStringLiteral("Unable to load picture \"") + FullPath(name) + notRegular);
        QCOMPARE(Caption(window), QStringLiteral("Next"));
        return;
    }
    case Case::PipeAsCorrectPicture:
    case Case::PipeAsFalsePicture: {
        const bool right = c == Case::PipeAsCorrectPicture;
        const QString name = right ? QStringLiteral("correct.png") : QStringLiteral("false.png");
        MakePipe(*data_, name);
        TfKelvane window(63);
        // Without entries the check counts as wrong, which brings up false.png instead.
        if (right) {
            EnterRightAnswers(window);
        }
        const Timed timed = Time([&] { Press(window); });
        Took(timed.milliseconds);
        QCOMPARE(OneMessage(timed),
                 QStringLiteral("Unable to load picture \"") + FullPath(name) + notRegular);
        // The check still counts although its picture could not be loaded.
        QCOMPARE(window.score().questionCount, 1);
        QCOMPARE(Caption(window), QStringLiteral("Next"));
        return;
    }
    case Case::PipeAsHelp:
    case Case::DevZeroAsHelp:
    case Case::DevUrandomAsHelp:
    case Case::FolderAsHelp:
    case Case::HelpOneByteTooLarge:
    case Case::HelpOneLineMegabyte:
    case Case::HelpMegabyteOfLines:
    case Case::HelpMegabyteOfLineBreaks:
        break;
    case Case::PictureReplacedThenRemoved: {
        const QString name = QStringLiteral("correct.png");
        const QByteArray green = StoredPng(Qt::green);
        const QByteArray blue = StoredPng(Qt::blue);
        // With different sizes, a size comparison alone could tell the pictures apart and the
        // later check would prove less.
        QCOMPARE(green.size(), blue.size());
        data_->writeText(name, green);
        const QDateTime written = QFileInfo(data_->path(name)).lastModified();
        TfKelvane window(64);
        // Each check is followed by Next, which clears the picture; its colour is taken first.
        QColor shown;
        const auto checkRight = [&] {
            EnterRightAnswers(window);
            Timed timed = Time([&] { Press(window); });
            Took(timed.milliseconds);
            shown = ShownColour(window);
            Press(window); // Next
            return timed;
        };
        QVERIFY(checkRight().boxes.empty());
        QCOMPARE(shown, QColor(Qt::green));

        // The same size and time: only reading the file again tells the pictures apart.
        data_->writeText(name, blue);
        {
            QFile file(data_->path(name));
            // ReadWrite keeps the contents, where WriteOnly alone would truncate them. The block
            // closes the file before the next check.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        QVERIFY(checkRight().boxes.empty());
        QCOMPARE(shown, QColor(Qt::blue));

        data_->remove(name);
        const Timed removed = checkRight();
        QCOMPARE(OneMessage(removed),
                 QStringLiteral("Unable to load picture \"") + FullPath(name) + '"');
        QVERIFY(!shown.isValid());
        // All three checks count as right, including the one whose picture was gone.
        QCOMPARE(window.score().correctCount, 3);
        return;
    }
    case Case::PastedZerosThenAnswer: {
        TfKelvane window(65);
        EnterRightAnswers(window);
        QLineEdit& box = *Box(window, Quantity::Z);
        // A line edit keeps 32767 characters by default. Cut there, the 40000 zeros would push out
        // the answer at the end and leave only zeros.
        const QString pasted = QString(40000, QLatin1Char('0')) + RightAnswer(window, Quantity::Z);
        QElapsedTimer timer;
        timer.start();
        Paste(box, pasted);
        Took(timer.elapsed());
        // Leading zeros do not change a number: the answer is right when the box keeps it all.
        QCOMPARE(box.text(), pasted);
        const Timed timed = Time([&] { Press(window); });
        Took(timed.milliseconds);
        QCOMPARE(OneMessage(timed), QStringLiteral("<0 boxes>"));
        QCOMPARE(window.score().correctCount, 1);
        QCOMPARE(box.text(), pasted);
        return;
    }
    case Case::ZeroWidthSpace:
        // The message spells the invisible character out: for an answer of 120, the entry is shown
        // as 120<U+200B>.
        CheckEntry(QStringLiteral("%1\u200b"), QStringLiteral("%1<U+200B>"));
        return;
    case Case::RightToLeftOverride:
        CheckEntry(QStringLiteral("\u202e%1"), QStringLiteral("<U+202E>%1"));
        return;
    case Case::NoBreakSpace:
        CheckEntry(QStringLiteral("\u00a0%1"), QStringLiteral("<U+00A0>%1"));
        return;
    case Case::TooSmallForADouble:
        // Far below the smallest double, about 4.9e-324, yet it must be taken as a number and
        // marked wrong, not refused.
        CheckEntry(QStringLiteral("1e-400"), QString());
        return;
    case Case::LargestDecade:
        // Still within a double, whose largest value is about 1.8e308; 1e309 below is past it and
        // must be refused.
        CheckEntry(QStringLiteral("1e308"), QString());
        return;
    case Case::TooLargeForADouble:
        CheckEntry(QStringLiteral("1e309"), QStringLiteral("1e309"));
        return;
    }

    // The help files.
    const QString name = QStringLiteral("help1.txt");
    QString error;
    QByteArray contents;
    switch (c) {
    case Case::PipeAsHelp:
        MakePipe(*data_, name);
        error = QStringLiteral("Unable to open file \"") + FullPath(name) + notRegular;
        break;
    case Case::DevZeroAsHelp:
    case Case::DevUrandomAsHelp:
        // Neither device ever reaches an end, so reading until the end of the file would not
        // return.
        MakeLink(*data_, name,
                 c == Case::DevZeroAsHelp ? QStringLiteral("/dev/zero")
                                          : QStringLiteral("/dev/urandom"));
        error = QStringLiteral("Unable to open file \"") + FullPath(name) + notRegular;
        break;
    case Case::FolderAsHelp:
        // mkdir fails while a file of that name exists. The bare name resolves against the current
        // directory.
        data_->remove(name);
        QVERIFY(QDir().mkdir(name));
        error = QStringLiteral("Unable to open file \"") + FullPath(name) + notRegular;
        break;
    case Case::HelpOneByteTooLarge:
        // The bound is inclusive: 1048577 bytes are refused, while the cases below with exactly
        // 1048576 must open.
        data_->writeText(name, QByteArray(kMegabyte + 1, 'x'));
        error = QStringLiteral("Unable to open file \"") + FullPath(name) +
                QStringLiteral("\": the file is larger than 1 MB");
        break;
    case Case::HelpOneLineMegabyte:
        contents = QByteArray(kMegabyte, 'x');
        break;
    case Case::HelpMegabyteOfLines:
        // The sentence with its line break is 64 bytes, so 1048576 / 64 = 16384 copies fill the
        // bound exactly.
        contents = QByteArray("The impedance Z of a series circuit is sqrt(R^2 + (XL - XC)^2).\n")
                       .repeated(kMegabyte / 64);
        QCOMPARE(contents.size(), kMegabyte);
        break;
    case Case::HelpMegabyteOfLineBreaks:
        contents = QByteArray(kMegabyte, '\n');
        break;
    default:
        break;
    }
    // Cases that expect an error leave contents empty, so what they laid under this name is not
    // written to here.
    if (!contents.isEmpty()) {
        data_->writeText(name, contents);
    }
    TfKelvane window(66);
    TfHelp help;
    window.SetHelpWindow(help);
    const Timed timed = Time([&] {
        Item(window, "mHelpElectronics")->trigger();
        if (help.isVisible()) {
            // repaint draws at once, which brings layout and painting into the measured time;
            // update would leave them to the event loop afterwards.
            help.repaint();
        }
    });
    Took(timed.milliseconds);
    if (!error.isEmpty()) {
        QCOMPARE(OneMessage(timed), error);
        QVERIFY(!help.isVisible());
        return;
    }
    QCOMPARE(OneMessage(timed), QStringLiteral("<0 boxes>"));
    QVERIFY(help.isVisible());
    // Long lines may be laid out in pieces, but no character is lost or added.
    QString shown = HelpText(help)->toPlainText();
    // This text has no line breaks of its own, so any found come from the layout. In the other
    // cases breaks are content and are compared as they stand.
    if (c == Case::HelpOneLineMegabyte) {
        shown.remove(QLatin1Char('\n'));
    }
    QCOMPARE(shown, QString::fromLatin1(contents));
}

// Pastes the entry into the impedance box, with "%1" standing for the right answer, and checks.
// An empty error means the entry reads as a number that is not the answer.
void HostileStallsTest::CheckEntry(const QString& entry, const QString& error) {
    TfKelvane window(67);
    EnterRightAnswers(window);
    const QString answer = RightAnswer(window, Quantity::Z);
    QString typed = entry;
    // Entries without "%1", such as 1e309, pass through unchanged.
    typed.replace(QStringLiteral("%1"), answer);
    Paste(*Box(window, Quantity::Z), typed);
    const Timed timed = Time([&] { Press(window); });
    Took(timed.milliseconds);
    if (error.isEmpty()) {
        QCOMPARE(OneMessage(timed), QStringLiteral("<0 boxes>"));
        QCOMPARE(window.score().questionCount, 1);
        QCOMPARE(window.score().correctCount, 0);
        // After a wrong answer the box holds the right one in place of the entry.
        QCOMPARE(Box(window, Quantity::Z)->text(), answer);
        return;
    }
    QString shown = error;
    shown.replace(QStringLiteral("%1"), answer);
    QCOMPARE(OneMessage(timed), InvalidFloatMessage(shown));
    // A refused entry is not counted as a question, unlike a wrong number.
    QCOMPARE(window.score().questionCount, 0);
}

QTEST_MAIN(HostileStallsTest)
#include "hostile_stalls_test.moc"
