// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever a student types or pastes into an answer box: it either checks as a number, or it
// brings the error box that shows the text exactly as it stands, and then nothing is counted and
// nothing is corrected.
#include "main/tfkelvane.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

// Runs a real exercise window once per table row: the entry goes into the Z box by way of the
// clipboard, the button is pressed, and the message boxes that appear are compared with what the
// row expects. One table sorts entries into numbers and refusals, one repeats this with about a
// million characters, and one pins the exact wording shown. The tests share the process-wide
// default QLocale and the clipboard, so the locale has to be set before the fixture builds its
// window, and it is put back around every row.
Q_DECLARE_METATYPE(QLocale)

namespace {

// The hostile text goes into the impedance box: it is asked in every circuit and its value is
// always positive, so "%1" in a template stands for a right answer.
constexpr Quantity kTarget = Quantity::Z;

// Puts the text into the box through the clipboard, as a paste from another program does.
void Paste(QLineEdit& box, const QString& text) {
    // paste() inserts at the cursor, so without this the text would be joined to the right answer
    // already in the box.
    box.clear();
    QApplication::clipboard()->setText(text);
    box.paste();
}

// Every entry here goes into the box Z, which the message names first.
const QString kMessageStart = QStringLiteral("In the box Z (Total impedance): \"\u2068");
// U+2069 closes the isolate that U+2068 opens at the end of kMessageStart, so right-to-left text
// in the entry cannot reorder the words of the message around it.
const QString kMessageEnd = QStringLiteral("\u2069\" is an invalid float");

// Whether the error box shows the entry faithfully and readably: inside the isolate, nothing
// invisible is left, and turning every <U+XXXX> back into its character gives the entry again,
// or, where the middle is left out, its two ends and the count of what is missing.
void ExpectShownFaithfully(const QString& shownMessage, const QString& entry) {
    // The line that names the decimal separator, where the entry holds the other one, may
    // follow; the message proper ends before it.
    const qsizetype end = shownMessage.lastIndexOf(kMessageEnd) + kMessageEnd.size();
    // The last occurrence is taken because the entry itself may contain the closing words. If they
    // are missing altogether, lastIndexOf() gives -1 and the check of both ends below fails,
    // whatever prefix was cut.
    const QString message = shownMessage.left(end);
    const QString rest = shownMessage.mid(end);
    QVERIFY2(rest.isEmpty() || (rest.startsWith(QStringLiteral("\nWrite decimals with")) &&
                                rest.count(QLatin1Char('\n')) == 1),
             qPrintable(shownMessage));
    // This has to hold before the slicing below, which needs a position and a length inside the
    // message. The two fixed parts cannot overlap, as the end holds no U+2068.
    QVERIFY2(message.startsWith(kMessageStart) && message.endsWith(kMessageEnd),
             qPrintable(message));
    const QString shown = message.sliced(
        kMessageStart.size(), message.size() - kMessageStart.size() - kMessageEnd.size());
    // A blank other than U+0020 may stand as itself only if it is the default locale's group
    // separator. Going through UCS-4 gives a character beyond U+FFFF its own category, not that of
    // two surrogates.
    const QString group = QLocale().groupSeparator();
    for (const char32_t c : shown.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        QVERIFY2(category != QChar::Other_Control && category != QChar::Other_Format &&
                     (category != QChar::Separator_Space || c == U' ' ||
                      QString::fromUcs4(&c, 1) == group),
                 qPrintable(QString::number(static_cast<uint>(c), 16)));
    }
    // Scans forward and resumes after each character put in, so decoded text is never read as part
    // of another code. In "42<U+E0041>" the match starts at 2, the character takes two UTF-16
    // units, and the search goes on at 4.
    const auto decoded = [](QString text) {
        static const QRegularExpression code(QStringLiteral("<U\\+([0-9A-F]{4,6})>"));
        QRegularExpressionMatch match;
        for (qsizetype at = 0; (match = code.match(text, at)).hasMatch();) {
            const char32_t c = match.captured(1).toUInt(nullptr, 16);
            const QString character = QString::fromUcs4(&c, 1);
            text.replace(match.capturedStart(), match.capturedLength(), character);
            at = match.capturedStart() + character.size();
        }
        return text;
    };
    // Group 1 is the head, group 2 the count and group 3 the tail. An entry shown whole does not
    // match and is compared in full.
    static const QRegularExpression leftOut(
        QStringLiteral("^(.+)<\u2026 (\\d+) characters left out \u2026>(.+)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch shortened = leftOut.match(shown);
    if (!shortened.hasMatch()) {
        QCOMPARE(decoded(shown), entry);
        return;
    }
    const QString head = decoded(shortened.captured(1));
    const QString tail = decoded(shortened.captured(3));
    QVERIFY(entry.startsWith(head));
    QVERIFY(entry.endsWith(tail));
    // The count is in code points, not UTF-16 units. For 39 digits, an emoji and 100 digits, 40 +
    // 60 + 40 gives 140, while QString::size() of that entry is 141.
    QCOMPARE(head.toUcs4().size() + shortened.captured(2).toLongLong() + tail.toUcs4().size(),
             entry.toUcs4().size());
    // Short enough for a message box on any screen.
    QVERIFY(shown.size() < 160);
}

// A snapshot in the order of kAllQuantities, so that two of them compare box by box.
struct Marks {
    std::vector<QString> texts;
    std::vector<bool> ownColour;
};

// What a refused check must leave alone in the boxes.
Marks MarksOf(const TfKelvane& window) {
    Marks marks;
    for (const Quantity q : kAllQuantities) {
        marks.texts.push_back(Box(window, q)->text());
        marks.ownColour.push_back(HasOwnColour(*Box(window, q), QPalette::Text));
    }
    return marks;
}

// A window in which every asked box is right except the first, ready for a test to put its entry
// into Z. It belongs to one row, since the checks on the score assume that nothing was counted
// before.
class EntryFixture {
public:
    explicit EntryFixture(std::uint32_t seed) : window_(seed) {
        EnterRightAnswers(window_);
        const std::vector<Quantity> asked = AskedQuantities(window_.exercise());
        // A wrong entry ahead of the hostile one: it must not be corrected by a refused check.
        first_ = asked.front();
        // "-1" reads as a number, so it is a wrong answer and brings no error box of its own. The
        // tests count on this box being another than Z, as the paste would otherwise overwrite it.
        Box(window_, first_)->setText(QStringLiteral("-1"));
    }

    TfKelvane& window() { return window_; }
    Quantity first() const { return first_; }

    void ExpectRefused(const QString& entry, const std::vector<SeenBox>& boxes) {
        // The count comes first: on a mismatch QCOMPARE returns, and boxes[0] is not read from an
        // empty vector.
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        // Comparing the text alone would not notice a box that renders "<b>x</b>" as a bold x; the
        // plain format makes the tags appear as typed.
        QCOMPARE(boxes[0].format, Qt::PlainText);
        ExpectShownFaithfully(boxes[0].text, entry);
        // The QTest macros return only from the function they stand in, so a failure inside a
        // helper has to be asked for here and in the callers.
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(window_.score().questionCount, 0);
        QCOMPARE(window_.score().correctCount, 0);
        // Until a question is counted the score boxes are blank, not "0".
        for (const char* name : {"edQuestions", "edCorrect", "edSuccess"}) {
            QVERIFY(ScoreBox(window_, name)->text().isEmpty());
        }
        QVERIFY(window_.findChild<QLabel*>(QStringLiteral("imEval"))->pixmap().isNull());
        QVERIFY(window_.findChild<QWidget*>(QStringLiteral("shP"))->isHidden());
        // The caption still says "Check", so the next press checks the same exercise again instead
        // of drawing a new one.
        QCOMPARE(Caption(window_), QStringLiteral("Check"));
    }

private:
    TfKelvane window_;
    Quantity first_ = Quantity::Z;
};

} // namespace

// Qt Test calls init() and cleanup() around each row, so every row gets its own data folder. The
// fixture is local to the test function and its window is gone before cleanup() deletes the
// folder.
class HostileEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // megabytePaste() sets no locale itself and relies on this one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        data_ = std::make_unique<DataFolder>();
    }
    void cleanup() {
        data_.reset();
        // cleanup() also runs after a row that failed and returned early, so a French or German
        // default does not outlive its row.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void typedOrPasted_data();
    void typedOrPasted();
    void megabytePaste_data();
    void megabytePaste();
    void shownInTheErrorBox_data();
    void shownInTheErrorBox();

private:
    std::unique_ptr<DataFolder> data_;
};

// "%1" stands for the right answer of the drawn exercise, filled in by the test. The last column
// says whether the entry must be taken as a number; where it is false, the error box is expected.
void HostileEntriesTest::typedOrPasted_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("number");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale german(QLocale::German, QLocale::Germany);

