// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a class uses beside the window, run for real: a test started from a code in its dialog,
// the code in the caption and the statistics, the worksheet and the report written to files in
// a temporary folder and read back as a reader of them sees them (pdftotext, a CSV parser),
// under American English and German.
#include "class/class_files.h"
#include "class/class_texts.h"
#include "class/tfcode.h"
#include "class/tfstudent.h"
#include "main/tfkelvane.h"
#include "statistics/tfstatistics.h"
#include "support/accessibility.h"
#include "support/error_report.h"
#include "support/locale_format.h"
#include "support/qstring_of.h"
#include "support/texts.h"
#include "support/translations.h"
#include "ui_test_support.h"
#include "working/working_text.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <utility>
#include <vector>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

const ExerciseCode kCode = ShortCode(12345, kAllKindsEnabled); // 3J99ZH

// The German catalogue for as long as it lives, as the program installs it under de_DE.
class GermanTexts {
public:
    GermanTexts() {
        const QLocale german(QLocale::German, QLocale::Germany);
        QLocale::setDefault(german);
        installed_ = InstallTranslations(*QCoreApplication::instance(), german);
    }
    ~GermanTexts() {
        for (QTranslator* const translator :
             QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    GermanTexts(const GermanTexts&) = delete;
    GermanTexts& operator=(const GermanTexts&) = delete;
    bool installed() const { return installed_; }

private:
    bool installed_ = false;
};

// The text of a PDF as pdftotext reads it, one string per page.
QStringList PdfPages(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        qFatal("pdftotext is missing: install poppler-utils (tools/deps.sh)");
    }
    QProcess process;
    process.start(tool,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                            .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // The last form feed is followed by nothing but a line break, or nothing.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

QString PdfInfo(const QString& path) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A CSV as a spreadsheet reads it: quoted fields may hold the separator, quotes and breaks.
QList<QStringList> ParseCsv(const QByteArray& bytes, QChar separator) {
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r')) {
            continue;
        } else if (c == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

// Answers the dialogs the action opens: the code dialog with each typed text in turn (then
// Cancel), every message box with OK, recording their texts.
struct DialogScript {
    QStringList typed;
    QStringList boxTexts;
    int dialogsSeen = 0;
    int unsavedAsked = 0;
};

void RunWithDialogs(DialogScript& script, const std::function<void()>& action) {
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&script] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (auto* const box = qobject_cast<QMessageBox*>(modal);
            box != nullptr && box->button(QMessageBox::Discard) != nullptr) {
            // The answered questions are given up on purpose.
            ++script.unsavedAsked;
            box->button(QMessageBox::Discard)->click();
        } else if (box != nullptr) {
            script.boxTexts << box->text();
            box->done(QMessageBox::Ok);
        } else if (auto* const dialog = qobject_cast<TfCode*>(modal)) {
            if (script.dialogsSeen < script.typed.size()) {
                dialog->findChild<QLineEdit*>(QStringLiteral("edCode"))
                    ->setText(script.typed.at(script.dialogsSeen++));
                // Queued, so that the error box it may open is answered by this timer too.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else {
                dialog->reject();
            }
        }
    });
    answerer.start(5);
    action();
    answerer.stop();
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Checks the current exercise the way the student does, right or with every box wrong.
void CheckExercise(TfKelvane& window, bool right) {
    if (right) {
        EnterRightAnswers(window);
    } else {
        for (const Quantity q : AskedQuantities(window.exercise())) {
            Box(window, q)->setText(QStringLiteral("7"));
        }
    }
    Press(window); // Check
    Press(window); // Next
}

} // namespace

class ClassTest : public WindowFixture {
    Q_OBJECT

private slots:
    // The file dialog keeps the folders it visited in Qt's settings; in test mode they go to a
    // folder of the tests' own instead of the user's, and are dropped at the end.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() {
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/QtProject.conf"));
    }
    void codeDialogStartsTheCodesTest();
    void invalidCodeChangesNothing();
    void statisticsNameTheCode();
    void worksheetHoldsEveryGivenAndTheKey_data();
    void worksheetHoldsEveryGivenAndTheKey();
    void worksheetNeedsItsDiagrams();
    void tenExercisesFitFourPages_data();
    void tenExercisesFitFourPages();
    void packingFillsPagesInOrder();
    void reportWordsStandWhole_data();
    void reportWordsStandWhole();
    void printingThroughTheMenu();
    void reportCsvMatchesTheSession_data();
    void reportCsvMatchesTheSession();
    void reportPdfHoldsTheQuestions();
    void keyAndReportShowTheWorking();
    void savingThroughTheMenu();
    void savingBeforeANewTest();
    void failedWriteLeavesTheOldFile();
};

