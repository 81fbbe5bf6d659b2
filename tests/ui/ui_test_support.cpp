// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui_test_support.h"

#include "help/tfhelp.h"
#include "main/tfkelvane.h"
#include "statistics/tfstatistics.h"

#include "phasorama/checking.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace phasorama::testing {

// The old working directory is stored in the initialiser list, before anything can change it, and
// the switch to the new folder comes last. The write helpers go through path(), so they don't
// depend on the working directory. A failure ends the run at once through qFatal, since no test
// could work without the folder.
DataFolder::DataFolder() : previous_(QDir::currentPath()) {
    if (!dir_.isValid() || !QDir(dir_.path()).mkdir(QStringLiteral("circuits"))) {
        qFatal("cannot make a temporary working folder");
    }
    writeDiagrams();
    writePicture(QStringLiteral("correct.png"), kCorrectSize, Qt::green);
    writePicture(QStringLiteral("false.png"), kFalseSize, Qt::red);
    writeText(QStringLiteral("help1.txt"), "Electronics help\n");
    writeText(QStringLiteral("help2.txt"), "Program help\n");
    writeText(QStringLiteral("help1_de.txt"), "Elektronik-Hilfe\n");
    writeText(QStringLiteral("help2_de.txt"), "Programmhilfe\n");
    QDir::setCurrent(dir_.path());
}

void WindowFixture::init() {
    // Qt Test runs init() before each test function. Fixing the default locale makes numbers use a
    // decimal point whatever the machine's language, so it has to come before a test builds its
    // window.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    data_ = std::make_unique<DataFolder>();
}

void WindowFixture::cleanup() {
    // Destroyed here rather than by the next init(). Assigning over a live folder would build the
    // new one first, and the old one's destructor would then switch the working directory away
    // from it.
    data_.reset();
}

DataFolder::~DataFolder() {
    // The body runs before the members are destroyed, so the process has left the folder by the
    // time dir_ goes.
    QDir::setCurrent(previous_);
}

QString DataFolder::path(const QString& name) const {
    return dir_.filePath(name);
}

void DataFolder::remove(const QString& name) const {
    // The result is dropped, so removing a file that is not there passes silently.
    QFile::remove(path(name));
}

void DataFolder::writeDiagrams() const {
    for (const CircuitKind kind : kAllKinds) {
        const QString name = QString::fromStdString(DiagramFile(kind));
        // The edge length differs from kind to kind, so a test can tell by size which diagram was
        // loaded: a kind with the enum value 2 gets a picture of 42 by 42 pixels.
        writePicture(name, 40 + static_cast<int>(kind), Qt::white);
    }
}

void DataFolder::writePicture(const QString& name, int size, QColor colour) const {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path(name))) {
        qFatal("cannot write a test picture");
    }
}

void DataFolder::writeText(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    // A short write counts as a failure too, so a test never starts with half a file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        qFatal("cannot write a test file");
    }
}

// A modal box blocks the action in its own event loop, so the answer has to come from a timer that
// fires inside that loop. Returns the texts of the boxes that offered Discard, in the order they
// appeared; the list is empty if there were none.
QStringList AnsweringUnsaved(QMessageBox::StandardButton answer,
                             const std::function<void()>& action) {
    QStringList asked;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&asked, answer] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        // The Discard button is what tells the unsaved question from other message boxes, which
        // are closed without being listed. The answer must be a button the box really has.
        if (box->button(QMessageBox::Discard) != nullptr) {
            asked << box->text();
            box->button(answer)->click();
        } else {
            box->done(QMessageBox::Ok);
        }
    });
    answerer.start(5);
    action();
    answerer.stop();
    return asked;
}

// Works like AnsweringUnsaved, but records every modal window it meets and closes it, so a test
// can check title, icon and buttons afterwards. An empty result means that no tick found a modal
// window.
std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action) {
    std::vector<SeenBox> seen;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&seen] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (auto* const box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back({box->windowTitle(), box->text(), box->icon(), box->textFormat(),
                            box->standardButtons()});
            // done() ends the box without pressing a button, so it also works for boxes that have
            // no OK button. The details are copied first, while the box is still there.
            box->done(QMessageBox::Ok);
            return;
        }
        seen.push_back({modal->windowTitle(),
                        QStringLiteral("<not a message box>"),
                        QMessageBox::NoIcon,
                        Qt::AutoText,
                        {}});
        modal->close();
    });
    answerer.start(5);
    action();
    answerer.stop();
    // A modal window left behind would block input to the others and upset later steps far from
    // the cause, so the run stops here.
    if (QApplication::activeModalWidget() != nullptr) {
        qFatal("a modal box was left open");
    }
    return seen;
}

