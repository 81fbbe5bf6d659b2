// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows under the locale the process runs in, with the catalogues installed as the
// program's entry installs them. CTest runs this test under a German, an American English, the
// C locale and one of a language we have no catalogue for (French, while there is none): German
// gives the German interface, help and decimal comma; every other leaves each text exactly as
// the layouts and the code write it, although Qt itself has strings in that language.
#include "help/help_files.h"
#include "help/tfhelp.h"
#include "main/tfkelvane.h"
#include "phasors/tfphasors.h"
#include "statistics/tfstatistics.h"
#include "support/data_folder.h"
#include "support/qstring_of.h"
#include "support/texts.h"
#include "support/translations.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

using namespace phasorama;
using namespace phasorama::testing;

namespace {

// Every text a person reads in the windows, by control and property.
using Texts = std::map<QString, QString>;

// Adds to texts rather than replacing it, so several windows can share one map. Keys are
// "objectName.property"; where two controls share a name, the later one overwrites the earlier.
void Collect(const QWidget& root, Texts& texts) {
    texts[root.objectName() + QStringLiteral(".windowTitle")] = root.windowTitle();
    for (const QWidget* control : root.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Unnamed controls would all fall on the same key, and names beginning with "qt_" belong
        // to the parts Qt builds inside its own widgets.
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) {
            continue;
        }
        texts[name + QStringLiteral(".toolTip")] = control->toolTip();
        texts[name + QStringLiteral(".accessibleName")] = control->accessibleName();
        texts[name + QStringLiteral(".accessibleDescription")] = control->accessibleDescription();
        // The kinds of control keep their text in different properties, so the first cast that
        // succeeds picks the one to read. Tool tip and accessible texts above are common to all
        // widgets.
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            texts[name + QStringLiteral(".text")] = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            texts[name + QStringLiteral(".text")] = button->text();
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            for (int i = 0; i < list->count(); ++i) {
                // A list yields one key per entry: the first entry of cobP becomes "cobP.item0",
                // the second "cobP.item1".
                texts[name + QStringLiteral(".item%1").arg(i)] = list->itemText(i);
            }
        } else if (const auto* menu = qobject_cast<const QMenu*>(control)) {
            texts[name + QStringLiteral(".title")] = menu->title();
        }
    }
    // Actions are not widgets, so the loop above does not reach them.
    for (const QAction* item : root.findChildren<QAction*>()) {
        if (!item->objectName().isEmpty()) {
            texts[item->objectName() + QStringLiteral(".text")] = item->text();
            // The portable form is the same in every language. The native form would turn Ctrl
            // into Strg under German and make a shortcut look like a translated text.
            texts[item->objectName() + QStringLiteral(".shortcut")] =
                item->shortcut().toString(QKeySequence::PortableText);
        }
    }
}

// Builds new windows at each call, so the texts are those of the translators installed at that
// moment. The test calls it once before and once after installing them and compares the two maps.
Texts WindowTexts() {
    const TfKelvane window(1);
    const TfHelp help;
    Texts texts;
    Collect(window, texts);
    Collect(help, texts);
    return texts;
}

// The array's size is kKindCount: one name too many does not compile, but one too few leaves a
// null pointer at the end.
constexpr std::array<const char*, kKindCount> kKindItemNames = {
    "mCircuitsR",  "mCircuitsL",    "mCircuitsC",   "mCircuitsRL",
    "mCircuitsRC", "mCircuitsRLC1", "mCircuitsRLC2"};

// Looks at the language alone, so Austrian and Swiss German count as German. QLocale() is the
// process's default locale.
bool GermanLocale() {
    return QLocale().language() == QLocale::German;
}

// Texts whose German is the English: symbols, names and the notes already written with the
// decimal comma.
const QSet<QString> kSameInGerman = {
    // The captions spelled for speech, letter by letter in every language.
    QStringLiteral("V S"),
    QStringLiteral("X L"),
    QStringLiteral("X C"),
    QStringLiteral("B L"),
    QStringLiteral("B C"),
    QStringLiteral("V R"),
    QStringLiteral("V L"),
    QStringLiteral("V C"),
    QStringLiteral("I R"),
    QStringLiteral("I L"),
    QStringLiteral("I C"),
    QStringLiteral("VS"),
    QStringLiteral("f"),
    QStringLiteral("T"),
    QStringLiteral("R"),
    QStringLiteral("L"),
    QStringLiteral("C"),
    QStringLiteral("XL"),
    QStringLiteral("XC"),
    QStringLiteral("Z"),
    QStringLiteral("G"),
    QStringLiteral("BL"),
    QStringLiteral("BC"),
    QStringLiteral("Y"),
    QStringLiteral("VR"),
    QStringLiteral("VL"),
    QStringLiteral("VC"),
    QStringLiteral("V"),
    QStringLiteral("IR"),
    QStringLiteral("IL"),
    QStringLiteral("IC"),
    QStringLiteral("I"),
    QStringLiteral("\u03B8"),
    QStringLiteral("π = 3,14"),
    QStringLiteral("1 / √2 = 0,707"),
    // As Swiss German writes them.
    QStringLiteral("π = 3.14"),
    QStringLiteral("1 / √2 = 0.707"),
    QStringLiteral("Phasorama"),
    QStringLiteral("Phasorama."),
    QStringLiteral("Start"),
    QStringLiteral("&Test"),
    QString(),
};

