// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every figure the window writes must be read whole and in every theme: the texts against the
// room their boxes leave them, the score labels against their boxes, and the contrast of each
// coloured box under a dark palette.
#include "main/tfkelvane.h"
#include "support/looks.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

// Builds real windows under fixed seeds and measures what they show, once for each locale, palette
// or style that a test's data rows name. The fit tests put a text in a box, let Overflow compare
// WidthNeeded with TextArea, and gather the misfits in a set, so one run reports all the different
// ones. The colour tests read text and background from the boxes and labels, or pixels from a
// grabbed box, and pass them to ContrastRatio, which has a test of its own against known ratios.
// Locale, style and palette belong to the whole application, so a test sets them before it builds
// its window.
constexpr int kLayoutPixelSize = 17;

// Qt's own rule, worked out here on its own: QLineEdit keeps 2 pixels free on either side of
// its text inside the style's contents rectangle and the text margins, and scrolls once the
// text and its one-pixel cursor need more.
int TextArea(const QLineEdit& box) {
    // QLineEdit keeps its own initStyleOption protected, so the option is filled by hand. The
    // style reads the frame width from it, and a box without a frame must say 0 or it would be
    // charged for a border it does not draw.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // With a contents rectangle 78 pixels wide and no text margins, 74 are left for the text.
    return contents.marginsRemoved(box.textMargins()).width() - 2 * 2;
}

// The advance is summed in fractions and rounded once, so rounding errors do not add up over the
// characters. An advance of 79.6 becomes 80, and 81 with the cursor.
int WidthNeeded(const QLineEdit& box) {
    return qRound(QFontMetricsF(box.font()).horizontalAdvance(box.text())) + 1;
}

// "edR "2299.5068" needs 81 of 74" for a box whose text scrolls, nothing for one that fits.
QString Overflow(const QLineEdit& box) {
    // An exact fit passes: a text that needs 74 of 74 does not scroll.
    if (WidthNeeded(box) <= TextArea(box)) {
        return {};
    }
    // Name and text are filled in by one call. A score such as "66.67%" ends in a percent sign
    // followed by a quote, not a digit, so the later calls do not take it for a placeholder.
    return QStringLiteral("%1 \"%2\" needs %3 of %4 at %5 px")
        .arg(box.objectName(), box.text())
        .arg(WidthNeeded(box))
        .arg(TextArea(box))
        .arg(box.font().pixelSize());
}

// Gives null when the window has no label of that name. The callers dereference the result at
// once, so the names they pass must exist.
QLabel* NamedLabel(const TfKelvane& window, const char* name) {
    return window.findChild<QLabel*>(QString::fromLatin1(name));
}

// Every box that shows a text, with its text colour against its background.
void ExpectReadable(const TfKelvane& window, const char* state) {
    QList<QLineEdit*> boxes;
    for (const Quantity q : kAllQuantities) {
        boxes.append(Box(window, q));
    }
    for (const char* name : {"edQuestions", "edCorrect", "edSuccess"}) {
        boxes.append(ScoreBox(window, name));
    }
    for (const QLineEdit* const box : boxes) {
        if (box->text().isEmpty() || !box->isEnabled()) {
            continue;
        }
        const double contrast =
            ContrastRatio(ColourOf(*box, QPalette::Text), ColourOf(*box, QPalette::Base));
        // The limit is written out instead of taken from kReadableContrast, so a change to that
        // constant does not loosen this check.
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 after %2: %3:1")
                                                 .arg(box->objectName(), QLatin1String(state))
                                                 .arg(contrast, 0, 'f', 2)));
    }
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data runs first and fills
// the table for its namesake, which is then called once for each row and reads it with QFETCH.
class ReadabilityTest : public WindowFixture {
    Q_OBJECT

private slots:
    void everyGeneratedValueFitsItsBox_data();
    void everyGeneratedValueFitsItsBox();
    void everyScoreFitsItsBox_data();
    void everyScoreFitsItsBox();
    void scoreLabelsEndBeforeTheirBoxes();
    void contrastRatio_data();
    void contrastRatio();
    void lightPaletteKeepsTheLayoutsColours();
    void darkPaletteKeepsEveryBoxReadable();
    void colouredTextsReadKeepingTheirHue_data();
    void colouredTextsReadKeepingTheirHue();
    void notesUseTheLocalesSeparator_data();
    void notesUseTheLocalesSeparator();
    void askedAndDisabledBoxesDiffer_data();
    void askedAndDisabledBoxesDiffer();
};