void ClassTest::codeDialogStartsTheCodesTest() {
    TfKelvane window(5);
    const QString plainTitle = window.windowTitle();
    CheckExercise(window, true);
    DialogScript script{{QStringLiteral(" 3j9-9zh ")}, {}, 0};
    RunWithDialogs(script, [&] { Item(window, "mTestNewWithCode")->trigger(); });
    QVERIFY(script.boxTexts.isEmpty());

    QCOMPARE(window.session().code(), kCode);
    QCOMPARE(window.windowTitle(), plainTitle + QStringLiteral(" - code 3J99ZH"));
    QCOMPARE(window.score(), Score{});
    QCOMPARE(Caption(window), QStringLiteral("Check"));
    TestSession expected(kCode);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(window.exercise().solution, expected.DrawExercise(NumberFormatOf()).solution);
        CheckExercise(window, false);
    }

    // The same test from the command line's start, and Test > New leaves the code's test.
    TfKelvane started(kCode);
    QCOMPARE(started.exercise().solution,
             TestSession(kCode).DrawExercise(NumberFormatOf()).solution);
    QCOMPARE(started.windowTitle(), window.windowTitle());
    Item(started, "mTestNew")->trigger();
    QCOMPARE(started.windowTitle(), plainTitle);
    QVERIFY(started.session().code() != kCode);

    // A code with some kinds takes their check marks.
    KindSet onlyRc{};
    onlyRc[CircuitKind::ResistorCapacitor] = true;
    TfKelvane rc(ShortCode(4, onlyRc));
    for (const CircuitKind kind : kAllKinds) {
        QCOMPARE(KindItem(rc, kind)->isChecked(), kind == CircuitKind::ResistorCapacitor);
    }
    QCOMPARE(rc.exercise().kind, CircuitKind::ResistorCapacitor);
}

void ClassTest::invalidCodeChangesNothing() {
    TfKelvane window(6);
    CheckExercise(window, false);
    const Exercise before = window.exercise();
    const Score score = window.score();
    const ExerciseCode code = window.session().code();
    const QString title = window.windowTitle();
    // A mistyped check letter, a character outside the alphabet, then Cancel.
    DialogScript script{{QStringLiteral("3J99ZX"), QStringLiteral("3J99Z0")}, {}, 0};
    RunWithDialogs(script, [&] { Item(window, "mTestNewWithCode")->trigger(); });
    QCOMPARE(script.dialogsSeen, 2);
    QCOMPARE(script.boxTexts.size(), 2);
    QVERIFY2(script.boxTexts[0].contains(QStringLiteral("\"3J99ZX\" is not an exercise code")),
             qPrintable(script.boxTexts[0]));
    QVERIFY(script.boxTexts[0].contains(QStringLiteral("mistyped")));
    QVERIFY(script.boxTexts[1].contains(QStringLiteral("letters other than I and O")));
    QCOMPARE(window.exercise().solution, before.solution);
    QCOMPARE(window.score(), score);
    QCOMPARE(window.session().code(), code);
    QCOMPARE(window.windowTitle(), title);
}

void ClassTest::statisticsNameTheCode() {
    TfKelvane window(kCode);
    Item(window, "mTestStatistics")->trigger();
    const auto* const line =
        window.statisticsWindow()->findChild<QLabel*>(QStringLiteral("laCode"));
    QCOMPARE(line->text(), QStringLiteral("Code: 3J99ZH"));
    // Once another kind set is drawn from, the code no longer gives the test as it went on.
    KindItem(window, CircuitKind::PureResistor)->trigger();
    CheckExercise(window, true);
    QCOMPARE(line->text(), QStringLiteral("Code: 3J99ZH (circuits changed since)"));
    AnsweringUnsaved(QMessageBox::Discard, [&] { Item(window, "mTestNew")->trigger(); });
    QCOMPARE(line->text(), QStringLiteral("Code: ") + QStringOf(CodeText(window.session().code())));
    QVERIFY(!window.session().code().kinds[CircuitKind::PureResistor]);
}

void ClassTest::worksheetHoldsEveryGivenAndTheKey_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("count");
    QTest::newRow("en_US, 10") << false << 10;
    QTest::newRow("de_DE, 4") << true << 4;
}