// Set by the code rather than the layout; their German comes with the window code's tr().
const QSet<QString> kSetByTheCode = {
    QStringLiteral("Title.text"),
    QStringLiteral("btStart.text"),
};

// QFontInfo gives the font really in use, where the widget's font() gives the one asked for.
// Liberation Sans and Arimo are drawn to the same widths as Arial, so a measurement with either
// holds.
bool ArialMetrics(const QWidget& control) {
    const QString face = QFontInfo(control.font()).family();
    return face == QStringLiteral("Arial") || face == QStringLiteral("Liberation Sans") ||
           face == QStringLiteral("Arimo");
}

// A doubled ampersand stands for a visible one, so it is put aside as \x01 while the single ones
// are removed. "A && &B" becomes "A & B".
QString WithoutMnemonic(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// The room a label's text has: up to the next control to its right in the same row, and
// within its own width unless it is sized to its text.
int RoomOf(const QLabel& label) {
    // The label must have a parent: its position and those of its neighbours are in the parent's
    // coordinates.
    const QWidget& parent = *label.parentWidget();
    const QRect at = label.geometry();
    // Starts with everything up to the parent's right edge and narrows from there. With a parent
    // 200 px wide, a label at 10 px has 190; its own width of 80 cuts that to 80, and a neighbour
    // at 74 px to 64.
    int room = parent.width() - at.left();
    // A label without this property reads as false and is held to its own width.
    if (!label.property("autoSize").toBool()) {
        room = std::min(room, at.width());
    }
    // Direct children only, since deeper ones have their geometry in another widget's coordinates.
    for (const QWidget* other : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        // Two controls share a row when their vertical ranges meet in at least one pixel. QRect's
        // bottom() is the last row inside: a label on rows 10 to 29 shares one with a control
        // starting at 29, but not with one starting at 30.
        const bool sameRow = there.top() <= at.bottom() && there.bottom() >= at.top();
        if (other != &label && sameRow && there.left() > at.left()) {
            room = std::min(room, there.left() - at.left());
        }
    }
    return room;
}

// Appends a line for each text wider than its place and goes on, so one run lists them all. The
// names in known exempt labels only; buttons and lists are measured regardless.
void CheckFit(const QWidget& root, const QSet<QString>& known, QStringList& tooWide) {
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || known.contains(label->objectName())) {
            continue;
        }
        // Measured with the label's own font, since labels may differ in size or weight.
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        const int room = RoomOf(*label);
        if (needed > room) {
            tooWide << QStringLiteral("%1 \"%2\": %3 px for %4")
                           .arg(label->objectName(), label->text())
                           .arg(needed)
                           .arg(room);
        }
    }
    for (const QPushButton* button : root.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style knows how much of the button its frame and margins take, so the room is the
        // contents rectangle and not the button's width.
        const int room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        // The mnemonic's ampersand is not drawn as a character and would make the caption seem too
        // wide.
        const int needed =
            QFontMetrics(button->font()).horizontalAdvance(WithoutMnemonic(button->text()));
        if (needed > room) {
            tooWide << QStringLiteral("%1 \"%2\": %3 px for %4")
                           .arg(button->objectName(), button->text())
                           .arg(needed)
                           .arg(room);
        }
    }
    for (const QComboBox* list : root.findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        // initFrom() fills in only what all widgets have in common. Whether the list is editable
        // and framed has to be added, as the style may place the edit field by it.
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        // The edit field leaves out the arrow, which the text must not run under.
        const int room =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width();
        // Any entry may become the one shown in the closed list, so all are measured and not just
        // the current one.
        for (int i = 0; i < list->count(); ++i) {
            const int needed = QFontMetrics(list->font()).horizontalAdvance(list->itemText(i));
            if (needed > room) {
                tooWide << QStringLiteral("%1 \"%2\": %3 px for %4")
                               .arg(list->objectName(), list->itemText(i))
                               .arg(needed)
                               .arg(room);
            }
        }
    }
}

// The mnemonic letter of a caption, or a null character when it has none or more than one.
QChar Mnemonic(const QString& caption) {
    QChar found;
    int count = 0;
    // Stops one short of the end, so the character after an ampersand can be read; a lone
    // ampersand at the very end marks no letter.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&')) {
                // In lower case, so that "&Test" and "s&tart" are seen to use the same letter.
                found = caption[i + 1].toLower();
                ++count;
            }
            // Steps over the character after the ampersand. Otherwise the second half of "&&"
            // would be taken as the start of a mnemonic: "A &&B" has none.
            ++i;
        }
    }
    return count == 1 ? found : QChar();
}