void ReadabilityTest::everyGeneratedValueFitsItsBox_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("seed");
    // A fixed seed for each row keeps the run repeatable, so a text that overflowed once can be
    // met again.
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << 31;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << 32;
}

// Runs through 2500 generated solutions and measures the box of each quantity after each press. It
// then writes a few extreme texts by hand to see the font shrink and grow back.
void ReadabilityTest::everyGeneratedValueFitsItsBox() {
    QFETCH(QLocale, locale);
    QFETCH(int, seed);
    QLocale::setDefault(locale);
    TfKelvane window(static_cast<std::uint32_t>(seed));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Has to come before the loop, which counts on a press showing a solution and not checking an
    // answer.
    Item(window, "mOptionsView")->trigger();
    // Nine characters fit at the layout's size only with the metrics it was drawn for.
    const QString face = QFontInfo(Box(window, Quantity::R)->font()).family();
    // The three faces share the same character widths. With another face the size check is
    // skipped, but the overflow check still holds, since the text must fit at whatever size is
    // shown.
    const bool arialMetrics = face == QStringLiteral("Arial") ||
                              face == QStringLiteral("Liberation Sans") ||
                              face == QStringLiteral("Arimo");

    // A set, because the same text may come up in several rounds and should be reported once.
    QSet<QString> overflows;
    int nineCharacterValues = 0;
    bool sawSine = false;
    for (int round = 0; round < 2500; ++round) {
        Press(window); // each press shows a whole new solution
        for (const Quantity q : kAllQuantities) {
            const QLineEdit& box = *Box(window, q);
            if (const QString overflow = Overflow(box); !overflow.isEmpty()) {
                overflows.insert(overflow);
            }
            sawSine = sawSine || box.text().contains(QStringLiteral("sin("));
            // What can fit at the layout's size must be shown at it.
            if (arialMetrics && box.text().size() == 9 && q != Quantity::VS) {
                // "2299.5068" counts here: four digits, the point and four more. "54186.9122" has
                // ten characters and may be shown smaller.
                ++nineCharacterValues;
                QVERIFY2(box.font().pixelSize() == kLayoutPixelSize, qPrintable(box.text()));
            }
        }
    }
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.values().join(QLatin1Char('\n'))));
    // This check and the next prove that the loop met the texts it is there for. Without them, a
    // generator that gave nothing but short values would pass. With other font metrics the counter
    // stays at 0, and that is let through.
    QVERIFY(sawSine);
    QVERIFY(nineCharacterValues > 0 || !arialMetrics);

    // The widest values generation can give, written as a check or the student would.
    for (const QString& text :
         {QStringLiteral("1317.7581"), QStringLiteral("54186.9122"), QStringLiteral("-85.2363")}) {
        QLineEdit& box = *Box(window, Quantity::R);
        // The font has to follow the text within setText, as Overflow reads the box's font on the
        // next line.
        box.setText(text);
        QVERIFY2(Overflow(box).isEmpty(), qPrintable(Overflow(box)));
    }
    // Back to a short text, the box is at the layout's size again.
    Box(window, Quantity::R)->setText(QStringLiteral("12"));
    QCOMPARE(Box(window, Quantity::R)->font().pixelSize(), kLayoutPixelSize);
}

void ReadabilityTest::everyScoreFitsItsBox_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
}

