/*
 * Runs the practice session in the main window: it draws a circuit exercise, shows the given
 * values, checks what the student types and keeps the score. The caption of btStart is the state
 * of the session: btStartClick reads it back to choose between generating, checking and showing
 * the solution, and each of these steps writes the next caption when it completes. exercise_ holds
 * the exercise on screen, and the widget arrays indexed by Quantity connect it to the boxes, so
 * FormCreate fills them before the first exercise is made. Errors thrown under the button or a
 * menu item travel up to RunReported.
 */
#include "tfkelvane.h"

#include "ui_tfkelvane.h"

#include "error_report.h"
#include "looks.h"
#include "tfhelp.h"

#include <QLocale>
#include <QMessageBox>
#include <QSignalBlocker>

#include <chrono>

using phasorama::CircuitKind;
using phasorama::Quantity;

namespace {

// CustomizeWindowHint switches off the default title bar buttons, so just the hints listed here
// apply; there is no maximize button.
constexpr Qt::WindowFlags kMainWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Milliseconds since the system started, as the seed of a run.
std::uint32_t TickCount() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // The cast keeps the low 32 bits, so the value wraps after about 49.7 days. That does no harm
    // to a seed, which needs to vary, not to grow.
    return static_cast<std::uint32_t>(elapsed.count());
}

// Read at every use, so that numbers follow the locale the program runs under.
phasorama::NumberFormat LocaleNumberFormat() {
    const QLocale locale;
    // Both separators are UTF-8 strings rather than single characters: a German locale gives ","
    // and ".", but a group separator such as the no-break space takes more than one byte.
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

QString Text(std::string_view text) {
    // The length is passed on because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor BandColour(phasorama::SuccessBand band) {
    // There is no default label, so a compiler can warn when a new band has no colour here. The
    // return after the switch serves values outside the three named bands.
    switch (band) {
    case phasorama::SuccessBand::Red:
        return phasorama::kRed;
    case phasorama::SuccessBand::Yellow:
        return phasorama::kYellow;
    case phasorama::SuccessBand::Lime:
        return phasorama::kLime;
    }
    return phasorama::kRed;
}

} // namespace

TfKelvane::TfKelvane(std::optional<std::uint32_t> seed, QWidget* parent)
    : QMainWindow(parent, kMainWindowFlags), ui(std::make_unique<Ui::TfKelvane>()), seed_(seed) {
    ui->setupUi(this);
    phasorama::ApplyPixelFonts(*this);
    // The layout is drawn for a client area of 1144 x 403 below the menu bar, whatever height
    // the menu bar takes under the running style.
    resize(1144, 403 + ui->mMenu->sizeHint().height());
    move(130, 91);
    ConnectHandlers();
    // This comes last because it makes the first exercise, which writes to the widgets that
    // setupUi created. The exercise is therefore ready before the window is shown.
    phasorama::RunReported(this, [this] { FormCreate(); });
}

// Defined here because the header just forward-declares Ui::TfKelvane and TfHelp, and unique_ptr
// needs the complete types to delete them.
TfKelvane::~TfKelvane() = default;

void TfKelvane::SetHelpWindow(TfHelp& help) {
    help_ = &help;
}

void TfKelvane::ConnectHandlers() {
    connect(ui->btStart, &QPushButton::clicked, this,
            [this] { phasorama::RunReported(this, [this] { btStartClick(); }); });
    ConnectMenuItem(ui->mTestNew, &TfKelvane::mTestNewClick);
    ConnectMenuItem(ui->mTestExit, &TfKelvane::mTestExitClick);
    ConnectMenuItem(ui->mCircuitsR, &TfKelvane::mCircuitsRClick);
    ConnectMenuItem(ui->mCircuitsL, &TfKelvane::mCircuitsLClick);
    ConnectMenuItem(ui->mCircuitsC, &TfKelvane::mCircuitsCClick);
    ConnectMenuItem(ui->mCircuitsRL, &TfKelvane::mCircuitsRLClick);
    ConnectMenuItem(ui->mCircuitsRC, &TfKelvane::mCircuitsRCClick);
    ConnectMenuItem(ui->mCircuitsRLC1, &TfKelvane::mCircuitsRLC1Click);
    ConnectMenuItem(ui->mCircuitsRLC2, &TfKelvane::mCircuitsRLC2Click);
    ConnectMenuItem(ui->mOptionsView, &TfKelvane::mOptionsViewClick);
    ConnectMenuItem(ui->mHelpElectronics, &TfKelvane::mHelpElectronicsClick);
    ConnectMenuItem(ui->mHelpProgram, &TfKelvane::mHelpProgramClick);
    ConnectMenuItem(ui->mHelpAbout, &TfKelvane::mHelpAboutClick);
}