// Covers one menu at a time: taken starts empty at each call, so the same letter may serve in two
// different menus.
void CheckMnemonics(const QString& menuName, const QList<QAction*>& items, QStringList& faults) {
    QSet<QChar> taken;
    for (const QAction* item : items) {
        // Separators have no caption to choose, so they need no letter.
        if (item->isSeparator()) {
            continue;
        }
        const QChar letter = Mnemonic(item->text());
        if (letter.isNull()) {
            faults
                << QStringLiteral("%1: \"%2\" has no single mnemonic").arg(menuName, item->text());
        } else if (taken.contains(letter)) {
            faults << QStringLiteral("%1: \"%2\" repeats the mnemonic %3")
                          .arg(menuName, item->text(), letter);
        }
        // A null letter is put in as well, without effect: a later item lacking a letter is
        // reported by the first branch before taken is asked.
        taken.insert(letter);
    }
}

// The kind names as the German heading writes them, whole names rather than "... circuit".
QString HeadingKindName(CircuitKind kind) {
    constexpr PerKind<const char*> kGerman = {{"R-Schaltung", "L-Schaltung", "C-Schaltung",
                                               "RL-Reihenschaltung", "RC-Reihenschaltung",
                                               "RLC-Reihenschaltung", "RLC-Parallelschaltung"}};
    return QString::fromUtf8(kGerman[kind]);
}

} // namespace

class TranslatedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each test function and each of its data rows, so a
    // file that one removes or rewrites is not carried into the next.
    void init() { data_ = std::make_unique<DataFolder>(); }
    void cleanup() { data_.reset(); }

    void catalogueFollowsTheLocale();
    void windowTextsFollowTheLocale();
    void textsSetByTheCode();
    void statisticsNameTheirRowsInTheLanguage();
    void invalidEntryIsReportedInTheLanguage();
    void fileFailures_data();
    void fileFailures();
    void missingDataIsReportedInTheLanguage();
    void numbersUseTheLocaleSeparator();
    void helpFollowsTheLocale();
    void helpFileNames_data();
    void helpFileNames();
    void helpOfALanguageComesFromItsFiles();
    void numbersInTextsFollowTheNumberFormat();
    void textsFitTheirPlaces();
    void labelsStandClearOfBoxesAndEdges();
    void mnemonicsAreUniqueInEachMenu();
    void keysAreTheSameInEveryLanguage();
    void menusOpenByTheLettersTheHelpNames();

private:
    std::unique_ptr<DataFolder> data_;
    // The texts as they stand before any catalogue is installed. Under a locale other than German
    // the windows must still show exactly these.
    Texts untranslated_;
    // What InstallTranslations() returned; the tests expect true under German and false under
    // every other locale.
    bool installed_ = false;
};

void TranslatedWindowTest::initTestCase() {
    // CTest names the locale it set; a locale that did not reach Qt would test nothing.
    const QString expected = qEnvironmentVariable("PHASORAMA_TEST_LOCALE");
    // Without the variable, as in a run by hand, any locale is accepted. A failure here keeps all
    // the tests from running.
    if (!expected.isEmpty()) {
        QCOMPARE(QLocale().name(), expected);
    }
    {
        // init() has not run yet at this point, so the windows need a data folder of their own.
        // The block ends its life before the tests make theirs.
        const DataFolder data;
        untranslated_ = WindowTexts();
    }
    // Has to come after the snapshot above: with the translators already in place, both maps would
    // be German and the comparison would show nothing.
    installed_ = InstallTranslations(*QCoreApplication::instance(), QLocale());
}

void TranslatedWindowTest::catalogueFollowsTheLocale() {
    // Under French this fails if the installation reports success, for instance by taking Qt's
    // French strings alone.
    QCOMPARE(installed_, GermanLocale());
    // Qt's own strings come only with ours: the standard buttons speak the interface's
    // language, never one of their own.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             GermanLocale() ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
}