    QTest::newRow("bold markup") << us << QStringLiteral("<b>x</b>") << false;
    QTest::newRow("image markup") << us << QStringLiteral("<img src=x>") << false;
    QTest::newRow("markup around the answer") << us << QStringLiteral("<i>%1</i>") << false;
    QTest::newRow("entity") << us << QStringLiteral("&lt;%1&gt;") << false;
    QTest::newRow("control character") << us << QStringLiteral("%1\u0001") << false;
    // Joined from pieces because in a single literal \0 followed by 5 would be read as the octal
    // escape \05.
    QTest::newRow("NUL character")
        << us << QStringLiteral("%1") + QChar(u'\0') + QStringLiteral("5") << false;
    QTest::newRow("escape sequence") << us << QStringLiteral("\u001b[31m%1") << false;
    // Line breaks, tabs and blanks are ignored at the ends of an entry but not inside it, as the
    // row "newline inside" shows.
    QTest::newRow("newline after") << us << QStringLiteral("%1\n") << true;
    QTest::newRow("line breaks around") << us << QStringLiteral("\r\n%1\r\n") << true;
    QTest::newRow("newline inside") << us << QStringLiteral("%1\n5") << false;
    QTest::newRow("tabs around") << us << QStringLiteral("\t%1\t") << true;
    QTest::newRow("blanks around") << us << QStringLiteral("   %1 ") << true;
    // QString::trimmed() also strips U+00A0, so reading the entry through it would turn this row
    // into a number.
    QTest::newRow("no-break blanks around") << us << QStringLiteral("\u00a0%1\u00a0") << false;
    QTest::newRow("right-to-left override") << us << QStringLiteral("\u202e%1") << false;
    QTest::newRow("right-to-left mark") << us << QStringLiteral("%1\u200f") << false;
    QTest::newRow("Arabic words") << us << QStringLiteral("\u0627\u0644\u062c\u0648\u0627\u0628")
                                  << false;
    QTest::newRow("Hebrew around the answer")
        << us << QStringLiteral("\u05ea\u05e9\u05d5\u05d1\u05d4 %1") << false;
    // This row and the next two hold genuine Unicode digits, for which QChar::isDigit() is true;
    // only ASCII digits count as a number here.
    QTest::newRow("Arabic-Indic digits") << us << QStringLiteral("\u0662\u066b\u0665") << false;
    QTest::newRow("Devanagari digits") << us << QStringLiteral("\u0968\u0966") << false;
    QTest::newRow("fullwidth digits") << us << QStringLiteral("\uff12\uff0e\uff15") << false;
    QTest::newRow("superscript digit") << us << QStringLiteral("%1\u00b2") << false;
    QTest::newRow("emoji") << us << QStringLiteral("\U0001f50c") << false;
    QTest::newRow("lone minus") << us << QStringLiteral("-") << false;
    QTest::newRow("lone plus") << us << QStringLiteral("+") << false;
    QTest::newRow("minus sign") << us << QStringLiteral("\u2212%1") << false;
    // Too large for a double, the entry is refused rather than taken as infinity.
    QTest::newRow("beyond a double") << us << QStringLiteral("1e999") << false;
    QTest::newRow("below minus a double") << us << QStringLiteral("-1e999") << false;
    QTest::newRow("leading zeros") << us << QStringLiteral("000%1") << true;
    QTest::newRow("exponent") << us << QStringLiteral("%1e0") << true;
    QTest::newRow("French, answer") << french << QStringLiteral("%1") << true;
    QTest::newRow("French, own group separator")
        << french << french.groupSeparator() + QStringLiteral("%1") << false;
    // The point is the German group separator, and it is refused after the answer just as the
    // French one is before it.
    QTest::newRow("German, point") << german << QStringLiteral("%1.") << false;
}