void TfKelvane::ConnectMenuItem(QAction* item, void (TfKelvane::*handler)()) {
    // Example: a checked circuit item is clicked, Qt unchecks it and reports false, and the line
    // below checks it again. ToggleKind then unchecks it and stores false. Without the step back
    // the two flips would cancel out and a click would change nothing.
    connect(item, &QAction::triggered, this, [this, item, handler](bool checked) {
        // Qt flips a checkable item before it reports the choice. The handlers own the check
        // marks, so the flip is taken back and the handler decides.
        if (item->isCheckable()) {
            // Keeps the item from signalling the temporary state. The blocker ends with this
            // block, so the handler's own change is signalled as usual.
            const QSignalBlocker blocker(item);
            item->setChecked(!checked);
        }
        phasorama::RunReported(this, [this, handler] { (this->*handler)(); });
    });
}

void TfKelvane::FormCreate() {
    // The position in each list is the Quantity index, so edits and labels must keep the order of
    // that enumeration. A swapped pair would show and check values in the wrong boxes without any
    // error.
    answerEdits_ = {{ui->edVS, ui->edF,  ui->edT,  ui->edR,  ui->edL, ui->edC,  ui->edXL, ui->edXC,
                     ui->edZ,  ui->edG,  ui->edBL, ui->edBC, ui->edY, ui->edVR, ui->edVL, ui->edVC,
                     ui->edV,  ui->edIR, ui->edIL, ui->edIC, ui->edI, ui->edP}};
    answerLabels_ = {{ui->laVS, ui->laF,  ui->laT,  ui->laR,  ui->laL, ui->laC,  ui->laXL, ui->laXC,
                      ui->laZ,  ui->laG,  ui->laBL, ui->laBC, ui->laY, ui->laVR, ui->laVL, ui->laVC,
                      ui->laV,  ui->laIR, ui->laIL, ui->laIC, ui->laI, ui->laP}};
    // Same rule by CircuitKind: ToggleKind finds the menu item by its position here.
    kindItems_ = {{ui->mCircuitsR, ui->mCircuitsL, ui->mCircuitsC, ui->mCircuitsRL, ui->mCircuitsRC,
                   ui->mCircuitsRLC1, ui->mCircuitsRLC2}};
    kindEnabled_ = phasorama::kAllKindsEnabled;
    // The generator is seeded once per window. Test > New goes on with the same sequence of draws,
    // so a fixed seed repeats a whole run, not each test within it.
    random_ = phasorama::RandomSource(seed_.value_or(TickCount()));
    firstExercise_ = true;
    // Must stay the last step: it presses btStart, which uses the arrays, the enabled kinds and
    // the generator set above.
    ResetScore(score_);
}

void TfKelvane::ResetScore(phasorama::Score& score) {
    score = {};
    ui->edQuestions->clear();
    ui->edCorrect->clear();
    ui->edSuccess->clear();
    phasorama::SetBackground(*ui->edSuccess, std::nullopt);
    // The caption is set before the press below, so that a reset in the middle of an exercise
    // starts afresh instead of checking the answers left in the boxes.
    ui->btStart->setText(Text(phasorama::kCaptionStart));
    btStartClick();
}