void TranslatedWindowTest::windowTextsFollowTheLocale() {
    const Texts texts = WindowTexts();
    QCOMPARE(texts.size(), untranslated_.size());
    if (!GermanLocale()) {
        for (const auto& [key, text] : untranslated_) {
            QCOMPARE(texts.at(key), text);
        }
        return;
    }
    // No English left where the German differs.
    QStringList english;
    for (const auto& [key, text] : untranslated_) {
        if (!kSameInGerman.contains(text) && !kSetByTheCode.contains(key) &&
            !key.endsWith(QStringLiteral(".shortcut")) && texts.at(key) == text) {
            english << key + QStringLiteral(" \"") + text + QLatin1Char('"');
        }
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", "))));

    const std::map<QString, QString> german = {
        {QStringLiteral("TfKelvane.windowTitle"), QStringLiteral("Elektronik: Phasorama")},
        {QStringLiteral("Label13.text"), QStringLiteral("Quelle:")},
        {QStringLiteral("edXL.toolTip"), QStringLiteral("Induktiver Blindwiderstand (Ω)")},
        {QStringLiteral("edP.toolTip"), QStringLiteral("Phasenwinkel (\u00B0)")},
        // What a screen reader reads: the unit as a word.
        {QStringLiteral("edXL.accessibleDescription"),
         QStringLiteral("Induktiver Blindwiderstand (Ohm)")},
        {QStringLiteral("edP.accessibleDescription"), QStringLiteral("Phasenwinkel (Grad)")},
        {QStringLiteral("edC.accessibleDescription"), QStringLiteral("Kapazität (Mikrofarad)")},
        {QStringLiteral("mTestRepeat.text"), QStringLiteral("Aufgabe &vorlesen")},
        {QStringLiteral("cobP.item0"), QStringLiteral("in Phase")},
        {QStringLiteral("cobP.item1"), QStringLiteral("eilt vor")},
        {QStringLiteral("cobP.item2"), QStringLiteral("eilt nach")},
        {QStringLiteral("laP2.text"), QStringLiteral("Strom/Spannung")},
        {QStringLiteral("Label12.text"), QStringLiteral("Aufgaben")},
        {QStringLiteral("Label10.text"), QStringLiteral("Richtig")},
        {QStringLiteral("Label11.text"), QStringLiteral("Erfolg")},
        {QStringLiteral("mCircuits.title"), QStringLiteral("&Schaltungen")},
        {QStringLiteral("mTestExit.text"), QStringLiteral("&Beenden")},
        {QStringLiteral("mCircuitsRLC1.text"), QStringLiteral("R&eihen-RLC")},
        {QStringLiteral("mOptionsView.text"), QStringLiteral("&Ergebnisse zeigen")},
        {QStringLiteral("mHelpAbout.text"), QStringLiteral("Ü&ber")},
        {QStringLiteral("btClose.text"), QStringLiteral("Schließen")},
    };
    for (const auto& [key, text] : german) {
        QCOMPARE(texts.at(key), text);
    }
}

void TranslatedWindowTest::textsSetByTheCode() {
    TfKelvane window(2);
    TfHelp help;
    window.SetHelpWindow(help);
    const std::vector<SeenBox> about = AnswerBoxes([&] { Item(window, "mHelpAbout")->trigger(); });
    QCOMPARE(about.size(), std::size_t{1});
    for (const char* name : kKindItemNames) {
        Item(window, name)->trigger();
    }
    const std::vector<SeenBox> refusal = AnswerBoxes([&] { Press(window); });
    QCOMPARE(refusal.size(), std::size_t{1});
    Item(window, "mHelpElectronics")->trigger();
    // The month of the release in the language of the interface, English where the locale has
    // no catalogue of ours (not French "décembre" in an English sentence).
    const QString released =
        QStringLiteral("%1 %2").arg(QLocale(GermanLocale() ? QLocale::German : QLocale::English)
                                        .standaloneMonthName(PHASORAMA_RELEASE_MONTH),
                                    QString::number(PHASORAMA_RELEASE_YEAR));
    QCOMPARE(about[0].text.section(QLatin1Char('\n'), 1),
             QStringLiteral("Version %1 %2 %3")
                 .arg(QStringLiteral(PHASORAMA_PROJECT_VERSION),
                      GermanLocale() ? QStringLiteral("vom") : QStringLiteral("of"), released));
    if (!GermanLocale()) {
        QCOMPARE(Caption(window), QStringLiteral("Check"));
        QCOMPARE(about[0].title, QStringLiteral("About \"Kelvane\""));
        QCOMPARE(refusal[0].title, QStringLiteral("Invalid settings"));
        QCOMPARE(refusal[0].text, QStringLiteral("No circuit type selected!"));
        QCOMPARE(help.windowTitle(), QStringLiteral("Phasorama - Electronics Help."));
        return;
    }
    QCOMPARE(Caption(window), QStringLiteral("Prüfen"));
    QCOMPARE(about[0].title, QStringLiteral("Über „Kelvane“"));
    QCOMPARE(refusal[0].title, QStringLiteral("Ungültige Einstellungen"));
    QCOMPARE(refusal[0].text, QStringLiteral("Kein Schaltungstyp ausgewählt!"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Title"))->text(),
             QStringLiteral("Phasorama: %1.").arg(HeadingKindName(window.exercise().kind)));
    QCOMPARE(help.windowTitle(), QStringLiteral("Phasorama - Elektronik-Hilfe."));
}

void TranslatedWindowTest::statisticsNameTheirRowsInTheLanguage() {
    TfKelvane window(3);
    const Exercise checked = window.exercise();
    Press(window); // Check, every box left empty
    Item(window, "mTestStatistics")->trigger();
    const auto* const kinds = window.statisticsWindow()->findChild<QTableWidget*>("Kinds");
    const auto* const quantities =
        window.statisticsWindow()->findChild<QTableWidget*>("Quantities");
    // Each kind as its menu item shows it, without the key letter.
    QCOMPARE(kinds->rowCount(), static_cast<int>(kKindCount) + 1);
    for (const CircuitKind kind : kAllKinds) {
        QCOMPARE(kinds->item(static_cast<int>(IndexOf(kind)), 0)->text(),
                 KindItem(window, kind)->iconText());
    }
    QCOMPARE(kinds->item(static_cast<int>(IndexOf(CircuitKind::SeriesRLC)), 0)->text(),
             GermanLocale() ? QStringLiteral("Reihen-RLC") : QStringLiteral("Series RLC"));
    // The names of the language stand whole in their cells, wherever the screen placed the
    // window.
    QCOMPARE(TablesTextNotWhole(*window.statisticsWindow(), false), QString());
    // Every row filled, at the size the window opens with and at its minimum size.
    QCOMPARE(StatisticsTextNotWhole(), QString());
    // Each quantity asked by its caption and its box's hint, the notes of the check left out.
    QSet<QString> rows;
    for (int row = 0; row < quantities->rowCount(); ++row) {
        rows.insert(quantities->item(row, 0)->text());
    }
    for (const Quantity q : AskedQuantities(checked)) {
        const QString hint = Box(window, q)->toolTip().section(QLatin1Char('\n'), 0, 0);
        const QString name = Label(window, q)->text() + QStringLiteral(" \u2014 ") + hint;
        QVERIFY2(rows.contains(name), qPrintable(name));
    }
}

void TranslatedWindowTest::invalidEntryIsReportedInTheLanguage() {
    TfKelvane window(7);
    EnterRightAnswers(window);
    Box(window, AskedQuantities(window.exercise()).back())->setText(QStringLiteral("12a"));
    const std::vector<SeenBox> boxes = AnswerBoxes([&] { Press(window); });
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].title, GermanLocale() ? QStringLiteral("Fehler") : QStringLiteral("Error"));
    // The entry keeps its isolation from the sentence's direction in either language.
    // The box is named first, by its caption and what it asks for, in the language too.
    const Quantity faulty = AskedQuantities(window.exercise()).back();
    const QString hint = Box(window, faulty)->toolTip();
    const QString box = QStringLiteral("%1 (%2)").arg(
        Label(window, faulty)->text(), hint.left(hint.lastIndexOf(QStringLiteral(" ("))));
    QCOMPARE(
        boxes[0].text,
        GermanLocale()
            ? QStringLiteral("Im Feld %1: „\u206812a\u2069“ ist keine gültige Zahl.").arg(box)
            : QStringLiteral("In the box %1: \"\u206812a\u2069\" is an invalid float").arg(box));
}