void ClassTest::worksheetHoldsEveryGivenAndTheKey() {
    QFETCH(bool, german);
    QFETCH(int, count);
    std::unique_ptr<GermanTexts> texts;
    if (german) {
        texts = std::make_unique<GermanTexts>();
        QVERIFY(texts->installed());
    }
    const QLocale locale;
    const QString path = data_->path(QStringLiteral("sheet.pdf"));
    WriteWorksheetFile(path, kCode, count, locale, QDir::currentPath());

    const QStringList pages = PdfPages(path);
    QVERIFY(pages.size() >= 2);
    for (const QString& page : pages) {
        QVERIFY2(page.contains(QStringLiteral("3J99ZH")), qPrintable(page));
    }
    const QString exerciseWord = german ? QStringLiteral("Aufgabe") : QStringLiteral("Exercise");
    const QString keyTitle = german ? QStringLiteral("Lösungen") : QStringLiteral("Answer key");
    const QString all = pages.join(QLatin1Char('\f'));
    const qsizetype keyAt = all.indexOf(QLatin1Char('\n') + keyTitle + QLatin1Char('\n'));
    QVERIFY2(keyAt > 0, qPrintable(all));
    const QString sheet = all.left(keyAt);
    // pdftotext may close up the blanks of a short "P = 0"; the key is read without them.
    QString key = all.mid(keyAt);
    key.remove(QLatin1Char(' '));

    const std::vector<SheetExercise> exercises =
        WorksheetExercises(kCode, count, NumberFormatOf(locale));
    QCOMPARE(exercises.size(), static_cast<std::size_t>(count));
    for (const SheetExercise& item : exercises) {
        const QString heading = QStringLiteral("%1 %2: %3")
                                    .arg(exerciseWord)
                                    .arg(item.number)
                                    .arg(texts::CircuitHeading(item.kind));
        QVERIFY2(sheet.contains(heading), qPrintable(heading));
        QVERIFY2(key.contains(QString(heading).remove(QLatin1Char(' '))), qPrintable(heading));
        for (const SheetValue& given : item.givens) {
            const QString line = QStringLiteral("%1 = %2").arg(
                texts::QuantityRowName(given.quantity), QStringOf(given.value));
            QVERIFY2(sheet.contains(line), qPrintable(line));
        }
        for (const SheetValue& asked : item.asked) {
            // The grid names the box, empty; the key gives the value.
            QVERIFY(QString(sheet)
                        .remove(QLatin1Char(' '))
                        .contains(texts::BoxCaption(asked.quantity) + QLatin1Char('=')));
            const QString value = QStringLiteral("%1=%2").arg(texts::BoxCaption(asked.quantity),
                                                              QStringOf(asked.value));
            QVERIFY2(key.contains(value), qPrintable(value));
            QVERIFY2(!QString(sheet).remove(QLatin1Char(' ')).contains(value), qPrintable(value));
        }
        QVERIFY(key.contains(QString(texts::PhaseName(item.phase)).remove(QLatin1Char(' '))));
    }
    if (german) {
        QVERIFY(sheet.contains(QStringLiteral("0,0125")));
        QVERIFY(!sheet.contains(QStringLiteral("0.0125")));
        QVERIFY(sheet.contains(QStringLiteral("Gegeben:")));
    }
    // American paper in the US, A4 in Germany.
    const QString info = PdfInfo(path);
    QVERIFY2(info.contains(german ? QStringLiteral("(A4)") : QStringLiteral("(letter)")),
             qPrintable(info));
}

void ClassTest::worksheetNeedsItsDiagrams() {
    data_->remove(QStringLiteral("circuits/L.jpg"));
    const QString path = data_->path(QStringLiteral("sheet.pdf"));
    // The first exercise of the code is an L circuit.
    try {
        WriteWorksheetFile(path, kCode, 3, QLocale(), QDir::currentPath());
        QFAIL("a worksheet without its diagram was written");
    } catch (const ProgramError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("L.jpg")), error.what());
    }
    QVERIFY(!QFile::exists(path));
}

void ClassTest::tenExercisesFitFourPages_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("german");
    for (const char* code : {"4711", "3J99ZH", "K7M2QL", "1"}) {
        QTest::newRow(code) << QString::fromLatin1(code) << false;
    }
    QTest::newRow("4711, de_DE") << QStringLiteral("4711") << true;
}