// Finds the box by object name, "ed" plus the quantity's name: one named XL gives edXL. The length
// is passed along because a string_view need not end in a null character. The result is nullptr if
// no such child exists.
QLineEdit* Box(const TfKelvane& window, Quantity q) {
    const QString name =
        QStringLiteral("ed") +
        QString::fromLatin1(QuantityName(q).data(), static_cast<qsizetype>(QuantityName(q).size()));
    return window.findChild<QLineEdit*>(name);
}

QLabel* Label(const TfKelvane& window, Quantity q) {
    const QString name =
        QStringLiteral("la") +
        QString::fromLatin1(QuantityName(q).data(), static_cast<qsizetype>(QuantityName(q).size()));
    return window.findChild<QLabel*>(name);
}

QPushButton* StartButton(const TfKelvane& window) {
    return window.findChild<QPushButton*>(QStringLiteral("btStart"));
}

QComboBox* PhaseList(const TfKelvane& window) {
    return window.findChild<QComboBox*>(QStringLiteral("cobP"));
}

// An unknown name gives nullptr, and callers trigger the result directly, so a renamed action must
// be renamed in the tests as well. KindItem stops with a message instead.
QAction* Item(const TfKelvane& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// One timer handles whatever the print action opens: the count is typed into the input dialog, the
// print dialog is set up by the caller's function, and message boxes are closed. Returns the texts
// of those boxes, except the ones answered with Yes.
QStringList PrintWorksheetAnswering(TfKelvane& window,
                                    const std::function<void(QPrintDialog&)>& answer, int count,
                                    const char* item) {
    QStringList boxes;
    bool answered = false;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (auto* const howMany = qobject_cast<QInputDialog*>(modal)) {
            howMany->setIntValue(count);
            howMany->accept();
        } else if (auto* const dialog = qobject_cast<QPrintDialog*>(modal)) {
            // If the print dialog is still open on a later tick, the first OK did not close it.
            // Rejecting it lets the action return instead of waiting for ever.
            if (answered) {
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                return;
            }
            answered = true;
            // Into a file, never on a printer the machine may have: the last choice is the PDF.
            if (auto* const printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
                printers->setCurrentIndex(printers->count() - 1);
            }
            // Called after the printer has been chosen, so the caller can still change that
            // choice.
            answer(*dialog);
            // Queued, so the click happens after this handler has returned. A box opened by the
            // click is then met by a later tick instead of opening inside this one.
            QMetaObject::invokeMethod(
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), "click",
                Qt::QueuedConnection);
        } else if (auto* const box = qobject_cast<QMessageBox*>(modal)) {
            // A box with a Yes button is a question on the way to printing, so it is agreed to and
            // left out of the result.
            if (box->button(QMessageBox::Yes) != nullptr) {
                box->done(QMessageBox::Yes);
                return;
            }
            boxes << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answerer.start(5);
    Item(window, item)->trigger();
    answerer.stop();
    return boxes;
}

QAction* KindItem(const TfKelvane& window, CircuitKind kind) {
    const std::string_view picture = KindPictureName(kind);
    const QString name =
        QStringLiteral("mCircuits") +
        QString::fromLatin1(picture.data(), static_cast<qsizetype>(picture.size()));
    auto* const item = window.findChild<QAction*>(name);
    if (item == nullptr) {
        // Every test that reaches for the item would otherwise crash on it, naming nothing.
        qFatal("ui/main/tfkelvane.ui has no item %s in the Circuits menu for the %s circuit",
               qPrintable(name), KindName(kind).data());
    }
    return item;
}

QLineEdit* ScoreBox(const TfKelvane& window, const char* name) {
    return window.findChild<QLineEdit*>(QString::fromLatin1(name));
}

QString Caption(const TfKelvane& window) {
    return StartButton(window)->text();
}

QPlainTextEdit* HelpText(const TfHelp& help) {
    return help.findChild<QPlainTextEdit*>(QStringLiteral("HelpText"));
}

QString RightAnswer(const TfKelvane& window, Quantity q) {
    // What the window writes in a correction: the solution of the stated values as shown.
    return QString::fromStdString(
        FormatResult(DisplayedSolution(window.exercise())[q], NumberFormatOf()));
}

// Tries the seeds from 1 upwards and keeps the first window whose exercise fits. If none fits, the
// window of seed 199 comes back, so a caller should check that IR is asked.
std::unique_ptr<TfKelvane> WindowWithCurrentCarriedToIR() {
    std::unique_ptr<TfKelvane> window;
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        window = std::make_unique<TfKelvane>(seed);
        const Exercise& e = window->exercise();
        if (KindInfoOf(e.kind).shape != Shape::Parallel && IsAsked(e, Quantity::I) &&
            IsAsked(e, Quantity::IR)) {
            break;
        }
    }
    return window;
}