// The %1 in the expected texts stays open until the test runs, when it is replaced by the file's
// full path. The folder column tells whether a folder takes the file's place or the file is simply
// gone.
void TranslatedWindowTest::fileFailures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // Named here, as no data folder stands in the working directory while rows are made.
    const QString program =
        GermanLocale() ? QStringLiteral("help2_de.txt") : QStringLiteral("help2.txt");
    // Where the language's own help is missing the English one is read, so this is the file
    // named when both are missing.
    QTest::newRow("missing help") << QStringLiteral("help2.txt") << false
                                  << QStringLiteral("Unable to open file \"%1\"")
                                  << QStringLiteral("Die Datei „%1“ lässt sich nicht öffnen");
    QTest::newRow("help that is a folder")
        << program << true << QStringLiteral("Unable to open file \"%1\": not a regular file")
        << QStringLiteral("Die Datei „%1“ lässt sich nicht öffnen: keine gewöhnliche Datei");
    QTest::newRow("missing picture")
        << QStringLiteral("correct.png") << false << QStringLiteral("Unable to load picture \"%1\"")
        << QStringLiteral("Das Bild „%1“ lässt sich nicht laden");
}

void TranslatedWindowTest::fileFailures() {
    QFETCH(QString, file);
    QFETCH(bool, folder);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // Built while the data folder is still complete, so that the failure comes from the action
    // below and not from opening the window.
    TfKelvane window(8);
    TfHelp help;
    window.SetHelpWindow(help);
    data_->remove(file);
    // Under German, removing help2.txt alone would leave help2_de.txt to be shown without a
    // message. Both have to go before the failure appears.
    if (!folder && file.startsWith(QStringLiteral("help"))) {
        data_->remove(HelpFileName(HelpTopic::Program, QLocale()));
    }
    if (folder) {
        // Works only once the file of that name has been removed above. The relative name leads
        // into the data folder, as that is the working directory.
        QVERIFY(QDir().mkdir(file));
    }
    const std::vector<SeenBox> boxes = AnswerBoxes([&] {
        // The picture is needed only for a correct result, so the answers are filled in before the
        // press. The help rows need just the menu item.
        if (file.endsWith(QStringLiteral(".png"))) {
            EnterRightAnswers(window);
            Press(window);
        } else {
            Item(window, "mHelpProgram")->trigger();
        }
    });
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].title, GermanLocale() ? QStringLiteral("Fehler") : QStringLiteral("Error"));
    // The path is put in after the language is chosen, so one row serves both sentences.
    QCOMPARE(boxes[0].text, (GermanLocale() ? german : english).arg(data_->path(file)));
}