// Ten mixed exercises on at most four pages, the key on pages of its own; the key printed apart
// holds no exercise to work.
void ClassTest::tenExercisesFitFourPages() {
    QFETCH(QString, code);
    QFETCH(bool, german);
    std::unique_ptr<GermanTexts> texts;
    if (german) {
        texts = std::make_unique<GermanTexts>();
    }
    const ExerciseCode exerciseCode = *ReadCode(code.toStdString()).code;
    const QString path = data_->path(QStringLiteral("ten.pdf"));
    // On A4: British English, or German.
    const QLocale locale = german ? QLocale() : QLocale(QLocale::English, QLocale::UnitedKingdom);
    WriteWorksheetFile(path, exerciseCode, 10, locale, QDir::currentPath());
    const QStringList pages = PdfPages(path);
    const QString keyHeader =
        german ? QStringLiteral("Lösungen —") : QStringLiteral("answer key —");
    const auto sheetPages = std::count_if(
        pages.begin(), pages.end(), [&](const QString& page) { return !page.contains(keyHeader); });
    QVERIFY2(sheetPages <= 4, qPrintable(QStringLiteral("%1 pages").arg(sheetPages)));
    // Each exercise once, and no heading names the program.
    const QString sheet = pages.mid(0, sheetPages).join(QLatin1Char('\n'));
    for (int n = 1; n <= 10; ++n) {
        QCOMPARE(
            sheet.count(QStringLiteral("%1 %2:")
                            .arg(german ? QStringLiteral("Aufgabe") : QStringLiteral("Exercise"))
                            .arg(n)),
            1);
    }
    QVERIFY(!sheet.contains(QStringLiteral(": Phasorama")));

    const QString keyPath = data_->path(QStringLiteral("key.pdf"));
    QFile keyFile(keyPath);
    QVERIFY(keyFile.open(QIODevice::WriteOnly));
    WriteWorksheetPdf(keyFile, exerciseCode, 10, locale, QDir::currentPath(),
                      WorksheetParts::KeyOnly);
    keyFile.close();
    const QStringList keyPages = PdfPages(keyPath);
    QCOMPARE(keyPages.size(), static_cast<qsizetype>(pages.size() - sheetPages));
    for (const QString& page : keyPages) {
        QVERIFY(page.contains(keyHeader));
        QVERIFY(!page.contains(german ? QStringLiteral("Gegeben:") : QStringLiteral("Given:")));
    }
}

void ClassTest::packingFillsPagesInOrder() {
    using Pages = std::vector<std::vector<std::size_t>>;
    // In order while they fit; a later small one fills the room a large one leaves; one too
    // large for any page still gets a page of its own.
    QCOMPARE(PackExercises({40, 40, 40}, 100, 100), (Pages{{0, 1}, {2}}));
    QCOMPARE(PackExercises({60, 50, 30, 50}, 100, 100), (Pages{{0, 2}, {1, 3}}));
    QCOMPARE(PackExercises({30, 150, 30}, 80, 100), (Pages{{0, 2}, {1}}));
    QCOMPARE(PackExercises({}, 100, 100), Pages{});
}

void ClassTest::reportWordsStandWhole_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("en_US") << false;
    QTest::newRow("de_DE") << true;
}

// Every verdict and heading of the report's tables is read back whole from the PDF; an entry
// too long for its column is shortened with an ellipsis, not run into the next.
void ClassTest::reportWordsStandWhole() {
    QFETCH(bool, german);
    std::unique_ptr<GermanTexts> texts;
    if (german) {
        texts = std::make_unique<GermanTexts>();
    }
    const std::unique_ptr<TfKelvane> window = WindowWithCurrentCarriedToIR();
    EnterRightAnswers(*window);
    const QString slip = german ? QStringLiteral("9,8765") : QStringLiteral("9.8765");
    Box(*window, Quantity::I)->setText(slip);
    Box(*window, Quantity::IR)->setText(slip);
    const Quantity longOne = Quantity::Z;
    QVERIFY(IsAsked(window->exercise(), longOne));
    Box(*window, longOne)->setText(QString(120, QLatin1Char('7')));
    Press(*window);
    const QString path = data_->path(QStringLiteral("words.pdf"));
    WriteReportFile(path, window->session(), QDateTime(QDate(2026, 12, 24), QTime(9, 30)),
                    QLocale(), {QStringLiteral("Jana Nowak"), QStringLiteral("E2b")});
    const QString all = PdfPages(path).join(QLatin1Char('\n'));
    const QStringList words =
        german ? QStringList{QStringLiteral("Folgefehler"),    QStringLiteral("falsch"),
                             QStringLiteral("richtig"),        QStringLiteral("gegeben"),
                             QStringLiteral("Richtiger Wert"), QStringLiteral("Urteil"),
                             QStringLiteral("Eingabe")}
               : QStringList{QStringLiteral("carried forward"),
                             QStringLiteral("wrong"),
                             QStringLiteral("right"),
                             QStringLiteral("given"),
                             QStringLiteral("Right value"),
                             QStringLiteral("Verdict"),
                             QStringLiteral("Entry")};
    for (const QString& word : words) {
        QVERIFY2(QRegularExpression(
                     QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(word)))
                     .match(all)
                     .hasMatch(),
                 qPrintable(word));
    }
    QVERIFY(all.contains(QStringLiteral("7777\u2026")));
    QVERIFY(!all.contains(QString(120, QLatin1Char('7'))));
    // Whose it is, on every page.
    for (const QString& page : PdfPages(path)) {
        QVERIFY(page.contains(QStringLiteral("Jana Nowak (E2b)")));
    }
}

