// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Marking a class's reports again, as a teacher does after the students hand in their CSV
// files: thirty students of one code, drawn from fixed seeds, some with slips, some in German,
// one who turned a wrong verdict into a right one, one who raised the score, one broken file.
#include "class/class_files.h"
#include "class/class_summary.h"
#include "class/csv_writer.h"
#include "class/marking.h"
#include "class/report_csv.h"
#include "support/locale_format.h"
#include "support/qstring_of.h"
#include "support/texts.h"
#include "support/translations.h"
#include "ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <random>

using namespace phasorama;

namespace {

const ExerciseCode kCode = NumberCode(4711);

// A student's test: each question right, with a slip in one box, or with every box wrong,
// drawn from the seed; now and then an exercise is only viewed, as View results does.
TestSession StudentTest(unsigned seed, const NumberFormat& format) {
    std::mt19937 draws(seed);
    TestSession session(kCode);
    const int questions = 3 + static_cast<int>(draws() % 4);
    for (int n = 0; n < questions; ++n) {
        if (draws() % 5 == 0) {
            session.DrawExercise(format);
            session.ToggleViewMode();
            session.ExerciseShown(format);
            session.ToggleViewMode();
            continue;
        }
        const Exercise& exercise = session.DrawExercise(format);
        session.ExerciseShown(format);
        const PerQuantity<double> right = DisplayedSolution(exercise);
        Entries entries{};
        const auto how = static_cast<unsigned>(draws() % 3);
        bool slipped = false;
        for (const Quantity q : kAllQuantities) {
            if (!IsAsked(exercise, q)) {
                continue;
            }
            double value = right[q];
            if (how == 2 || (how == 1 && !slipped)) {
                value = value * 2 + 1;
                slipped = true;
            }
            entries[q] = FormatResult(value, format);
        }
        session.Check(entries, how == 0 ? exercise.phase : PhaseRelation::Leads, format);
    }
    return session;
}

QByteArray ReportOf(const TestSession& session, const QString& name, const QLocale& locale) {
    ReportHeader header{name,           QStringLiteral("E2b"), QStringLiteral("today"),
                        session.code(), session.codeHolds(),   session.score()};
    return ReportCsv(session, header, locale);
}

// The German catalogue while it lives.
class GermanTexts {
public:
    GermanTexts() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        InstallTranslations(*QCoreApplication::instance(), QLocale());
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
};

// The CSV with `from` changed to `to` in its first line that starts with `start` and holds it,
// as a text editor would.
QByteArray EditRow(const QByteArray& csv, const QByteArray& start, const QByteArray& from,
                   const QByteArray& to) {
    QList<QByteArray> lines = csv.split('\n');
    for (QByteArray& line : lines) {
        if (line.startsWith(start) && line.contains(from)) {
            line.replace(from, to);
            break;
        }
    }
    return lines.join('\n');
}

} // namespace

class MarkingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void aClassIsMarkedAndTheAlteredNamed();
    void anUnalteredReportOfEveryLanguageMarksAsStated_data();
    void anUnalteredReportOfEveryLanguageMarksAsStated();
    void aNameASpreadsheetWouldRunStaysText_data();
    void aNameASpreadsheetWouldRunStaysText();
    void numbersStayNumbersAndAnyFieldIsRead();
    void aReportWithoutItsNameIsMarkedAndNamedByItsFile();
};