// The folders need not exist: the message is made from the list alone, one folder to a line in the
// order given.
void TranslatedWindowTest::missingDataIsReportedInTheLanguage() {
    const QStringList folders = {QStringLiteral("/nowhere/a"), QStringLiteral("/nowhere/b")};
    QCOMPARE(MissingDataMessage(folders),
             GermanLocale() ? QStringLiteral("Die Schaltbilder wurden nicht gefunden. Phasorama "
                                             "hat in diesen Ordnern nach einem Ordner "
                                             "„circuits“ gesucht:\n/nowhere/a\n/nowhere/b")
                            : QStringLiteral("The circuit diagrams were not found. Phasorama "
                                             "looked for a folder \"circuits\" in:\n/nowhere/a\n"
                                             "/nowhere/b"));
}

void TranslatedWindowTest::numbersUseTheLocaleSeparator() {
    TfKelvane window(13);
    // Lets the results show in the boxes, so that there are numbers to look at without typing any.
    Item(window, "mOptionsView")->trigger();
    const QChar own = QLocale().decimalPoint().front();
    // The other of the two separators. As it may not appear at all, a grouped thousand such as
    // "1.234" under German fails as well.
    const QChar foreign = own == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    bool sawDecimal = false;
    for (int round = 0; round < 3; ++round) {
        Press(window);
        for (const Quantity q : kAllQuantities) {
            const QString text = Box(window, q)->text();
            QVERIFY2(!text.contains(foreign), qPrintable(text));
            // Whole numbers carry no separator, so one decimal found anywhere in the three rounds
            // is enough. Without it the test could pass on empty boxes.
            sawDecimal = sawDecimal || text.contains(own);
        }
    }
    QVERIFY(sawDecimal);
    // The locale without a catalogue of ours writes the comma too (each one CTest may choose
    // does), though its interface stays English; Swiss German writes the point, though its
    // interface is German.
    const QString name = QLocale().name();
    // Written for the locales listed in the help file name rows: any language other than English
    // and C is taken to write a comma, with de_CH as the exception.
    const bool point = QLocale().language() == QLocale::English ||
                       QLocale().language() == QLocale::C || name == QStringLiteral("de_CH");
    QCOMPARE(own, point ? QLatin1Char('.') : QLatin1Char(','));
}

// The numbers inside texts (the notes, the formulas and mistakes of the tool tips, the help)
// are written as the boxes write theirs, by the locale's number format, whichever language the
// text comes in.
void TranslatedWindowTest::numbersInTextsFollowTheNumberFormat() {
    // The separator comes from the locale and not from the interface's language: de_CH has German
    // texts with a point, fr_FR English ones with a comma.
    const QChar own = QLocale().decimalPoint().front();
    // Asks for a digit on both sides, so the full stop of a sentence or the comma of a list does
    // not count. With a comma as the own separator, "6.28" matches and "6. 28" does not.
    const QRegularExpression foreign(
        QStringLiteral("[0-9][%1][0-9]")
            .arg(own == QLatin1Char(',') ? QStringLiteral(".") : QStringLiteral(",")));
    // The backslash is needed for the point, which would otherwise match any character between two
    // digits, as in "123".
    const QRegularExpression ownDecimal(QStringLiteral("[0-9]\\%1[0-9]").arg(own));
    QStringList texts;
    for (const Formula& formula : FormulaTable()) {
        texts << texts::FormulaNote(formula);
    }
    for (const Mistake& mistake : MistakeTable()) {
        texts << texts::MistakeSentence(mistake);
    }
    const TfKelvane window(13);
    texts << window.findChild<QLabel*>(QStringLiteral("Label1"))->text()
          << window.findChild<QLabel*>(QStringLiteral("Label2"))->text();
    TfHelp help;
    // The line holds one number with a point and one with a comma, so whatever the locale, one of
    // them has to be changed. Both files get it, since the locale decides which is loaded.
    for (const char* file : {"help1.txt", "help1_de.txt"}) {
        data_->writeText(QString::fromLatin1(file), "2\u03c0 = 6.28, 1/\u221a2 = 0,707\n");
    }
    help.LoadText(HelpFileName(HelpTopic::Electronics, QLocale()));
    // Must stay the last text added, as the comparison at the end reads texts.last().
    texts << HelpText(help)->toPlainText();
    int decimals = 0;
    for (const QString& text : texts) {
        QVERIFY2(!text.contains(foreign), qPrintable(text));
        decimals += static_cast<int>(text.count(ownDecimal));
    }
    // Makes sure that the texts really contained decimals, since the check for foreign separators
    // also passes on texts without numbers.
    QVERIFY(decimals > 10);
    const QString point(own);
    QCOMPARE(texts.last(), QStringLiteral("2\u03c0 = 6") + point +
                               QStringLiteral("28, 1/\u221a2 = 0") + point +
                               QStringLiteral("707\n"));
}