void ClassTest::printingThroughTheMenu() {
    TfKelvane window(kCode);
    // Qt's print dialog, told to print into a PDF file.
    const QString path = data_->path(QStringLiteral("printed.pdf"));
    bool asked = false;
    QString offered;
    QStringList boxes = PrintWorksheetAnswering(window, [&](QPrintDialog& dialog) {
        asked = true;
        auto* const fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        offered = fileName->text();
        fileName->setText(path);
    });
    QVERIFY(asked);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
    // Without a printer, printing to a file offers one named by the code.
    QVERIFY2(!QPrinterInfo::availablePrinterNames().isEmpty() ||
                 QFileInfo(offered).fileName().startsWith(QStringLiteral("phasorama-3J99ZH")),
             qPrintable(offered));
    const QString all = PdfPages(path).join(QLatin1Char('\n'));
    for (const SheetExercise& item :
         WorksheetExercises(kCode, kWorksheetExercises, NumberFormatOf())) {
        QVERIFY(all.contains(QStringLiteral("Exercise %1: %2")
                                 .arg(item.number)
                                 .arg(texts::CircuitHeading(item.kind))));
    }
    QVERIFY(!all.contains(QStringLiteral("Exercise 11:")));
    QVERIFY(PdfInfo(path).contains(QStringLiteral("(letter)")));

    // As many as asked for; the key apart, for the teacher, without the exercises.
    QVERIFY(PrintWorksheetAnswering(
                window,
                [&](QPrintDialog& dialog) {
                    dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
                },
                3)
                .isEmpty());
    QString three = PdfPages(path).join(QLatin1Char('\n'));
    QVERIFY(three.contains(QStringLiteral("Exercise 3:")));
    QVERIFY(!three.contains(QStringLiteral("Exercise 4:")));
    QVERIFY(three.contains(QStringLiteral("Given:")));
    QVERIFY(PrintWorksheetAnswering(
                window,
                [&](QPrintDialog& dialog) {
                    dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
                },
                3, "mTestPrintKey")
                .isEmpty());
    three = PdfPages(path).join(QLatin1Char('\n'));
    QVERIFY(three.contains(QStringLiteral("Exercise 3:")));
    QVERIFY(!three.contains(QStringLiteral("Given:")));

    // A file that is not a regular one is refused before anything is opened: a named pipe
    // without a reader would hold the window for as long as none comes.
    const QString pipe = data_->path(QStringLiteral("pipe.pdf"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    const std::vector<std::pair<QString, QString>> refused = {
        {pipe, QStringLiteral("it is a named pipe, not a regular file")},
        {QDir::currentPath(), QStringLiteral("it is a folder, not a regular file")},
    };
    for (const auto& [name, reason] : refused) {
        const QString target = name;
        QElapsedTimer clock;
        clock.start();
        boxes = PrintWorksheetAnswering(window, [&target](QPrintDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(target);
        });
        QVERIFY2(clock.elapsed() < 10000, qPrintable(target));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains(target) && boxes[0].endsWith(reason), qPrintable(boxes[0]));
    }
    QVERIFY(!QFileInfo(pipe).isFile());
}

void ClassTest::reportCsvMatchesTheSession_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("en_US") << false;
    QTest::newRow("de_DE") << true;
}

