// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: a working folder with the files the program reads, an answerer
// for modal boxes, and short ways to reach the controls by their names.
#pragma once

#include "class/class_files.h"
#include "phasorama/engine.h"
#include "support/locale_format.h"
#include "window_texts.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrintDialog;
class QPushButton;
class TfHelp;
class TfKelvane;

namespace phasorama::testing {

// Sizes that tell the two evaluation pictures apart once loaded.
inline constexpr int kCorrectSize = 20;
inline constexpr int kFalseSize = 21;

// A temporary working directory holding every diagram, both evaluation pictures and the help
// files in English and German; the program's relative paths resolve inside it until it is
// destroyed.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    QString path(const QString& name) const;
    void remove(const QString& name) const;
    void writeDiagrams() const;
    void writePicture(const QString& name, int size, QColor colour) const;
    void writeText(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// What most window tests share: every test function runs in a working folder of its own, under
// the en_US locale, whatever the function before it changed.
class WindowFixture : public QObject {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<DataFolder> data_;
};

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
};

// Runs the action and answers every modal box it opens with OK, recording what each showed.
std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action);

// Runs the action answering the question that guards answered work with `answer` (Save,
// Discard or Cancel) and any other message box with OK; gives the texts of the guarding boxes.
QStringList AnsweringUnsaved(QMessageBox::StandardButton answer,
                             const std::function<void()>& action);

// Takes Test > Print worksheet as the student does: picks the dialog's PDF file output, answers
// the dialog once and presses its Print button, so that the dialog's own checks run. Where the
// dialog asks whether to replace a file the answer is yes; every other message box is closed and
// its text returned. A dialog still open after a refusal is cancelled. The question how many
// exercises is answered with `count`; `item` is the Test menu's item taken.
QStringList PrintWorksheetAnswering(TfKelvane& window,
                                    const std::function<void(QPrintDialog&)>& answer,
                                    int count = kWorksheetExercises,
                                    const char* item = "mTestPrintWorksheet");

QLineEdit* Box(const TfKelvane& window, Quantity q);
QLabel* Label(const TfKelvane& window, Quantity q);
QPushButton* StartButton(const TfKelvane& window);
QComboBox* PhaseList(const TfKelvane& window);
QAction* Item(const TfKelvane& window, const char* name);
// The kind's item in the Circuits menu, named after its diagram; null where the layout has none.
QAction* KindItem(const TfKelvane& window, CircuitKind kind);
QLineEdit* ScoreBox(const TfKelvane& window, const char* name);
QString Caption(const TfKelvane& window);
QPlainTextEdit* HelpText(const TfHelp& help);

// The right entry for q in the locale now in force.
QString RightAnswer(const TfKelvane& window, Quantity q);
// Fills every asked box with its right value and picks the right phase.
void EnterRightAnswers(TfKelvane& window);
std::vector<Quantity> AskedQuantities(const Exercise& exercise);

// A main window whose first exercise, among those of the seeds 1 to 199, asks both the total
// current and the resistor's and is not parallel, so that IR = I lets a slip in I be carried
// forward to IR.
std::unique_ptr<TfKelvane> WindowWithCurrentCarriedToIR();

// Whether a box shows the palette's own colour for the role rather than one set on it.
bool HasOwnColour(const QLineEdit& box, QPalette::ColorRole role);
QColor ColourOf(const QLineEdit& box, QPalette::ColorRole role);
// Whether a box's text has the palette's own text colour: left to the palette, or set to it
// on a fixed background that it stands on. A corrected box's red is not plain.
bool HasPlainText(const QLineEdit& box);

// Whether every character the help texts use advances the same width in the font, as the user
// sees it line up. fontconfig leaves some monospaced fonts without a spacing value, so
// QFontInfo::fixedPitch() may say no for a font whose columns line up all the same.
bool AdvancesEvenly(const QFont& font);

// A dark theme as desktops ship it: light text on dark bases.
QPalette DarkPalette();

// Presses the main button as a user would, with a click.
void Press(TfKelvane& window);

// Where a text for a screen reader holds what no speech synthesizer reads right, the text:
// a symbol (·, √, ², θ, Ω) or a caption of two letters that is read as a word; else empty.
QString UnreadableAloud(const QString& text);

// The first text of a table in the window that is cut or lies beside its table's view (or, with
// everyRowInView, below it), shown at the window's size, with its table's name and place; empty
// when every cell and heading is whole.
QString TablesTextNotWhole(QWidget& window, bool everyRowInView = true);

// The statistics window filled with every quantity and the phase relation, held to
// TablesTextNotWhole at the size it opens with (every row in view) and at its minimum size (the
// tables may scroll); the first failure with the size it was found at, or empty.
QString StatisticsTextNotWhole();

} // namespace phasorama::testing