void TranslatedWindowTest::helpFollowsTheLocale() {
    TfKelvane window(3);
    TfHelp help;
    window.SetHelpWindow(help);
    // The test folder's help files each hold one short line of their own, so the text shown tells
    // which file was opened.
    Item(window, "mHelpElectronics")->trigger();
    QCOMPARE(HelpText(help)->toPlainText(), GermanLocale() ? QStringLiteral("Elektronik-Hilfe\n")
                                                           : QStringLiteral("Electronics help\n"));
    Item(window, "mHelpProgram")->trigger();
    QCOMPARE(HelpText(help)->toPlainText(),
             GermanLocale() ? QStringLiteral("Programmhilfe\n") : QStringLiteral("Program help\n"));
}

void TranslatedWindowTest::helpFileNames_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("electronics");
    QTest::addColumn<QString>("program");
    const auto row = [](const char* name, const QLocale& locale, const char* suffix) {
        QTest::newRow(name) << locale << QStringLiteral("help1%1.txt").arg(QLatin1String(suffix))
                            << QStringLiteral("help2%1.txt").arg(QLatin1String(suffix));
    };
    row("de_DE", QLocale(QLocale::German, QLocale::Germany), "_de");
    row("de_AT", QLocale(QLocale::German, QLocale::Austria), "_de");
    row("de_CH", QLocale(QLocale::German, QLocale::Switzerland), "_de");
    row("en_US", QLocale(QLocale::English, QLocale::UnitedStates), "");
    row("en_GB", QLocale(QLocale::English, QLocale::UnitedKingdom), "");
    row("untranslated", QLocale(QStringLiteral(PHASORAMA_UNTRANSLATED_LOCALE)), "");
    row("C", QLocale::c(), "");
}

void TranslatedWindowTest::helpFileNames() {
    QFETCH(QLocale, locale);
    QFETCH(QString, electronics);
    QFETCH(QString, program);
    // The locale is passed in, so all rows are checked under whichever locale the process runs.
    // The answer also depends on the files present, which is why this needs the full data folder.
    QCOMPARE(HelpFileName(HelpTopic::Electronics, locale), electronics);
    QCOMPARE(HelpFileName(HelpTopic::Program, locale), program);
}

// A language's help is its two files: where one is missing the English one is shown, with no
// message, and a language the program has never heard of is shown once its files are there.
void TranslatedWindowTest::helpOfALanguageComesFromItsFiles() {
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    const QLocale other(QStringLiteral(PHASORAMA_UNTRANSLATED_LOCALE));
    const QString otherHelp = QStringLiteral("help2_%1.txt").arg(other.name().left(2));
    data_->remove(QStringLiteral("help1_de.txt"));
    data_->writeText(otherHelp, "Aide du programme\n");
    QCOMPARE(HelpFileName(HelpTopic::Electronics, swiss), QStringLiteral("help1.txt"));
    QCOMPARE(HelpFileName(HelpTopic::Program, swiss), QStringLiteral("help2_de.txt"));
    QCOMPARE(HelpFileName(HelpTopic::Electronics, other), QStringLiteral("help1.txt"));
    QCOMPARE(HelpFileName(HelpTopic::Program, other), otherHelp);

    TfKelvane window(3);
    TfHelp help;
    window.SetHelpWindow(help);
    QVERIFY(AnswerBoxes([&] { Item(window, "mHelpElectronics")->trigger(); }).empty());
    QCOMPARE(HelpText(help)->toPlainText(), QStringLiteral("Electronics help\n"));
}

void TranslatedWindowTest::textsFitTheirPlaces() {
    TfKelvane window(4);
    TfHelp help;
    window.show();
    help.show();
    // The layout and the fonts are settled only once a window is on screen; measured earlier, the
    // widths could be those of a window not yet laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // With another font the widths would say nothing about the layout, so the test is skipped and
    // not failed.
    if (!ArialMetrics(*Box(window, Quantity::VS))) {
        QSKIP("The layout is drawn for Arial's metrics, and no face with them is installed.");
    }
    // The English layout places the Success box 64 px after its label, whose bold text takes
    // 69 px, so the box covers the last letter's edge; the German "Erfolg" fits.
    const QSet<QString> known =
        installed_ ? QSet<QString>{} : QSet<QString>{QStringLiteral("Label11")};
    QStringList tooWide;
    // The central widget holds the controls with fixed places; the menu bar lies outside it.
    CheckFit(*window.centralWidget(), known, tooWide);
    CheckFit(help, known, tooWide);
    // The phasor and statistics windows at the smallest size they may be given.
    Item(window, "mOptionsPhasors")->trigger();
    Item(window, "mTestStatistics")->trigger();
    for (QWidget* const extra : {static_cast<QWidget*>(window.phasorWindow()),
                                 static_cast<QWidget*>(window.statisticsWindow())}) {
        // The smallest size is the hardest case. The events are processed before measuring, so
        // that the layout has moved the controls to it.
        extra->resize(extra->minimumSize());
        QVERIFY(QTest::qWaitForWindowExposed(extra));
        QApplication::processEvents();
        CheckFit(*extra, known, tooWide);
    }
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral("; "))));
}