void ClassTest::reportCsvMatchesTheSession() {
    QFETCH(bool, german);
    std::unique_ptr<GermanTexts> texts;
    if (german) {
        texts = std::make_unique<GermanTexts>();
    }
    TfKelvane window(kCode);
    CheckExercise(window, true);
    CheckExercise(window, false);
    // Partly right: the first asked box empty, the rest right.
    EnterRightAnswers(window);
    Box(window, AskedQuantities(window.exercise()).front())->clear();
    Press(window);

    const QString path = data_->path(QStringLiteral("report.csv"));
    const QDateTime when(QDate(2026, 12, 24), QTime(9, 30));
    WriteReportFile(path, window.session(), when, QLocale());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QChar separator = german ? QLatin1Char(';') : QLatin1Char(',');
    const QList<QStringList> rows = ParseCsv(file.readAll(), separator);

    const NumberFormat format = NumberFormatOf();
    // Whose it is first; both are empty for a report written without them.
    QCOMPARE(rows.at(0).at(0), QStringLiteral("Name")); // the same word in German
    QCOMPARE(rows.at(0).value(1), QString());
    QCOMPARE(rows.at(2).at(1),
             german ? QStringLiteral("24.12.2026 09:30") : QStringLiteral("12/24/2026 9:30 AM"));
    QCOMPARE(rows.at(3).at(1), QStringLiteral("3J99ZH"));
    QCOMPARE(rows.at(4).at(1), QStringLiteral("3"));
    QCOMPARE(rows.at(5).at(1), QStringLiteral("1"));
    QCOMPARE(rows.at(6).at(1), QStringOf(window.score().PercentageText(format)));
    const QString right = german ? QStringLiteral("richtig") : QStringLiteral("right");
    const QString wrong = german ? QStringLiteral("falsch") : QStringLiteral("wrong");
    const QString given = german ? QStringLiteral("gegeben") : QStringLiteral("given");
    const QString carried =
        german ? QStringLiteral("Folgefehler") : QStringLiteral("carried forward");

    qsizetype at = 9; // after the header rows, the empty row and the table's own header
    int boxes = 0;
    for (const ReportQuestion& question : ReportQuestions(window.session(), format)) {
        for (const ReportBox& box : question.boxes) {
            const QStringList& row = rows.at(at++);
            QCOMPARE(row.size(), 7);
            QCOMPARE(row[0], QString::number(question.number));
            QCOMPARE(row[1], texts::CircuitHeading(question.kind));
            QCOMPARE(row[2], texts::BoxCaption(box.quantity));
            QCOMPARE(row[3], QStringOf(box.entry));
            QCOMPARE(row[4], QStringOf(box.rightValue));
            QCOMPARE(row[5], box.verdict == BoxVerdict::Given            ? given
                             : box.verdict == BoxVerdict::Right          ? right
                             : box.verdict == BoxVerdict::CarriedForward ? carried
                                                                         : wrong);
            QCOMPARE(row[6].isEmpty(), box.mistake == nullptr);
            ++boxes;
        }
        const QStringList& phase = rows.at(at++);
        QCOMPARE(phase[4], texts::PhaseName(question.rightPhase));
        QCOMPARE(phase[5], question.phaseRight ? right : wrong);
    }
    QVERIFY(boxes > 10);
    // What the window showed, as numbers of the locale, stands in the file.
    const Exercise& last = window.session().history().back().exercise;
    const Quantity emptied = AskedQuantities(last).front();
    const QStringList emptiedRow = {QStringLiteral("3"),
                                    texts::CircuitHeading(last.kind),
                                    texts::BoxCaption(emptied),
                                    QString(),
                                    QStringOf(FormatResult(last.solution[emptied], format)),
                                    wrong,
                                    QString()};
    QVERIFY(rows.contains(emptiedRow));
    // The statistics: a row per kind, then the total.
    const qsizetype kindsAt = at + 1;
    QCOMPARE(rows.at(kindsAt + 1 + static_cast<qsizetype>(kKindCount)).at(1), QStringLiteral("3"));
}