void HostileEntriesTest::typedOrPasted() {
    QFETCH(QLocale, locale);
    QFETCH(QString, entry);
    QFETCH(bool, number);
    // Set before the fixture, so that the window, the answers typed into it and RightAnswer()
    // below all work under the same locale.
    QLocale::setDefault(locale);
    EntryFixture fixture(31);
    TfKelvane& window = fixture.window();
    // Not arg(): it would read a superscript or other-script digit after %1 as part of it.
    entry.replace(QStringLiteral("%1"), RightAnswer(window, kTarget));
    Paste(*Box(window, kTarget), entry);
    // Makes sure the box kept control characters and line breaks; otherwise the row would test
    // some other text than it names.
    QCOMPARE(Box(window, kTarget)->text(), entry);
    const Marks before = MarksOf(window);

    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    if (number) {
        QVERIFY(boxes.empty());
        QCOMPARE(window.score().questionCount, 1);
        // Only the deliberately wrong box is corrected; the hostile one is kept as typed.
        QCOMPARE(Box(window, fixture.first())->text(), RightAnswer(window, fixture.first()));
        // Accepted does not mean tidied: the surrounding blanks, zeros or line breaks stay in the
        // box.
        QCOMPARE(Box(window, kTarget)->text(), entry);
        QVERIFY(HasOwnColour(*Box(window, kTarget), QPalette::Text));
        QCOMPARE(Caption(window), QStringLiteral("Next"));
        return;
    }
    fixture.ExpectRefused(entry, boxes);
    if (QTest::currentTestFailed()) {
        return;
    }
    const Marks after = MarksOf(window);
    // The texts include the "-1" in the first box, so this also shows that the refused check
    // corrected nothing.
    QCOMPARE(after.texts, before.texts);
    QCOMPARE(after.ownColour, before.ownColour);

    // Mended, the next press counts the question once.
    Box(window, kTarget)->setText(RightAnswer(window, kTarget));
    QVERIFY(AnswerBoxes([&] { Press(window); }).empty());
    QCOMPARE(window.score().questionCount, 1);
    QCOMPARE(ScoreBox(window, "edQuestions")->text(), QStringLiteral("1"));
}