// Keeps the order of kAllQuantities. A quantity must belong to the circuit as well as not be
// given, because the boxes of other quantities are no part of the exercise.
std::vector<Quantity> AskedQuantities(const Exercise& exercise) {
    std::vector<Quantity> asked;
    for (const Quantity q : kAllQuantities) {
        if (KindHasQuantity(exercise.kind, q) && !exercise.given[q]) {
            asked.push_back(q);
        }
    }
    return asked;
}

void EnterRightAnswers(TfKelvane& window) {
    for (const Quantity q : AskedQuantities(window.exercise())) {
        Box(window, q)->setText(RightAnswer(window, q));
    }
    // The enum value serves as the list index, so the entries of the phase list must stay in the
    // order of the enum. Nothing is checked yet; that takes a press of the start button.
    PhaseList(window)->setCurrentIndex(static_cast<int>(window.exercise().phase));
}

// True as long as the role has not been set on the box's palette for the Active group; setting a
// colour for it turns the answer to false.
bool HasOwnColour(const QLineEdit& box, QPalette::ColorRole role) {
    return !box.palette().isBrushSet(QPalette::Active, role);
}

QColor ColourOf(const QLineEdit& box, QPalette::ColorRole role) {
    return box.palette().color(QPalette::Active, role);
}

// Compared with the parent's text colour rather than a fixed one, so the answer holds under light
// and dark palettes alike.
bool HasPlainText(const QLineEdit& box) {
    return ColourOf(box, QPalette::Text) ==
           box.parentWidget()->palette().color(QPalette::Active, QPalette::Text);
}

bool AdvancesEvenly(const QFont& font) {
    const QFontMetricsF metrics(font);
    // Narrow and wide letters, digits and signs; letters outside Latin may come from a fallback
    // font on some desktops, which says nothing about the chosen one.
    const QString probe = QStringLiteral("iMWl.0 |m_,=");
    const qreal first = metrics.horizontalAdvance(probe.at(0));
    // With a width of zero for the first character, a font that measures nothing would pass as
    // even.
    if (first <= 0) {
        return false;
    }
    return std::all_of(probe.begin(), probe.end(), [&](QChar c) {
        // Widths are fractions of a pixel, so a tiny difference from rounding is allowed.
        return std::abs(metrics.horizontalAdvance(c) - first) < 0.01;
    });
}

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(255, 255, 255);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, QColor(255, 80, 80));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
    // setColor without a group sets the role for all groups, so the disabled greys must follow the
    // general colours or they would be overwritten with white.
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

// Sends real mouse events instead of calling click(). The same button checks and then moves on, so
// one question takes two presses.
void Press(TfKelvane& window) {
    QTest::mouseClick(StartButton(window), Qt::LeftButton);
}

// Returns the text itself if it holds a symbol or abbreviation from the pattern, and an empty
// string if not, so a failing comparison shows the culprit. The abbreviations match only as whole
// words: "XL = 5" is found, "XLs" is not.
QString UnreadableAloud(const QString& text) {
    static const QRegularExpression unreadable(QStringLiteral(
        "[\u00b7\u221a\u00b2\u03b8\u03a9\u2076\u207b]|\\b(VS|XL|XC|BL|BC|VR|VL|VC|IR|IL|IC)\\b"));
    return unreadable.match(text).hasMatch() ? text : QString();
}