void ClassTest::reportPdfHoldsTheQuestions() {
    TfKelvane window(kCode);
    CheckExercise(window, true);
    CheckExercise(window, false);
    const QString path = data_->path(QStringLiteral("report.pdf"));
    WriteReportFile(path, window.session(), QDateTime(QDate(2026, 12, 24), QTime(9, 30)),
                    QLocale());
    const QStringList pages = PdfPages(path);
    QVERIFY(!pages.isEmpty());
    const QString all = pages.join(QLatin1Char('\n'));
    for (const QString& page : pages) {
        QVERIFY(page.contains(QStringLiteral("Code: 3J99ZH")));
    }
    QVERIFY(all.contains(QStringLiteral("Report of a test")));
    QVERIFY(all.contains(QStringLiteral("Questions: 2, fully right: 1, success: 50%")));
    for (const ReportQuestion& question : ReportQuestions(window.session(), NumberFormatOf())) {
        QVERIFY(all.contains(QStringLiteral("Question %1: %2")
                                 .arg(question.number)
                                 .arg(texts::CircuitHeading(question.kind))));
        for (const ReportBox& box : question.boxes) {
            QVERIFY2(all.contains(QStringOf(box.rightValue)), box.rightValue.c_str());
        }
    }
    QVERIFY(all.contains(QStringLiteral("wrong")));
    QVERIFY(all.contains(QStringLiteral("Statistics")));
}

// Each key value with its formula and the numbers put in, and each question of the report
// worked with the student's slip marked. pdftotext may close up blanks, so lines are compared
// without them.
void ClassTest::keyAndReportShowTheWorking() {
    const auto withoutBlanks = [](QString text) {
        return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
    };
    const QString sheetPath = data_->path(QStringLiteral("sheet.pdf"));
    WriteWorksheetFile(sheetPath, kCode, 4, QLocale(), QDir::currentPath());
    const QString key = withoutBlanks(PdfPages(sheetPath).join(QString()));
    for (const SheetExercise& item : WorksheetExercises(kCode, 4, NumberFormatOf())) {
        QVERIFY(!item.working.steps.empty());
        for (const WorkingStep& step : item.working.steps) {
            const QString line = withoutBlanks(StepLine(step, NumberFormatOf()).typeset);
            // The result the line ends in is the key's value.
            QVERIFY2(line.contains(texts::BoxCaption(step.quantity) + QLatin1Char('=')),
                     qPrintable(line));
            QVERIFY2(key.contains(line), qPrintable(line));
        }
    }

    TfKelvane window(kCode);
    CheckExercise(window, false);
    const QString reportPath = data_->path(QStringLiteral("report.pdf"));
    WriteReportFile(reportPath, window.session(), QDateTime(QDate(2026, 12, 24), QTime(9, 30)),
                    QLocale());
    const QString report = withoutBlanks(PdfPages(reportPath).join(QString()));
    const std::vector<ReportQuestion> questions =
        ReportQuestions(window.session(), NumberFormatOf());
    QCOMPARE(questions.size(), std::size_t{1});
    bool slipMarked = false;
    for (const WorkingStep& step : questions.front().working.steps) {
        QVERIFY2(report.contains(withoutBlanks(StepLine(step, NumberFormatOf()).typeset)),
                 qPrintable(StepLine(step, NumberFormatOf()).typeset));
        slipMarked = slipMarked || step.mark == StepMark::Slip;
    }
    QVERIFY(slipMarked);
    QVERIFY(report.contains(withoutBlanks(QStringLiteral("here the working went astray"))));
}