// Where a label's text ends: after its advance from the left of its contents, or at the right
// of its contents for a right-aligned one.
int TextEnd(const QLabel& label) {
    const QRect contents = label.contentsRect().translated(label.pos());
    if (label.alignment() & Qt::AlignRight) {
        return contents.right() + 1;
    }
    return contents.left() + QFontMetrics(label.font()).horizontalAdvance(label.text());
}

// Every label of the main window ends at least 4 px before the box it names and before the
// window's edge, so that neither reads as part of the other.
void TranslatedWindowTest::labelsStandClearOfBoxesAndEdges() {
    TfKelvane window(4);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!ArialMetrics(*Box(window, Quantity::VS))) {
        QSKIP("The layout is drawn for Arial's metrics, and no face with them is installed.");
    }
    constexpr int kGap = 4;
    QStringList close;
    const QWidget& area = *window.centralWidget();
    for (const QLabel* label : area.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull() || !label->isVisible()) {
            continue;
        }
        const int end = TextEnd(*label);
        if (end > area.width() - kGap) {
            close << QStringLiteral("%1 \"%2\" ends %3 px from the edge")
                         .arg(label->objectName(), label->text())
                         .arg(area.width() - end);
        }
        const QWidget* const box = label->buddy();
        if (box == nullptr || box->x() <= label->x()) {
            continue;
        }
        const bool sameRow =
            label->y() <= box->geometry().bottom() && box->y() <= label->geometry().bottom();
        if (sameRow && end > box->x() - kGap) {
            close << QStringLiteral("%1 \"%2\" ends %3 px before %4")
                         .arg(label->objectName(), label->text())
                         .arg(box->x() - end)
                         .arg(box->objectName());
        }
    }
    QVERIFY2(close.isEmpty(), qPrintable(close.join(QStringLiteral("; "))));
}

void TranslatedWindowTest::mnemonicsAreUniqueInEachMenu() {
    const TfKelvane window(5);
    const auto* bar = window.findChild<QMenuBar*>(QStringLiteral("mMenu"));
    QVERIFY(bar != nullptr);
    QStringList faults;
    // The bar's own captions form one group, as they share the Alt key, and each menu below forms
    // another.
    CheckMnemonics(QStringLiteral("menu bar"), bar->actions(), faults);
    for (const QAction* entry : bar->actions()) {
        // Relies on every entry of the bar opening a menu; a plain action there would have a null
        // menu().
        CheckMnemonics(entry->text(), entry->menu()->actions(), faults);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TranslatedWindowTest::keysAreTheSameInEveryLanguage() {
    const TfKelvane window(6);
    for (const MenuKey& row : kMenuKeys) {
        // row.item is a string view, which need not end in a null character, so it is copied into
        // a string. The temporary lives until the call has returned.
        const QAction* item = Item(window, std::string(row.item).c_str());
        const QString key = QStringOf(row.key);
        // Compared as a key sequence first, then as text: the first shows that the key itself is
        // the same in each language, the second that it is displayed as expected.
        QCOMPARE(item->shortcut(), QKeySequence::fromString(key, QKeySequence::PortableText));
        // As the menus show it, and so the help names it: Qt's German says "Strg" for Ctrl.
        QString shown = key;
        if (GermanLocale()) {
            shown.replace(QStringLiteral("Ctrl+"), QStringLiteral("Strg+"));
        }
        QCOMPARE(item->shortcut().toString(QKeySequence::NativeText), shown);
    }
}

void TranslatedWindowTest::menusOpenByTheLettersTheHelpNames() {
    const TfKelvane window(9);
    const auto* bar = window.findChild<QMenuBar*>(QStringLiteral("mMenu"));
    QVERIFY(bar != nullptr);
    QString keys;
    for (const QAction* entry : bar->actions()) {
        // Joined in the order of the menu bar, so the comparison also fails when two menus change
        // places. An entry without a single mnemonic adds a null character and fails too.
        keys += QStringLiteral("Alt+") + Mnemonic(entry->text()).toUpper() + QLatin1Char(' ');
    }
    QString expected;
    // Built in the same form as the keys above, down to the blank after each.
    for (const std::string_view key : kMenuOpeningKeys) {
        expected += QStringOf(key) + QLatin1Char(' ');
    }
    if (GermanLocale()) {
        // Schaltungen is underlined at its S.
        expected.replace(QStringLiteral("Alt+C"), QStringLiteral("Alt+S"));
    }
    QCOMPARE(keys, expected);
}

// Creates the application object before the test object, so initTestCase() can install the
// translators on it. The moc file is included after the class, because a Q_OBJECT class defined in
// a source file needs its generated code in the same file.
QTEST_MAIN(TranslatedWindowTest)
#include "translated_window_test.moc"