void HostileEntriesTest::megabytePaste_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("number");
    constexpr qsizetype kMegabyte = qsizetype{1} << 20;
    QTest::newRow("letters") << QString(kMegabyte, QLatin1Char('x')) << false;
    // Every character is a digit, yet the value is far beyond a double, so it is refused like
    // "1e999".
    QTest::newRow("digits") << QString(kMegabyte, QLatin1Char('9')) << false;
    // 1048576 / 3 rounds down to 349525 repeats, which makes 1048575 characters.
    QTest::newRow("markup") << QStringLiteral("<b>").repeated(kMegabyte / 3) << false;
    QTest::newRow("the answer, then blanks")
        << QStringLiteral("%1") + QString(kMegabyte, QLatin1Char(' ')) << true;
}

void HostileEntriesTest::megabytePaste() {
    QFETCH(QString, pasted);
    QFETCH(bool, number);
    EntryFixture fixture(32);
    TfKelvane& window = fixture.window();
    pasted.replace(QStringLiteral("%1"), RightAnswer(window, kTarget));
    QLineEdit& box = *Box(window, kTarget);
    Paste(box, pasted);
    // Nothing is cut: what is checked is what was pasted.
    const QString entry = box.text();
    // QLineEdit's default maxLength is 32767, with which the paste would be cut and this
    // comparison would fail.
    QCOMPARE(entry, pasted);

    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    if (number) {
        QVERIFY(boxes.empty());
        QCOMPARE(window.score().questionCount, 1);
        QCOMPARE(box.text(), entry);
        QCOMPARE(Caption(window), QStringLiteral("Next"));
    } else {
        // The message must be shortened here: with 40 letters kept at each end, the count for
        // 1048576 letters is 1048496.
        fixture.ExpectRefused(entry, boxes);
        QCOMPARE(box.text(), entry);
        QCOMPARE(Box(window, fixture.first())->text(), QStringLiteral("-1"));
    }
}