void ReadabilityTest::everyScoreFitsItsBox() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    TfKelvane window(33);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Three checks, one right, as a student gets there.
    EnterRightAnswers(window);
    // The first press checks the right answers and the second moves on. The third checks empty
    // boxes, the fourth moves on and the fifth checks empty boxes again, which makes one right out
    // of three.
    Press(window);
    Press(window);
    Press(window);
    Press(window);
    Press(window);
    QLineEdit& success = *ScoreBox(window, "edSuccess");
    // The two arguments become the decimal point and the last two digits, giving "33.33%" or
    // "33,33%". The closing percent sign has no digit after it and stays as it is.
    QCOMPARE(success.text(), QStringLiteral("33%1%2%").arg(locale.decimalPoint(), "33"));
    QVERIFY2(Overflow(success).isEmpty(), qPrintable(Overflow(success)));

    // Every share a test of up to 150 questions can reach, and counters of up to four digits.
    const NumberFormat format = NumberFormatOf(locale);
    QSet<QString> overflows;
    // Goes through 11,475 pairs, from 0 of 1 to 150 of 150. The texts are set straight into the
    // box, so no questions need to be answered for them.
    for (int questions = 1; questions <= 150; ++questions) {
        for (int correct = 0; correct <= questions; ++correct) {
            success.setText(
                QString::fromStdString(Score{questions, correct}.PercentageText(format)));
            if (const QString overflow = Overflow(success); !overflow.isEmpty()) {
                overflows.insert(overflow);
            }
        }
    }
    for (const char* name : {"edQuestions", "edCorrect"}) {
        QLineEdit& counter = *ScoreBox(window, name);
        counter.setText(QStringLiteral("9999"));
        if (const QString overflow = Overflow(counter); !overflow.isEmpty()) {
            overflows.insert(overflow);
        }
    }
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.values().join(QLatin1Char('\n'))));
    // After all the wider texts, a short one must bring the layout's size back.
    success.setText(QStringLiteral("100%"));
    QCOMPARE(success.font().pixelSize(), kLayoutPixelSize);
}

void ReadabilityTest::scoreLabelsEndBeforeTheirBoxes() {
    TfKelvane window(34);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char* name : {"Label10", "Label11", "Label12"}) {
        // Label and box positions are each counted from the parent widget, so comparing them holds
        // as long as both have the same parent. The label must also have its box set as buddy.
        const QLabel& label = *NamedLabel(window, name);
        const QWidget& box = *label.buddy();
        // QRect::right() is the last column inside the rectangle. A label at 10 that is 50 wide
        // ends at 59, so a box at 60 passes and one at 59 does not.
        QVERIFY2(label.geometry().right() < box.geometry().left(), name);
        // 4 px clear of the box, moved left where the row has room for that.
        const double textEnd =
            label.x() + QFontMetricsF(label.font()).horizontalAdvance(label.text());
        QVERIFY2(textEnd <= box.x() - 4, name);
        // Still the layout's bold 17 px label in the layout's row.
        QCOMPARE(label.font().pixelSize(), kLayoutPixelSize);
        QVERIFY(label.font().bold());
        QCOMPARE(label.y(), 369);
    }
}

void ReadabilityTest::contrastRatio_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::newRow("either order") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
    QTest::newRow("same colour") << QColor(90, 40, 10) << QColor(90, 40, 10) << 1.0;
    // Red has a luminance of 0.2126, so the ratio is 1.05 / 0.2626 = 3.998. That is under 4.5,
    // which is why the corrections cannot keep the pure red on white.
    QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(255, 255, 255) << 3.998;
    QTest::newRow("white on cream") << QColor(255, 255, 255) << QColor(255, 251, 240) << 1.03;
    QTest::newRow("white on lime") << QColor(255, 255, 255) << QColor(0, 255, 0) << 1.37;
}

void ReadabilityTest::contrastRatio() {
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    // The expected ratios are rounded, so the tolerance has to cover that: white on lime is nearer
    // 1.372 than 1.37.
    QVERIFY2(std::abs(ContrastRatio(text, background) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(text, background))));
}