void MarkingTest::aClassIsMarkedAndTheAlteredNamed() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList files;
    QStringList names;
    QString editedVerdict;
    QString editedScore;
    for (unsigned student = 1; student <= 30; ++student) {
        const bool german = student % 4 == 0;
        std::unique_ptr<GermanTexts> texts;
        if (german) {
            texts = std::make_unique<GermanTexts>();
        }
        const QLocale locale;
        const TestSession session = StudentTest(student, NumberFormatOf(locale));
        const QString name = QStringLiteral("Student %1").arg(student);
        QByteArray csv = ReportOf(session, name, locale);
        if (student == 7) {
            // A wrong box turned right in a text editor.
            const QByteArray before = csv;
            csv = EditRow(csv, "", ",wrong,", ",right,");
            QVERIFY(csv != before);
            editedVerdict = name;
        }
        if (student == 12) {
            const QByteArray before = csv;
            csv = EditRow(csv, german ? "Ganz richtig;" : "Fully right,", german ? ";" : ",",
                          german ? ";9" : ",9");
            QVERIFY(csv != before);
            editedScore = name;
        }
        const QString path = folder.filePath(QStringLiteral("student-%1.csv").arg(student));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(csv);
        files << path;
        names << name;
    }
    const QString broken = folder.filePath(QStringLiteral("broken.csv"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Name,Nobody\r\nthis is no report\r\n");
    }
    files << broken << folder.filePath(QStringLiteral("missing.csv"));

    const ClassMarking marking = MarkReports(files);
    QCOMPARE(marking.reports.size(), std::size_t{30});
    QStringList altered;
    for (const MarkedReport& report : marking.reports) {
        if (!report.alterations.isEmpty()) {
            altered << report.name;
        }
    }
    QCOMPARE(altered, (QStringList{editedVerdict, editedScore}));
    QCOMPARE(marking.broken.size(), 2);
    QVERIFY(marking.broken[0].contains(QStringLiteral("broken.csv")));
    QVERIFY(marking.broken[1].contains(QStringLiteral("missing.csv")));

    // The program itself, as the teacher runs it: the summary written, the altered reports and
    // the broken ones named on the error stream, and nothing else.
    const QString summary = folder.filePath(QStringLiteral("summary.pdf"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PHASORAMA_PROGRAM),
                  QStringList{QStringLiteral("--mark"), summary} + files);
    QVERIFY(program.waitForFinished(60000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), summary);
    const QStringList told = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(told.size(), 4);
    QVERIFY2(told[0].startsWith(files[6] + QStringLiteral(": altered: ")), qPrintable(errors));
    QVERIFY2(told[1].startsWith(files[11] + QStringLiteral(": altered: ")), qPrintable(errors));
    QVERIFY2(told[2].contains(QStringLiteral("broken.csv")), qPrintable(errors));
    QVERIFY2(told[3].contains(QStringLiteral("missing.csv")), qPrintable(errors));

    // The summary names every student, in the PDF as a reader sees it.
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), summary, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& name : names) {
        QVERIFY2(text.contains(name + QLatin1Char('\n')) || text.contains(name + QLatin1Char(' ')),
                 qPrintable(name));
    }
    QVERIFY(text.contains(QStringLiteral("broken.csv")));
    // The table of quantities runs onto the next page with its heading again.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(pages.size() > 1);
    for (const QString& page : pages) {
        const bool holdsRows =
            std::any_of(kAllQuantities.begin(), kAllQuantities.end(), [&page](Quantity q) {
                return page.contains(QLatin1Char('\n') + texts::QuantityRowName(q));
            });
        QVERIFY2(!holdsRows || page.contains(QStringLiteral("Asked")), qPrintable(page));
    }
    const QByteArray csv = MarkingCsv(marking, QLocale());
    QCOMPARE(csv.count(",altered"), 2);
}

void MarkingTest::anUnalteredReportOfEveryLanguageMarksAsStated_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("en_US") << false;
    QTest::newRow("de_DE") << true;
}

void MarkingTest::anUnalteredReportOfEveryLanguageMarksAsStated() {
    QFETCH(bool, german);
    QByteArray csv;
    Score score;
    {
        std::unique_ptr<GermanTexts> texts;
        if (german) {
            texts = std::make_unique<GermanTexts>();
        }
        const TestSession session = StudentTest(99, NumberFormatOf());
        score = session.score();
        csv = ReportOf(session, QStringLiteral("Jana Nowak"), QLocale());
    }
    // Read back under English, as on a teacher's machine in another language.
    const MarkedReport marked = MarkReport(csv, QStringLiteral("jana.csv"));
    QVERIFY2(marked.alterations.isEmpty(), qPrintable(marked.alterations.join('\n')));
    QCOMPARE(marked.name, QStringLiteral("Jana Nowak"));
    QCOMPARE(marked.group, QStringLiteral("E2b"));
    QCOMPARE(marked.code, QStringLiteral("4711"));
    QCOMPARE(marked.score.questionCount, score.questionCount);
    QCOMPARE(marked.score.correctCount, score.correctCount);
}