// The last column is the exact text expected between the isolates. Invisible characters appear as
// their code point in at least four hex digits, visible ones as themselves.
void HostileEntriesTest::shownInTheErrorBox_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale french(QLocale::French, QLocale::France);
    const QString group = french.groupSeparator();

    QTest::newRow("zero-width space")
        << us << QStringLiteral("42\u200b") << QStringLiteral("42<U+200B>");
    QTest::newRow("byte order mark")
        << us << QStringLiteral("\ufeff42") << QStringLiteral("<U+FEFF>42");
    QTest::newRow("right-to-left override")
        << us << QStringLiteral("\u202e42") << QStringLiteral("<U+202E>42");
    // The line break at the end is shown too, although the check ignores it there: the message
    // gives the entry untrimmed.
    QTest::newRow("tab and line break")
        << us << QStringLiteral("4\t2\n") << QStringLiteral("4<U+0009>2<U+000A>");
    QTest::newRow("no-break space")
        << us << QStringLiteral("4\u00a02") << QStringLiteral("4<U+00A0>2");
    QTest::newRow("narrow no-break space")
        << us << QStringLiteral("4\u202f2") << QStringLiteral("4<U+202F>2");
    // Taken from QLocale rather than written out, so the row holds whichever blank the locale data
    // uses. The row above shows U+202F as a code under the US locale.
    QTest::newRow("the locale's own group separator")
        << french << QStringLiteral("4") + group + QStringLiteral("2")
        << QStringLiteral("4") + group + QStringLiteral("2");
    QTest::newRow("thin space") << us << QStringLiteral("4\u20092") << QStringLiteral("4<U+2009>2");
    // U+FE0F is a nonspacing mark, not a format character, so the category test in
    // ExpectShownFaithfully() does not cover it and this row does.
    QTest::newRow("variation selector")
        << us << QStringLiteral("42\ufe0f") << QStringLiteral("42<U+FE0F>");
    QTest::newRow("tag character")
        << us << QStringLiteral("42\U000e0041") << QStringLiteral("42<U+E0041>");
    QTest::newRow("Hebrew letter")
        << us << QStringLiteral("\u05ea42") << QStringLiteral("\u05ea42");
    QTest::newRow("emoji") << us << QStringLiteral("4\U0001f50c") << QStringLiteral("4\U0001f50c");
    QTest::newRow("100 characters, shown whole") << us << QString(100, u'x') << QString(100, u'x');
    QTest::newRow("200 characters")
        << us << QString(200, u'y')
        << QString(40, u'y') + QStringLiteral("<\u2026 120 characters left out \u2026>") +
               QString(40, u'y');
    // Length is judged by what is shown: 50 codes of 8 characters would take 400. Each end keeps 5
    // codes, again 40 characters, and the count gives the 40 entry characters between them.
    QTest::newRow("50 zero-width spaces")
        << us << QString(50, u'\u200b')
        << QStringLiteral("<U+200B>").repeated(5) +
               QStringLiteral("<\u2026 40 characters left out \u2026>") +
               QStringLiteral("<U+200B>").repeated(5);
    // The emoji is the 40th character but takes UTF-16 units 40 and 41, so a cut after 40 units
    // would split its surrogate pair.
    QTest::newRow("emoji across the cut")
        << us << QString(39, u'1') + QStringLiteral("\U0001f50c") + QString(100, u'2')
        << QString(39, u'1') + QStringLiteral("\U0001f50c") +
               QStringLiteral("<\u2026 60 characters left out \u2026>") + QString(40, u'2');
}

void HostileEntriesTest::shownInTheErrorBox() {
    QFETCH(QLocale, locale);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    EntryFixture fixture(33);
    TfKelvane& window = fixture.window();
    Paste(*Box(window, kTarget), entry);
    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    QCOMPARE(boxes.size(), std::size_t{1});
    // Full equality leaves no room for the extra line about the decimal separator that
    // ExpectShownFaithfully() allows, so entries in this table must not bring it.
    QCOMPARE(boxes[0].text, kMessageStart + shown + kMessageEnd);
    QCOMPARE(Box(window, kTarget)->text(), entry);
}

QTEST_MAIN(HostileEntriesTest)
#include "hostile_entries_test.moc"