void TfKelvane::btStartClick() {
    switch (phasorama::ActionFor(ui->btStart->text().toStdString(), kindEnabled_)) {
    // Nothing but the message happens here: exercise, score and caption stay as they are, so the
    // student can enable a circuit and press again.
    case phasorama::ButtonAction::Refuse: {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Invalid settings"),
                        QStringLiteral("No circuit type selected!"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    case phasorama::ButtonAction::Generate:
        GenerateExercise();
        return;
    case phasorama::ButtonAction::Check:
        CheckAnswers();
        return;
    case phasorama::ButtonAction::View:
        ShowSolution();
        return;
    }
}

void TfKelvane::GenerateExercise() {
    const phasorama::NumberFormat format = LocaleNumberFormat();
    phasorama::GeneratedExercise generated =
        phasorama::GenerateExercise(random_, kindEnabled_, format.decimalSeparator);

    ui->Title->setText(QString::fromStdString(generated.heading));
    // The order matters: ClearFields removes the marks of the previous exercise, EnableFieldsFor
    // opens the boxes this circuit has, and MarkGiven then locks the given ones. Clearing later
    // would undo the other two.
    ClearFields();
    EnableFieldsFor(static_cast<int>(generated.exercise.kind));
    for (const Quantity q : phasorama::kGivableQuantities) {
        if (generated.exercise.given[q]) {
            MarkGiven(*answerEdits_[q]);
        }
    }
    // Just the exercise member is moved out, so the diagram path in generated can still be read
    // below.
    exercise_ = std::move(generated.exercise);

    try {
        phasorama::LoadPicture(*ui->imCircuit, QString::fromStdString(generated.diagramPath));
    } catch (const phasorama::ProgramError&) {
        // The heading already names the new circuit; the old diagram would contradict it.
        ui->imCircuit->clear();
        // Leaves before any value is shown or the caption changes, so btStart keeps the caption it
        // had when pressed.
        throw;
    }

    if (ui->mOptionsView->isChecked()) {
        // The supply text is replaced in exercise_ first, because ShowValues writes the text it is
        // handed and does not derive it.
        exercise_.supplyText = phasorama::SupplyTextForView(exercise_, format.decimalSeparator);
        ShowValues(exercise_.supplyText, exercise_.solution, exercise_.given, answerEdits_);
        ui->cobP->setCurrentIndex(static_cast<int>(exercise_.phase));
        ui->btStart->setText(Text(phasorama::CaptionAfterGeneration(true)));
        ui->btStart->setFocus();
        return;
    }
    ShowValues(exercise_.supplyText, exercise_.solution, exercise_.given, answerEdits_);
    // The first exercise leaves the focus alone; later ones put it in the first box the student
    // has to fill.
    if (firstExercise_) {
        firstExercise_ = false;
    } else {
        answerEdits_[phasorama::FirstAskedQuantity(exercise_)]->setFocus();
    }
    ui->btStart->setText(Text(phasorama::CaptionAfterGeneration(false)));
}

void TfKelvane::CheckAnswers() {
    const phasorama::NumberFormat format = LocaleNumberFormat();
    phasorama::Entries entries;
    for (const Quantity q : phasorama::kAllQuantities) {
        // Every box is read, including disabled and empty ones; which of them matter is left to
        // the engine's check.
        entries[q] = answerEdits_[q]->text().toStdString();
    }
    // The index is cast directly, so the items of cobP must stand in the order of PhaseRelation.
    // The same holds wherever exercise_.phase sets the index.
    const auto chosen = static_cast<phasorama::PhaseRelation>(ui->cobP->currentIndex());
    // Raises for an entry that is not a number before anything is counted or corrected.
    const phasorama::CheckOutcome outcome =
        phasorama::CheckAnswers(exercise_, entries, chosen, format);

    phasorama::CountQuestion(score_, outcome.allRight);
    for (const Quantity q : phasorama::kAllQuantities) {
        // A correction is present just for the answers to be replaced; the other boxes keep the
        // student's own text and colour.
        if (outcome.corrections[q]) {
            answerEdits_[q]->setText(QString::fromStdString(*outcome.corrections[q]));
            phasorama::SetTextColour(*answerEdits_[q], phasorama::kRed);
        }
    }
    if (!outcome.phaseRight) {
        ui->cobP->setCurrentIndex(static_cast<int>(exercise_.phase));
        ui->shP->show();
    }

    // The question is counted now, so the check must finish even without its picture:
    // otherwise the caption would stay "Check" and the next press would count it again.
    std::optional<phasorama::ProgramError> pictureFailure;
    try {
        phasorama::LoadPicture(*ui->imEval, outcome.allRight ? QStringLiteral("correct.png")
                                                             : QStringLiteral("false.png"));
    } catch (const phasorama::ProgramError& error) {
        ui->imEval->clear();
        // Keeps a copy, since the caught error is gone after this block. It is thrown again at the
        // end, once score and caption are up to date.
        pictureFailure = error;
    }

    ui->edQuestions->setText(QString::number(score_.questionCount));
    ui->edCorrect->setText(QString::number(score_.correctCount));
    // Taken after CountQuestion, so the percentage includes the answer just checked.
    const double success = phasorama::SuccessPercentage(score_);
    ui->edSuccess->setText(
        QString::fromStdString(phasorama::SuccessText(success, format.decimalSeparator)));
    phasorama::SetBackground(*ui->edSuccess, BandColour(phasorama::SuccessBandFor(success)));
    ui->btStart->setText(Text(phasorama::kCaptionNext));
    ui->btStart->setFocus();

    if (pictureFailure) {
        throw *pictureFailure;
    }
}

// Fills in the solution without touching score_. Which boxes are written is decided in ShowValues
// by the check mark of mOptionsView.
void TfKelvane::ShowSolution() {
    exercise_.supplyText =
        phasorama::SupplyTextForView(exercise_, LocaleNumberFormat().decimalSeparator);
    ShowValues(exercise_.supplyText, exercise_.solution, exercise_.given, answerEdits_);
    ui->cobP->setCurrentIndex(static_cast<int>(exercise_.phase));
    ui->btStart->setText(Text(phasorama::kCaptionNext));
    ui->btStart->setFocus();
}

// Brings the boxes back to a neutral state. Background, read-only flag and tab stop undo
// MarkGiven; text colour, shP and imEval undo CheckAnswers. Component boxes end up disabled, so
// EnableFieldsFor has to follow before values are shown.
void TfKelvane::ClearFields() {
    for (const Quantity q : phasorama::kComponentQuantities) {
        answerLabels_[q]->setEnabled(false);
    }
    for (QLineEdit* const box : answerEdits_) {
        box->clear();
    }
    ui->cobP->setCurrentIndex(0);
    for (const Quantity q : phasorama::kComponentQuantities) {
        answerEdits_[q]->setEnabled(false);
    }
    for (const Quantity q : phasorama::kGivableQuantities) {
        phasorama::SetBackground(*answerEdits_[q], std::nullopt);
    }
    for (const Quantity q : phasorama::kGivableQuantities) {
        answerEdits_[q]->setReadOnly(false);
    }
    for (const Quantity q : phasorama::kGivableQuantities) {
        phasorama::SetTabStop(*answerEdits_[q], true);
    }
    for (QLineEdit* const box : answerEdits_) {
        phasorama::SetTextColour(*box, std::nullopt);
    }
    ui->shP->hide();
    ui->imEval->clear();
}

// Only switches boxes on; those of an earlier circuit stay enabled unless ClearFields ran first. A
// number that matches no circuit kind changes nothing.
void TfKelvane::EnableFieldsFor(int kind) {
    CircuitKind circuit{};
    if (!phasorama::KindFromNumber(kind, circuit)) {
        return;
    }
    for (const Quantity q : phasorama::kComponentQuantities) {
        if (phasorama::KindHasQuantity(circuit, q)) {
            answerLabels_[q]->setEnabled(true);
        }
    }
    for (const Quantity q : phasorama::kComponentQuantities) {
        if (phasorama::KindHasQuantity(circuit, q)) {
            answerEdits_[q]->setEnabled(true);
        }
    }
}

void TfKelvane::ShowValues(const std::string& supplyText,
                           const phasorama::PerQuantity<double>& values,
                           const phasorama::PerQuantity<bool>& given,
                           const phasorama::PerQuantity<QLineEdit*>& boxes) {
    const bool viewMode = ui->mOptionsView->isChecked();
    const std::string separator = LocaleNumberFormat().decimalSeparator;
    // The supply voltage is shown as prepared text, not as a formatted number, so it is handled
    // apart from the loop, which skips it.
    if (viewMode || given[Quantity::VS]) {
        boxes[Quantity::VS]->setText(QString::fromStdString(supplyText));
    }
    for (const Quantity q : phasorama::kAllQuantities) {
        if (q == Quantity::VS) {
            continue;
        }
        // A disabled box belongs to a quantity this circuit lacks and stays empty, even in view
        // mode. Outside view mode a quantity that is not given is left alone, so its value is not
        // revealed.
        if (boxes[q]->isEnabled() && (viewMode || given[q])) {
            boxes[q]->setText(
                QString::fromStdString(phasorama::FormatResult(values[q], separator)));
        }
    }
}

// The box stays enabled but leaves the tab order, so Tab moves between the boxes that need an
// answer. ClearFields reverses all three settings.
void TfKelvane::MarkGiven(QLineEdit& box) {
    box.setReadOnly(true);
    phasorama::SetBackground(box, phasorama::kCream);
    phasorama::SetTabStop(box, false);
}

void TfKelvane::mTestNewClick() {
    ResetScore(score_);
}

void TfKelvane::mTestExitClick() {
    close();
}

// The menu's check mark and kindEnabled_ change together. The exercise on screen stays; the choice
// counts from the next press of btStart. The last enabled kind can be switched off too, which is
// what the Refuse case answers.
void TfKelvane::ToggleKind(CircuitKind kind) {
    QAction& item = *kindItems_[kind];
    item.setChecked(!item.isChecked());
    kindEnabled_[kind] = item.isChecked();
}

void TfKelvane::mCircuitsRClick() {
    ToggleKind(CircuitKind::PureResistor);
}

void TfKelvane::mCircuitsLClick() {
    ToggleKind(CircuitKind::PureInductor);
}

void TfKelvane::mCircuitsCClick() {
    ToggleKind(CircuitKind::PureCapacitor);
}

void TfKelvane::mCircuitsRLClick() {
    ToggleKind(CircuitKind::ResistorInductor);
}

void TfKelvane::mCircuitsRCClick() {
    ToggleKind(CircuitKind::ResistorCapacitor);
}

void TfKelvane::mCircuitsRLC1Click() {
    ToggleKind(CircuitKind::SeriesRLC);
}

void TfKelvane::mCircuitsRLC2Click() {
    ToggleKind(CircuitKind::ParallelRLC);
}

void TfKelvane::mOptionsViewClick() {
    const bool viewModeOn = !ui->mOptionsView->isChecked();
    ui->mOptionsView->setChecked(viewModeOn);
    // ToggleView gets the new state of the option, not the old one, together with the current
    // caption; the caption it returns decides what the next press does.
    const phasorama::ViewToggle toggle =
        phasorama::ToggleView(ui->btStart->text().toStdString(), viewModeOn);
    if (toggle.clearScore) {
        ui->edCorrect->clear();
        ui->edSuccess->clear();
        phasorama::SetBackground(*ui->edSuccess, std::nullopt);
    }
    ui->btStart->setText(QString::fromStdString(toggle.caption));
}

TfHelp& TfKelvane::HelpWindow() {
    // A window set through SetHelpWindow is used as it is; otherwise one is made once and reused,
    // with ownHelp_ controlling its lifetime.
    if (help_ == nullptr) {
        ownHelp_ = std::make_unique<TfHelp>();
        help_ = ownHelp_.get();
    }
    return *help_;
}

void TfKelvane::ShowHelp(const QString& caption, const QString& fileName) {
    TfHelp& help = HelpWindow();
    help.setWindowTitle(caption);
    help.LoadText(fileName);
    help.show();
    // show() alone does not bring forward a help window that is already open behind this one.
    help.raise();
    help.activateWindow();
}

void TfKelvane::mHelpElectronicsClick() {
    ShowHelp(QStringLiteral("Phasorama - Electronics Help."), QStringLiteral("help1.txt"));
}

void TfKelvane::mHelpProgramClick() {
    ShowHelp(QStringLiteral("Phasorama - Program Help."), QStringLiteral("help2.txt"));
}

void TfKelvane::mHelpAboutClick() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("About \"Kelvane\""),
                    QStringLiteral("Phasorama: Electronics exercice generator.\n"
                                   "Version 1.0, December 2026"),
                    QMessageBox::Ok, this);
    // Plain text keeps the line break and stops Qt from guessing whether the text is markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