void ReadabilityTest::lightPaletteKeepsTheLayoutsColours() {
    TfKelvane window(35);
    // Read before the press, as the colour that texts without a colour of their own must still
    // have afterwards.
    const QColor ownText = window.palette().color(QPalette::Text);
    const std::vector<Quantity> asked = AskedQuantities(window.exercise());
    Press(window); // all empty: every asked box is corrected
    for (const Quantity q : kAllQuantities) {
        const QLineEdit& box = *Box(window, q);
        // Three cases: a given quantity stands on cream in the normal text colour, an asked one is
        // corrected in red, and one that this kind of exercise does not have is passed over.
        if (window.exercise().given[q]) {
            QCOMPARE(ColourOf(box, QPalette::Base), QColor(255, 251, 240));
            QCOMPARE(ColourOf(box, QPalette::Text), ownText);
        } else if (KindHasQuantity(window.exercise().kind, q)) {
            // The layout's red, darkened only as far as it must be to read on white.
            const QColor red = ColourOf(box, QPalette::Text);
            // Pure red is too weak on white, 238 reaches about 4.53:1 and 230 about 4.8:1. The
            // lower bound therefore catches a red darkened well past the need, and the two zeros
            // keep the hue.
            QVERIFY(red.red() >= 230 && red.green() == 0 && red.blue() == 0);
            QVERIFY(HasOwnColour(box, QPalette::Base));
        }
    }
    // No right answer in one check is 0 %, which colours the background and leaves the text colour
    // alone.
    QCOMPARE(ColourOf(*ScoreBox(window, "edSuccess"), QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(ColourOf(*ScoreBox(window, "edSuccess"), QPalette::Text), ownText);
    Item(window, "mOptionsView")->trigger();
    QVERIFY(HasOwnColour(*ScoreBox(window, "edSuccess"), QPalette::Base));
    QVERIFY(HasOwnColour(*ScoreBox(window, "edSuccess"), QPalette::Text));
}

void ReadabilityTest::darkPaletteKeepsEveryBoxReadable() {
    QStyle* const previousStyle = QApplication::style();
    // Kept by name, because setStyle deletes the application style it replaces and the pointer
    // would then dangle.
    const QString previousStyleName = previousStyle->name();
    const QPalette previousPalette = QApplication::palette();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
    {
        // The window lives in this block, so it is gone before the palette and the style are put
        // back.
        TfKelvane window(36);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ExpectReadable(window, "the start");
        if (QTest::currentTestFailed()) {
            return;
        }
        // 0 % in red, then 50 % in yellow, then 66.67 % in lime, with corrections each time.
        for (int round = 0; round < 3; ++round) {
            // Asked for anew in each round, since the second press at the end of the round brings
            // another exercise.
            const std::vector<Quantity> asked = AskedQuantities(window.exercise());
            if (round > 0) {
                EnterRightAnswers(window);
            }
            // In the first round "-1" stands in one box and the others stay empty, so the check is
            // wrong. In later rounds the box is emptied and then given its right answer again, so
            // the score goes 0 of 1, 1 of 2, 2 of 3.
            Box(window, asked.front())->setText(round == 0 ? QStringLiteral("-1") : QString());
            if (round > 0) {
                Box(window, asked.front())->setText(RightAnswer(window, asked.front()));
            }
            Press(window);
            ExpectReadable(window, round == 0 ? "a wrong check" : "a right check");
            if (QTest::currentTestFailed()) {
                return;
            }
            Press(window);
        }
        QCOMPARE(ScoreBox(window, "edSuccess")->text(), QStringLiteral("66.67%"));
        // The corrections are still red: the red channel leads the others.
        Press(window);
        const QColor red =
            ColourOf(*Box(window, AskedQuantities(window.exercise()).front()), QPalette::Text);
        // On a dark background red gets readable by growing lighter: the red channel stays full
        // while green and blue rise together, which keeps the hue. (255, 100, 100) would pass,
        // (255, 200, 200) is too pale to count as red.
        QCOMPARE(red.red(), 255);
        QVERIFY(red.green() < 200 && red.green() == red.blue());
    }
    QApplication::setPalette(previousPalette);
    QApplication::setStyle(previousStyleName);
}

void ReadabilityTest::colouredTextsReadKeepingTheirHue_data() {
    QTest::addColumn<QPalette>("palette");
    // Both roles are set because the notes stand on the window's colour and the corrections on the
    // boxes' base.
    QPalette white = QApplication::palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    white.setColor(QPalette::Base, QColor(255, 255, 255));
    QPalette grey = QApplication::palette();
    grey.setColor(QPalette::Window, QColor(239, 239, 239));
    QTest::newRow("white") << white;
    QTest::newRow("light grey") << grey;
    QTest::newRow("dark") << DarkPalette();
}

// The notes' magenta and the corrections' red, each on what it stands on: readable, of the
// layout's hue, and changed no further than that needs.
void ReadabilityTest::colouredTextsReadKeepingTheirHue() {
    QFETCH(QPalette, palette);
    const QPalette previous = QApplication::palette();
    QApplication::setPalette(palette);
    TfKelvane window(38);
    Press(window); // all empty: every asked box is corrected
    // Holds copies of the colours, so they can be checked after the application's palette has
    // changed back.
    struct Seen {
        QString name;
        QColor layout;
        QColor shown;
        QColor background;
    };
    std::vector<Seen> seen;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        const QLabel& note = *NamedLabel(window, name);
        // The window is not shown in this test, so the active colours are asked for by name and
        // not left to the state the label happens to be in.
        seen.push_back({QString::fromLatin1(name), QColor(255, 0, 255),
                        note.palette().color(QPalette::Active, QPalette::WindowText),
                        window.centralWidget()->palette().color(QPalette::Window)});
    }
    const QLineEdit& corrected = *Box(window, AskedQuantities(window.exercise()).front());
    seen.push_back({corrected.objectName(), QColor(255, 0, 0), ColourOf(corrected, QPalette::Text),
                    ColourOf(corrected, QPalette::Base)});
    // Put back before the checks, since a failing one returns at once and would leave this palette
    // to the tests that follow.
    QApplication::setPalette(previous);

    for (const Seen& one : seen) {
        const double contrast = ContrastRatio(one.shown, one.background);
        const QString what = QStringLiteral("%1 %2 on %3: %4:1")
                                 .arg(one.name, one.shown.name(), one.background.name())
                                 .arg(contrast, 0, 'f', 2);
        QVERIFY2(contrast >= kReadableContrast, qPrintable(what));
        // Red has hue 0 and magenta 300. A text faded to grey or white has hue -1 and fails here,
        // however readable it is.
        QVERIFY2(one.shown.hsvHue() == one.layout.hsvHue(), qPrintable(what));
        if (ContrastRatio(one.layout, one.background) < kReadableContrast) {
            // A colour that had to change may pass the threshold by less than 0.1. One that was
            // readable from the start must come out untouched.
            QVERIFY2(contrast < kReadableContrast + 0.1, qPrintable(what));
        } else {
            QCOMPARE(one.shown, one.layout);
        }
    }
}

void ReadabilityTest::notesUseTheLocalesSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pi");
    QTest::addColumn<QString>("rms");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QStringLiteral("π = 3.14") << QStringLiteral("1 / √2 = 0.707");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                           << QStringLiteral("π = 3,14") << QStringLiteral("1 / √2 = 0,707");
}