// Returns a description of the first cell or heading that is cut, or an empty string if all fit.
// The window must be exposed first, as sizes are not settled before that. Each cell needs an item,
// because its text is read directly.
QString TablesTextNotWhole(QWidget& window, bool everyRowInView) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return QStringLiteral("the window was never shown");
    }
    // The item's own margins take a few pixels on each side.
    constexpr int kMargins = 8;
    for (const QTableWidget* const table : window.findChildren<QTableWidget*>()) {
        const QRect view = table->viewport()->rect();
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* const item = table->item(row, column);
                const QRect cell = table->visualItemRect(item);
                // A cell must always fit between the left and right edges. Its height counts only
                // if every row has to be in view; otherwise rows may be scrolled to.
                const bool inView = view.left() <= cell.left() && cell.right() <= view.right() &&
                                    (!everyRowInView || view.contains(cell));
                // A text 50 pixels wide needs a cell of at least 58; at 57 it is reported.
                if (!inView || table->fontMetrics().horizontalAdvance(item->text()) + kMargins >
                                   cell.width()) {
                    return QStringLiteral("%1: %2 in %3,%4 %5x%6 of %7x%8")
                        .arg(table->objectName(), item->text())
                        .arg(cell.x())
                        .arg(cell.y())
                        .arg(cell.width())
                        .arg(cell.height())
                        .arg(view.width())
                        .arg(view.height());
                }
            }
        }
        const QHeaderView& header = *table->horizontalHeader();
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString heading = table->horizontalHeaderItem(column)->text();
            if (header.fontMetrics().horizontalAdvance(heading) + kMargins >
                header.sectionSize(column)) {
                return table->objectName() + QStringLiteral(": ") + heading;
            }
        }
    }
    return {};
}

QString StatisticsTextNotWhole() {
    TfKelvane window(2029);
    // Series and parallel RLC between them ask for every quantity; empty boxes are answers too.
    const auto everyRow = [&] {
        return std::all_of(kAllQuantities.begin(), kAllQuantities.end(), [&](Quantity q) {
            return window.session().statistics().OfQuantity(q).asked > 0;
        });
    };
    // The limit keeps the loop from running for ever if some quantity is never asked. The test
    // after it tells the two ways out apart.
    for (int round = 0; round < 200 && !everyRow(); ++round) {
        Press(window); // Check
        Press(window); // Next
    }
    if (!everyRow()) {
        return QStringLiteral("200 exercises did not ask every quantity");
    }
    TfStatistics statistics;
    statistics.ShowStatistics(window.session().statistics());
    const auto* const quantities =
        statistics.findChild<QTableWidget*>(QStringLiteral("Quantities"));
    // One row for each quantity and one for the phase relation. With a row missing, the checks
    // below could pass without having seen every text.
    if (quantities->rowCount() != static_cast<int>(kQuantityCount) + 1) {
        return QStringLiteral("%1 rows of quantities").arg(quantities->rowCount());
    }
    if (const QString cut = TablesTextNotWhole(statistics); !cut.isEmpty()) {
        return QStringLiteral("at %1x%2: ").arg(statistics.width()).arg(statistics.height()) + cut;
    }
    statistics.resize(statistics.minimumSize());
    // The resize leads to layout work that may still be queued, so it is delivered before anything
    // is measured.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QString smallest =
        QStringLiteral("at its minimum %1x%2: ").arg(statistics.width()).arg(statistics.height());
    // At the minimum size the tables may scroll, so only the widths are held to the rule here.
    if (const QString cut = TablesTextNotWhole(statistics, false); !cut.isEmpty()) {
        return smallest + cut;
    }
    // Nothing squeezed below its own minimum, over another part or past the window's edge.
    const QList<QWidget*> parts = statistics.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* const part : parts) {
        if (!part->isVisible()) {
            continue;
        }
        // A minimum set on the part stands for its hint, as in a layout.
        const int least =
            part->minimumHeight() > 0 ? part->minimumHeight() : part->minimumSizeHint().height();
        if (!statistics.rect().contains(part->geometry()) || part->height() < least) {
            return smallest + part->objectName();
        }
        for (const QWidget* const other : parts) {
            // A part always intersects itself, so it is skipped. Parts that merely touch do not
            // intersect: one covering rows 0 to 29 is clear of one starting at 30.
            if (other != part && other->isVisible() &&
                part->geometry().intersects(other->geometry())) {
                return smallest + part->objectName() + QStringLiteral(" over ") +
                       other->objectName();
            }
        }
    }
    return {};
}

} // namespace phasorama::testing