void ClassTest::savingThroughTheMenu() {
    TfKelvane window(kCode);
    CheckExercise(window, false);
    // The dialog starts in the Documents folder with a PDF named by the code.
    const QString suggested = DefaultReportPath(kCode, QDateTime::currentDateTime());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(QFileInfo(suggested).absolutePath(),
             QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath()).absolutePath());
    QVERIFY(QFileInfo(suggested).fileName().startsWith(QStringLiteral("phasorama-3J99ZH-")));

    // A name without suffix under the CSV filter becomes a CSV file.
    const QString chosen = data_->path(QStringLiteral("for-the-teacher"));
    QString offered;
    QTimer answerer;
    bool askedWhose = false;
    QString typeSpoken;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* const whose = qobject_cast<TfStudent*>(QApplication::activeModalWidget())) {
            askedWhose = true;
            whose->findChild<QLineEdit*>(QStringLiteral("edName"))
                ->setText(QStringLiteral("Jana Nowak"));
            whose->findChild<QLineEdit*>(QStringLiteral("edClass"))->setText(QStringLiteral("E2b"));
            QMetaObject::invokeMethod(whose, "accept", Qt::QueuedConnection);
        } else if (auto* const dialog =
                       qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            offered = dialog->selectedFiles().value(0);
            // The file-type list is named by its item, so that a screen reader hears a new one.
            auto* const types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (types != nullptr) {
                types->setCurrentIndex(1);
                typeSpoken = types->accessibleName();
            }
            dialog->selectNameFilter(dialog->nameFilters().at(1));
            emit dialog->filterSelected(dialog->nameFilters().at(1));
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    answerer.start(5);
    Item(window, "mTestSaveReport")->trigger();
    answerer.stop();
    QVERIFY(askedWhose);
    QVERIFY(offered.endsWith(QStringLiteral(".pdf")));
    QVERIFY2(QFileInfo(offered).fileName().startsWith(QStringLiteral("Jana-Nowak-3J99ZH-")),
             qPrintable(offered));
    QFile csv(chosen + QStringLiteral(".csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ParseCsv(csv.readAll(), QLatin1Char(','));
    QCOMPARE(rows.at(0), (QStringList{QStringLiteral("Name"), QStringLiteral("Jana Nowak")}));
    QCOMPARE(rows.at(1), (QStringList{QStringLiteral("Class"), QStringLiteral("E2b")}));
    QCOMPARE(typeSpoken, QStringLiteral("File type: Spreadsheet table (*.csv)"));
    // The closed dialog said nothing; the window says what was written.
    QCOMPARE(window.announcement().said(), QStringLiteral("Report saved as for-the-teacher.csv."));
    // Saved, the test is given up without a question.
    QVERIFY(!window.unsavedWork());
}

// "Save report" in the question before a new test saves, then starts it; a file dialog cancelled
// keeps the test as it was.
void ClassTest::savingBeforeANewTest() {
    TfKelvane window(kCode);
    CheckExercise(window, true);
    const QString chosen = data_->path(QStringLiteral("before-the-next"));
    bool cancelDialog = true;
    int asked = 0;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (auto* const box = qobject_cast<QMessageBox*>(modal);
            box != nullptr && box->button(QMessageBox::Save) != nullptr) {
            ++asked;
            box->button(QMessageBox::Save)->click();
        } else if (auto* const whose = qobject_cast<TfStudent*>(modal)) {
            whose->findChild<QLineEdit*>(QStringLiteral("edName"))
                ->setText(QStringLiteral("Jana Nowak"));
            QMetaObject::invokeMethod(whose, "accept", Qt::QueuedConnection);
        } else if (auto* const dialog = qobject_cast<QFileDialog*>(modal)) {
            if (cancelDialog) {
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                return;
            }
            dialog->selectNameFilter(dialog->nameFilters().at(1));
            emit dialog->filterSelected(dialog->nameFilters().at(1));
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    answerer.start(5);
    Item(window, "mTestNew")->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(window.unsavedWork());
    QCOMPARE(window.score().questionCount, 1);
    QVERIFY(!QFile::exists(chosen + QStringLiteral(".csv")));

    cancelDialog = false;
    Item(window, "mTestNew")->trigger();
    answerer.stop();
    QCOMPARE(asked, 2);
    QCOMPARE(window.score().questionCount, 0);
    QVERIFY(!window.unsavedWork());
    QFile csv(chosen + QStringLiteral(".csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = ParseCsv(csv.readAll(), QLatin1Char(','));
    QCOMPARE(rows.at(0), (QStringList{QStringLiteral("Name"), QStringLiteral("Jana Nowak")}));
    const QString code = QString::fromStdString(CodeText(kCode));
    QVERIFY(std::any_of(rows.begin(), rows.end(), [&](const QStringList& row) {
        return row.value(0) == QStringLiteral("Code") && row.value(1) == code;
    }));
}

void ClassTest::failedWriteLeavesTheOldFile() {
    TfKelvane window(kCode);
    CheckExercise(window, true);
    // A folder where the file should be: nothing can be written.
    QVERIFY(QDir(QDir::currentPath()).mkdir(QStringLiteral("taken.csv")));
    const QString folderPath = data_->path(QStringLiteral("taken.csv"));
    try {
        WriteReportFile(folderPath, window.session(), QDateTime::currentDateTime(), QLocale());
        QFAIL("writing over a folder reported success");
    } catch (const ProgramError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("taken.csv")),
                 error.what());
    }
    QVERIFY(QFileInfo(folderPath).isDir());

    // As the menu runs it, the failure reaches the error box, and the program goes on.
    const std::vector<SeenBox> boxes = AnswerBoxes([&] {
        RunReported(&window, [&] {
            WriteReportFile(folderPath, window.session(), QDateTime::currentDateTime(), QLocale());
        });
    });
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes[0].text.contains(QStringLiteral("cannot be written")),
             qPrintable(boxes[0].text));
    QCOMPARE(Caption(window), QStringLiteral("Check"));
}

QTEST_MAIN(ClassTest)
#include "class_test.moc"