void ReadabilityTest::notesUseTheLocalesSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, pi);
    QFETCH(QString, rms);
    // Set before the window is built, as the labels are read right after that.
    QLocale::setDefault(locale);
    const TfKelvane window(37);
    QCOMPARE(NamedLabel(window, "Label1")->text(), pi);
    QCOMPARE(NamedLabel(window, "Label2")->text(), rms);
}

void ReadabilityTest::askedAndDisabledBoxesDiffer_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");
    // Gives disabled boxes the same base as active ones, so the palette alone no longer tells them
    // apart. The palette comes in by value, and the caller's stays as it was.
    const auto same = [](QPalette palette) {
        palette.setColor(QPalette::Disabled, QPalette::Base,
                         palette.color(QPalette::Active, QPalette::Base));
        return palette;
    };
    QPalette black;
    // Without a colour group, setColor sets the active, inactive and disabled colours alike, so
    // here too a disabled box gets the same base as an active one.
    black.setColor(QPalette::Window, QColor(0, 0, 0));
    black.setColor(QPalette::WindowText, QColor(255, 255, 255));
    black.setColor(QPalette::Base, QColor(0, 0, 0));
    black.setColor(QPalette::Text, QColor(255, 255, 255));
    black.setColor(QPalette::Button, QColor(0, 0, 0));
    black.setColor(QPalette::ButtonText, QColor(255, 255, 255));
    QPalette grey;
    // Middle grey leaves room in both directions, about 3.9:1 up to white and 5.3:1 down to black.
    grey.setColor(QPalette::Base, QColor(128, 128, 128));
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        const QByteArray name = style.toUtf8();
        // The factory hands over ownership, and this style is needed just for its standard
        // palette. The rows store copies, so it can be deleted at the end of the pass.
        const std::unique_ptr<QStyle> made(QStyleFactory::create(style));
        QTest::addRow("%s, light", name.constData()) << style << made->standardPalette();
        QTest::addRow("%s, light, one base", name.constData())
            << style << same(made->standardPalette());
        QTest::addRow("%s, dark", name.constData()) << style << DarkPalette();
        QTest::addRow("%s, dark, one base", name.constData()) << style << same(DarkPalette());
        QTest::addRow("%s, black", name.constData()) << style << black;
        QTest::addRow("%s, grey, one base", name.constData()) << style << same(grey);
    }
}

