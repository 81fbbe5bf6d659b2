// Whatever a student types or pastes into an answer box: it either checks as a number, or it
// brings the error box that shows the text exactly as it stands, and then nothing is counted and
// nothing is corrected.
#include "tfkelvane.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

Q_DECLARE_METATYPE(QLocale)

namespace {

// The hostile text goes into the impedance box: it is asked in every circuit and its value is
// always positive, so "%1" in a template stands for a right answer.
constexpr Quantity kTarget = Quantity::Z;

// Puts the text into the box through the clipboard, as a paste from another program does.
void Paste(QLineEdit& box, const QString& text) {
    box.clear();
    QApplication::clipboard()->setText(text);
    box.paste();
}

QString ErrorText(const QString& entry) {
    return QLatin1Char('"') + entry + QStringLiteral("\" is an invalid float");
}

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

class EntryFixture {
public:
    explicit EntryFixture(std::uint32_t seed) : window_(seed) {
        EnterRightAnswers(window_);
        const std::vector<Quantity> asked = AskedQuantities(window_.exercise());
        // A wrong entry ahead of the hostile one: it must not be corrected by a refused check.
        first_ = asked.front();
        Box(window_, first_)->setText(QStringLiteral("-1"));
    }

    TfKelvane& window() { return window_; }
    Quantity first() const { return first_; }

    void ExpectRefused(const QString& entry, const std::vector<SeenBox>& boxes) {
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].format, Qt::PlainText);
        QCOMPARE(boxes[0].text, ErrorText(entry));
        QCOMPARE(window_.score().questionCount, 0);
        QCOMPARE(window_.score().correctCount, 0);
        for (const char* name : {"edQuestions", "edCorrect", "edSuccess"}) {
            QVERIFY(ScoreBox(window_, name)->text().isEmpty());
        }
        QVERIFY(window_.findChild<QLabel*>(QStringLiteral("imEval"))->pixmap().isNull());
        QVERIFY(window_.findChild<QWidget*>(QStringLiteral("shP"))->isHidden());
        QCOMPARE(Caption(window_), QStringLiteral("Check"));
    }

private:
    TfKelvane window_;
    Quantity first_ = Quantity::Z;
};

} // namespace

class HostileEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        data_ = std::make_unique<DataFolder>();
    }
    void cleanup() {
        data_.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void typedOrPasted_data();
    void typedOrPasted();
    void megabytePaste_data();
    void megabytePaste();

private:
    std::unique_ptr<DataFolder> data_;
};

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
    QTest::newRow("NUL character")
        << us << QStringLiteral("%1") + QChar(u'\0') + QStringLiteral("5") << false;
    QTest::newRow("escape sequence") << us << QStringLiteral("\u001b[31m%1") << false;
    QTest::newRow("newline after") << us << QStringLiteral("%1\n") << true;
    QTest::newRow("line breaks around") << us << QStringLiteral("\r\n%1\r\n") << true;
    QTest::newRow("newline inside") << us << QStringLiteral("%1\n5") << false;
    QTest::newRow("tabs around") << us << QStringLiteral("\t%1\t") << true;
    QTest::newRow("blanks around") << us << QStringLiteral("   %1 ") << true;
    QTest::newRow("no-break blanks around") << us << QStringLiteral("\u00a0%1\u00a0") << false;
    QTest::newRow("right-to-left override") << us << QStringLiteral("\u202e%1") << false;
    QTest::newRow("right-to-left mark") << us << QStringLiteral("%1\u200f") << false;
    QTest::newRow("Arabic words") << us << QStringLiteral("\u0627\u0644\u062c\u0648\u0627\u0628")
                                  << false;
    QTest::newRow("Hebrew around the answer")
        << us << QStringLiteral("\u05ea\u05e9\u05d5\u05d1\u05d4 %1") << false;
    QTest::newRow("Arabic-Indic digits") << us << QStringLiteral("\u0662\u066b\u0665") << false;
    QTest::newRow("Devanagari digits") << us << QStringLiteral("\u0968\u0966") << false;
    QTest::newRow("fullwidth digits") << us << QStringLiteral("\uff12\uff0e\uff15") << false;
    QTest::newRow("superscript digit") << us << QStringLiteral("%1\u00b2") << false;
    QTest::newRow("emoji") << us << QStringLiteral("\U0001f50c") << false;
    QTest::newRow("lone minus") << us << QStringLiteral("-") << false;
    QTest::newRow("lone plus") << us << QStringLiteral("+") << false;
    QTest::newRow("minus sign") << us << QStringLiteral("\u2212%1") << false;
    QTest::newRow("beyond a double") << us << QStringLiteral("1e999") << false;
    QTest::newRow("below minus a double") << us << QStringLiteral("-1e999") << false;
    QTest::newRow("leading zeros") << us << QStringLiteral("000%1") << true;
    QTest::newRow("exponent") << us << QStringLiteral("%1e0") << true;
    QTest::newRow("French, answer") << french << QStringLiteral("%1") << true;
    QTest::newRow("French, own group separator")
        << french << french.groupSeparator() + QStringLiteral("%1") << false;
    QTest::newRow("German, point") << german << QStringLiteral("%1.") << false;
}

void HostileEntriesTest::typedOrPasted() {
    QFETCH(QLocale, locale);
    QFETCH(QString, entry);
    QFETCH(bool, number);
    QLocale::setDefault(locale);
    EntryFixture fixture(31);
    TfKelvane& window = fixture.window();
    // Not arg(): it would read a superscript or other-script digit after %1 as part of it.
    entry.replace(QStringLiteral("%1"), RightAnswer(window, kTarget));
    Paste(*Box(window, kTarget), entry);
    QCOMPARE(Box(window, kTarget)->text(), entry);
    const Marks before = MarksOf(window);

    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    if (number) {
        QVERIFY(boxes.empty());
        QCOMPARE(window.score().questionCount, 1);
        // Only the deliberately wrong box is corrected; the hostile one is kept as typed.
        QCOMPARE(Box(window, fixture.first())->text(), RightAnswer(window, fixture.first()));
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
    QTest::newRow("digits") << QString(kMegabyte, QLatin1Char('9')) << false;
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
    // The box may keep less than a megabyte, but what it keeps is the paste's beginning.
    const QString entry = box.text();
    QVERIFY(!entry.isEmpty());
    QVERIFY(pasted.startsWith(entry));

    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    if (number) {
        QVERIFY(boxes.empty());
        QCOMPARE(window.score().questionCount, 1);
        QCOMPARE(box.text(), entry);
        QCOMPARE(Caption(window), QStringLiteral("Next"));
    } else {
        fixture.ExpectRefused(entry, boxes);
        QCOMPARE(box.text(), entry);
        QCOMPARE(Box(window, fixture.first())->text(), QStringLiteral("-1"));
    }
}

QTEST_MAIN(HostileEntriesTest)
#include "hostile_entries_test.moc"