void MarkingTest::aNameASpreadsheetWouldRunStaysText_data() {
    QTest::addColumn<QString>("name");
    // The name's field in the report's first line and in its row of the summary.
    QTest::addColumn<QString>("field");
    QTest::newRow("=") << QStringLiteral("=HYPERLINK(\"http://example.org\";\"Jana\")")
                       << QStringLiteral(
                              "\"'=HYPERLINK(\"\"http://example.org\"\";\"\"Jana\"\")\"");
    QTest::newRow("+") << QStringLiteral("+A1") << QStringLiteral("'+A1");
    QTest::newRow("-") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
    QTest::newRow("@") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
    QTest::newRow("apostrophe before =") << QStringLiteral("'=A1") << QStringLiteral("''=A1");
    QTest::newRow("semicolon") << QStringLiteral("Nowak; Jana") << QStringLiteral("Nowak; Jana");
    QTest::newRow("plain") << QStringLiteral("Jana Nowak") << QStringLiteral("Jana Nowak");
}

// The student's name goes into the report and from there into the teacher's summary, both
// opened in a spreadsheet: there it is text, never a formula, and the marking reads it back as
// typed.
void MarkingTest::aNameASpreadsheetWouldRunStaysText() {
    QFETCH(QString, name);
    QFETCH(QString, field);
    const TestSession session = StudentTest(3, NumberFormatOf());
    const QByteArray csv = ReportOf(session, name, QLocale());
    QCOMPARE(QString::fromUtf8(csv.split('\n').constFirst()),
             QStringLiteral("Name,%1\r").arg(field));

    const MarkedReport marked = MarkReport(csv, QStringLiteral("report.csv"));
    QCOMPARE(marked.name, name);
    QVERIFY2(marked.alterations.isEmpty(), qPrintable(marked.alterations.join('\n')));
    ClassMarking marking;
    marking.reports.push_back(marked);
    const QString summary = QString::fromUtf8(MarkingCsv(marking, QLocale()));
    QVERIFY2(summary.contains(QStringLiteral("\r\n%1,E2b,4711,").arg(field)), qPrintable(summary));
}

// Entries and values, negative ones too, stay numbers a spreadsheet can add up.
void MarkingTest::numbersStayNumbersAndAnyFieldIsRead() {
    for (const char* number : {"-0,5", "-89.228", "+5", "-1e-3", "1133,3333"}) {
        QCOMPARE(CsvSafeCell(QString::fromLatin1(number)), QString::fromLatin1(number));
    }
    QCOMPARE(CsvSafeCell(QStringLiteral("-")), QStringLiteral("'-"));
    QCOMPARE(CsvCellText(QStringLiteral("'-")), QStringLiteral("-"));
    // A report's field may be long: a million apostrophes before "=" are read in one go.
    const QString apostrophes = QString(1'000'000, QLatin1Char('\'')) + QLatin1Char('=');
    QCOMPARE(CsvCellText(apostrophes).size(), apostrophes.size() - 1);
}

// As reports were written before they named their student: no name and class rows.
void MarkingTest::aReportWithoutItsNameIsMarkedAndNamedByItsFile() {
    const TestSession session = StudentTest(5, NumberFormatOf());
    const QByteArray current = ReportOf(session, QStringLiteral("Jana Nowak"), QLocale());
    const QByteArray older = current.mid(current.indexOf('\n', current.indexOf('\n') + 1) + 1);
    QVERIFY(older.startsWith("Date and time,"));

    const MarkedReport marked = MarkReport(older, QStringLiteral("/hand-in/older.csv"));
    QVERIFY2(marked.alterations.isEmpty(), qPrintable(marked.alterations.join('\n')));
    QCOMPARE(marked.score.questionCount, session.score().questionCount);
    QCOMPARE(marked.score.correctCount, session.score().correctCount);
    ClassMarking marking;
    marking.reports.push_back(marked);
    const QString summary = QString::fromUtf8(MarkingCsv(marking, QLocale()));
    QVERIFY2(summary.contains(QStringLiteral("\r\n(older.csv),,4711,")), qPrintable(summary));
}

QTEST_MAIN(MarkingTest)
#include "marking_test.moc"