void ReadabilityTest::askedAndDisabledBoxesDiffer() {
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    const QString previousStyleName = QApplication::style()->name();
    const QPalette previousPalette = QApplication::palette();
    // Here the application takes ownership of the style, so nothing has to delete it.
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(palette);
    {
        TfKelvane window(38);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Exercise& exercise = window.exercise();
        QLineEdit* asked = Box(window, AskedQuantities(exercise).front());
        QLineEdit* disabled = nullptr;
        // Ends with the last component this kind of exercise lacks. If it lacks none, the pointer
        // stays null and the check below fails before it is used.
        for (const Quantity q : kComponentQuantities) {
            if (!KindHasQuantity(exercise.kind, q)) {
                disabled = Box(window, q);
            }
        }
        QVERIFY(disabled != nullptr && !disabled->isEnabled() && asked->isEnabled());
        // As the student sees them: a pixel inside each empty box, clear of its frame.
        const auto seen = [](QLineEdit& box) {
            // Grabbing draws the box through the style, so the pixel also shows what the style
            // does to a disabled box, which the palette's colours would not tell.
            return box.grab().toImage().pixelColor(box.width() - 6, box.height() / 2);
        };
        // The ratio is the same in either order, so it does not matter which of the two boxes is
        // the darker.
        const double contrast = ContrastRatio(seen(*asked), seen(*disabled));
        // A lower bar than for texts, as two backgrounds are told apart here and no writing is
        // read.
        QVERIFY2(contrast >= 1.5, qPrintable(QStringLiteral("%1 against %2: %3")
                                                 .arg(seen(*asked).name(), seen(*disabled).name())
                                                 .arg(contrast)));
    }
    QApplication::setPalette(previousPalette);
    QApplication::setStyle(previousStyleName);
}

// Supplies main() with a QApplication. The moc output is included after it because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ReadabilityTest)
#include "readability_test.moc"
