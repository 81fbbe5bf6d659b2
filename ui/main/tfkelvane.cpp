// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main/tfkelvane.h"

#include "ui_tfkelvane.h"

#include "class/class_files.h"
#include "class/class_texts.h"
#include "class/tfcode.h"
#include "extras/tfextras.h"
#include "help/help_files.h"
#include "help/tfhelp.h"
#include "phasors/tfphasors.h"
#include "progress/progress_store.h"
#include "progress/tfprogress.h"
#include "statistics/tfstatistics.h"
#include "support/accessibility.h"
#include "support/error_report.h"
#include "support/keyboard.h"
#include "support/locale_format.h"
#include "support/looks.h"
#include "support/placement.h"
#include "support/qstring_of.h"
#include "support/start_code.h"
#include "support/texts.h"
#include "working/tfworking.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>
#include <iterator>
#include <limits>
#include <variant>

using phasorama::CircuitKind;
using phasorama::QStringOf;
using phasorama::Quantity;

namespace {

// Drives the exercise cycle of the main window. A press of the main button asks session_ for the
// next action, and the window then draws an exercise, checks the entries or reveals the solution.
// The session holds the exercise, the score, the enabled kinds and the view mode; the Render
// functions copy that state into the controls, and several of them read texts that an earlier one
// wrote, so their order matters. FormCreate has to fill the box tables, announcement_ and session_
// before anything is rendered, and it ends with a first press. The statistics and phasor windows
// are built when first opened and get their contents only while visible.
constexpr Qt::WindowFlags kMainWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// How long the exercise read aloud stays on the screen: long enough to read the longest.
constexpr int kReadAloudShownMs = 20000;

// The notes tell the student the rounded constants the exercises use, written as every other
// number of the window is.
void WriteNotes(QLabel& piNote, QLabel& rmsNote, const phasorama::NumberFormat& format) {
    // Half of kTwoPi instead of a literal, so that the note cannot drift from the constant the
    // engine defines.
    piNote.setText(phasorama::texts::PiNote(
        QString::fromStdString(phasorama::FormatResult(phasorama::kTwoPi / 2.0, format))));
    rmsNote.setText(phasorama::texts::RmsFactorNote(
        QString::fromStdString(phasorama::FormatResult(phasorama::kRmsFactor, format))));
}

QColor BandColour(phasorama::SuccessBand band) {
    // There is no default, so a compiler that warns of unhandled enumerators can point at a newly
    // added band; the return below the switch catches a value outside the three.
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

// The layout's control that the quantity table names. A row without its control is a fault of
// the build, which the window test names; it must not start into null boxes.
template <typename Control> Control* ControlNamed(const QWidget& window, std::string_view name) {
    auto* const control = window.findChild<Control*>(QStringOf(name));
    if (control == nullptr) {
        qFatal("The layout ui/main/tfkelvane.ui has no control %s.", std::string(name).c_str());
    }
    return control;
}

// The two entries are trimmed because blanks typed around a number would show inside the sentence.
// With " 20 " typed, taken from a Z entered as "2 " and a right value of "30", the note reads "20
// follows rightly from your Z = 2; with the right Z it is 30."
QString CarriedNote(const phasorama::CarriedBox& box) {
    return phasorama::texts::CarriedNote(QString::fromStdString(box.entry).trimmed(),
                                         phasorama::texts::BoxCaption(box.carried.from),
                                         QString::fromStdString(box.carried.fromEntry).trimmed(),
                                         QString::fromStdString(box.carried.rightValue));
}

// The lines come in a fixed order: the mistake, the formula, then the exact value. A part the
// engine did not supply adds no line, so the list may be empty.
QStringList ExplanationLines(const phasorama::CorrectedBox& box) {
    QStringList lines;
    if (box.mistake != nullptr) {
        lines << phasorama::texts::MistakeSentence(*box.mistake);
    }
    if (box.formula != nullptr) {
        lines << phasorama::texts::FormulaNote(*box.formula);
    }
    if (box.exactValue) {
        lines << phasorama::texts::ExactValueNote(QString::fromStdString(*box.exactValue));
    }
    return lines;
}

// Qt sends a screen reader an event for every change of state or text, even one that leaves it as
// it was; these change it only where it differs.
void SetEnabled(QWidget& control, bool on) {
    // The attribute means disabled, so it equals the wanted state exactly when a change is due: a
    // disabled box has true, and on = true calls for enabling it. When the two differ, the control
    // is already as wanted.
    if (control.testAttribute(Qt::WA_Disabled) == on) {
        control.setEnabled(on);
    }
}

void SetText(QLineEdit& box, const QString& text) {
    // Skipping an equal text also spares the box's cursor position and undo history, which setText
    // resets.
    if (box.text() != text) {
        box.setText(text);
    }
}

void SetReadOnly(QLineEdit& box, bool on) {
    if (box.isReadOnly() != on) {
        box.setReadOnly(on);
    }
}

} // namespace

TfKelvane::TfKelvane(std::optional<std::uint32_t> seed, QWidget* parent)
    : TfKelvane(seed ? phasorama::SeedCode(*seed) : phasorama::StartCode(), false, parent) {}

TfKelvane::TfKelvane(const phasorama::ExerciseCode& code, QWidget* parent)
    : TfKelvane(code, true, parent) {}

TfKelvane::TfKelvane(const phasorama::ExerciseCode& code, bool codeGiven, QWidget* parent)
    : QMainWindow(parent, kMainWindowFlags), ui(std::make_unique<Ui::TfKelvane>()),
      givenCode_(codeGiven ? std::optional(code) : std::nullopt), session_(code) {
    phasorama::InstallAccessibleInterfaces();
    ui->setupUi(this);
    plainTitle_ = windowTitle();
    phasorama::ApplyPixelFonts(*this);
    phasorama::KeepTextsWhole(*this);
    phasorama::KeepLabelsClearOfTheirBoxes(*this);
    phasorama::KeepDisabledBoxesApart(*centralWidget());
    phasorama::KeepColouredLabelsReadable(*centralWidget());
    WriteNotes(*ui->Label1, *ui->Label2, phasorama::NumberFormatOf());
    // The layout is drawn for a client area of 1144 x 403 below the menu bar, whatever height
    // the menu bar takes under the running style.
    resize(1144, 403 + ui->mMenu->sizeHint().height());
    // Its usual place, unless the screen is too low to leave an extra window room below it.
    // The frame is not known before the first show; a title bar's height stands in for it.
    if (screen() != nullptr) {
        move(phasorama::FirstPlaceOfMain(QPoint(130, 91),
                                         size() + QSize(0, phasorama::kTitleBarAllowance),
                                         screen()->availableGeometry()));
    } else {
        move(130, 91);
    }
    menuInput_ = new phasorama::MenuInput(*ui->mMenu);
    ConnectHandlers();
    // The help and the repeat keys work from every window of the program, the help window and
    // the statistics and phasor windows too.
    for (QAction* const item : {ui->mTestRepeat, ui->mTestNextCorrected, ui->mHelpProgram}) {
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
    phasorama::RunReported(this, [this] { FormCreate(); });
    phasorama::InstallExerciseKeys(*ui->btStart, answerEdits_, *ui->cobP);
}

// Defined here, where the generated Ui class is complete, as the unique_ptr holding it needs for
// its deletion.
TfKelvane::~TfKelvane() = default;

void TfKelvane::SetHelpWindow(TfHelp& help) {
    // The window is borrowed, not owned, so it must outlive its use here. Once set, HelpWindow
    // returns it and builds none of its own.
    help_ = &help;
}

void TfKelvane::SetProgressStore(phasorama::ProgressStore& store) {
    progressStore_ = &store;
    ui->mTestProgress->setEnabled(true);
    ui->mTestForgetProgress->setEnabled(true);
}

void TfKelvane::ConnectHandlers() {
    connect(ui->btStart, &QPushButton::clicked, this,
            [this] { phasorama::RunReported(this, [this] { btStartClick(); }); });
    ConnectMenuItem(ui->mTestNew, [this] { mTestNewClick(); });
    ConnectMenuItem(ui->mTestNewWithCode, [this] { mTestNewWithCodeClick(); });
    ConnectMenuItem(ui->mTestRepeat, [this] { mTestRepeatClick(); });
    ConnectMenuItem(ui->mTestNextCorrected, [this] { mTestNextCorrectedClick(); });
    ConnectMenuItem(ui->mTestStatistics, [this] { mTestStatisticsClick(); });
    ConnectMenuItem(ui->mTestShowWorking, [this] { mTestShowWorkingClick(); });
    ConnectMenuItem(ui->mTestProgress, [this] { mTestProgressClick(); });
    ConnectMenuItem(ui->mTestForgetProgress, [this] { mTestForgetProgressClick(); });
    ConnectMenuItem(ui->mTestPrintWorksheet, [this] { mTestPrintWorksheetClick(); });
    ConnectMenuItem(ui->mTestPrintKey, [this] { mTestPrintKeyClick(); });
    ConnectMenuItem(ui->mTestMarkReports, [this] { mTestMarkReportsClick(); });
    ConnectMenuItem(ui->mTestSaveReport, [this] { mTestSaveReportClick(); });
    ConnectMenuItem(ui->mTestExit, [this] { mTestExitClick(); });
    for (const phasorama::KindInfo& row : phasorama::kKinds) {
        // The layout names each kind's item after its diagram.
        auto* const item =
            findChild<QAction*>(QStringLiteral("mCircuits") + QStringOf(row.pictureName));
        kindItems_[row.kind] = item;
        if (item != nullptr) {
            item->setText(phasorama::texts::KindMenuItem(row.kind));
            ConnectMenuItem(item, [this, kind = row.kind] { mCircuitsClick(kind); });
        }
    }
    ConnectMenuItem(ui->mOptionsView, [this] { mOptionsViewClick(); });
    ConnectMenuItem(ui->mOptionsPhasors, [this] { mOptionsPhasorsClick(); });
    ConnectMenuItem(ui->mOptionsResetSettings, [this] { mOptionsResetSettingsClick(); });
    ConnectMenuItem(ui->mOptionsWeakSpots, [this] { mOptionsWeakSpotsClick(); });
    // Kept from run to run only where the program was given a place for it.
    ui->mTestProgress->setEnabled(false);
    ui->mTestForgetProgress->setEnabled(false);
    ConnectMenuItem(ui->mHelpElectronics, [this] { mHelpElectronicsClick(); });
    ConnectMenuItem(ui->mHelpProgram, [this] { mHelpProgramClick(); });
    ConnectMenuItem(ui->mHelpAbout, [this] { mHelpAboutClick(); });
}

void TfKelvane::ConnectMenuItem(QAction* item, std::function<void()> handler) {
    connect(
        item, &QAction::triggered, this, [this, item, handler = std::move(handler)](bool checked) {
            // Qt flips a checkable item before it reports the choice. The session owns what the
            // check marks show, so the flip is taken back and the handler decides.
            if (item->isCheckable()) {
                const QSignalBlocker blocker(item);
                item->setChecked(!checked);
            }
            toggleNote_.clear();
            phasorama::RunReported(this, handler);
            // Qt's bridge tells a screen reader nothing of a menu item's new state once the
            // menu has closed.
            if (item->isCheckable()) {
                QString spoken = phasorama::texts::ToggledItem(item->iconText(), item->isChecked());
                if (!toggleNote_.isEmpty()) {
                    spoken += QLatin1Char(' ') + toggleNote_;
                }
                announcement_->Say(spoken);
            }
        });
}

void TfKelvane::FormCreate() {
    for (const phasorama::QuantityInfo& row : phasorama::kQuantities) {
        answerEdits_[row.quantity] = ControlNamed<QLineEdit>(*this, row.box);
        answerLabels_[row.quantity] = ControlNamed<QLabel>(*this, row.label);
    }
    // QLineEdit's own limit of 32767 characters would cut a long paste without a word.
    for (QLineEdit* const box : answerEdits_) {
        box->setMaxLength(std::numeric_limits<int>::max());
    }
    // The hints keep the unit symbols the eye knows; a screen reader gets the unit as a word.
    for (const Quantity q : phasorama::kAllQuantities) {
        const QString hint = phasorama::texts::QuantityHint(q);
        answerEdits_[q]->setToolTip(hint);
        answerEdits_[q]->setAccessibleDescription(
            phasorama::SpokenHint(hint, phasorama::texts::UnitWord(q)));
        // Spelled for speech: a synthesizer reads "IR" as a word. A screen reader names a box
        // by the label that names it, so the label is spelled too.
        answerEdits_[q]->setAccessibleName(phasorama::texts::SpokenCaption(q));
        answerLabels_[q]->setAccessibleName(phasorama::texts::SpokenCaption(q));
    }
    phaseDescription_ = ui->cobP->accessibleDescription();
    announcement_ = new phasorama::Announcement(ui->centralwidget);
    phasorama::SayItemsOnArrows(*ui->cobP, *announcement_);
    RenderMenuMarks();
    RenderTitle();
    ResetScore(phasorama::NumberFormatOf());
}

void TfKelvane::ResetScore(const phasorama::NumberFormat& format) {
    session_.ResetScore();
    // The next check begins a new test in the progress file.
    progressTest_.reset();
    RenderStatistics();
    RenderScore(format);
    RenderStep();
    PressStart(format);
}

void TfKelvane::btStartClick() {
    // The number format is fetched once and handed down, so all numbers written by one press
    // follow the same format.
    PressStart(phasorama::NumberFormatOf());
}

void TfKelvane::PressStart(const phasorama::NumberFormat& format) {
    // Press names the action; the session call that carries it out is made by the function of the
    // chosen branch.
    switch (session_.Press()) {
    case phasorama::PressAction::Refuse: {
        QMessageBox box(QMessageBox::Critical, phasorama::texts::InvalidSettingsTitle(),
                        phasorama::texts::NoKindSelected(), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    case phasorama::PressAction::Generate:
        GenerateExercise(format);
        return;
    case phasorama::PressAction::Check:
        CheckAnswers(format);
        return;
    case phasorama::PressAction::View:
        ShowSolution(format);
        return;
    }
}

void TfKelvane::GenerateExercise(const phasorama::NumberFormat& format) {
    ChooseKindDraw();
    const phasorama::Exercise& exercise = session_.DrawExercise(format);
    RenderCode();
    RenderWorking();

    verdict_.clear();
    corrected_.clear();
    ui->Title->setText(phasorama::texts::Heading(exercise.kind));

    try {
        phasorama::LoadPicture(*ui->imCircuit,
                               QString::fromStdString(phasorama::DiagramPath(exercise.kind)));
    } catch (const phasorama::ProgramError&) {
        // The heading already names the new circuit; the old diagram and values would
        // contradict it.
        ui->imCircuit->clear();
        RenderExercise(format, false);
        throw;
    }

    const phasorama::FocusTarget focus = session_.ExerciseShown(format);
    RenderExercise(format, true);
    RenderPhasors();
    // In view mode the new exercise comes with its solution, and so with its working.
    RenderWorking();
    RenderStep();
    // Said before the focus moves, so that the student hears the exercise, then the box.
    announcement_->Say(ExerciseSpoken());
    switch (focus) {
    case phasorama::FocusTarget::Stay:
        break;
    case phasorama::FocusTarget::FirstAskedBox:
        answerEdits_[phasorama::FirstAskedQuantity(exercise)]->setFocus();
        break;
    case phasorama::FocusTarget::MainButton:
        ui->btStart->setFocus();
        break;
    }
}

phasorama::CheckOutcome TfKelvane::CheckEntries(const phasorama::NumberFormat& format) {
    phasorama::Entries entries;
    for (const Quantity q : phasorama::kAllQuantities) {
        entries[q] = answerEdits_[q]->text().toStdString();
    }
    const auto chosen = static_cast<phasorama::PhaseRelation>(ui->cobP->currentIndex());
    // Raises for an entry that is not a number before anything is counted or corrected; the
    // error box then names the box, which the student may not see. The focus waits in that
    // box, its entry selected, so that the student can retype it as soon as the box is closed.
    try {
        return session_.Check(entries, chosen, format);
    } catch (const phasorama::InvalidEntry& error) {
        QLineEdit& box = *answerEdits_[error.box()];
        box.setFocus(Qt::OtherFocusReason);
        box.selectAll();
        throw phasorama::InvalidEntryInBox(answerLabels_[error.box()]->text(),
                                           phasorama::HintWithoutUnit(phasorama::HintOf(box)),
                                           error);
    }
}

TfKelvane::MarkedBoxes TfKelvane::RenderExplanations() {
    MarkedBoxes marked;
    for (const Quantity q : phasorama::kAllQuantities) {
        const phasorama::BoxExplanation& explanation = session_.explanations()[q];
        if (const auto* box = std::get_if<phasorama::CorrectedBox>(&explanation)) {
            marked.corrected << q;
            const QString right = QString::fromStdString(box->rightValue);
            phasorama::NoteCorrection(*answerEdits_[q], answerEdits_[q]->text(), right,
                                      ExplanationLines(*box));
            answerEdits_[q]->setText(right);
            phasorama::MarkCorrected(*answerEdits_[q]);
        } else if (const auto* kept = std::get_if<phasorama::CarriedBox>(&explanation)) {
            phasorama::NoteCarriedForward(*answerEdits_[q], CarriedNote(*kept));
            const Quantity from = kept->carried.from;
            auto group = std::find_if(marked.carried.begin(), marked.carried.end(),
                                      [from](const auto& g) { return g.from == from; });
            if (group == marked.carried.end()) {
                marked.carried.append({from, {}});
                group = std::prev(marked.carried.end());
            }
            group->boxes << q;
            phasorama::MarkCarriedForward(*answerEdits_[q]);
        }
    }
    return marked;
}

void TfKelvane::CheckAnswers(const phasorama::NumberFormat& format) {
    const phasorama::CheckOutcome outcome = CheckEntries(format);
    KeepProgress();
    std::optional<phasorama::QuietBoxTexts> quiet(std::in_place);
    const MarkedBoxes marked = RenderExplanations();
    const auto chosen = static_cast<phasorama::PhaseRelation>(ui->cobP->currentIndex());
    const phasorama::PhaseRelation right = session_.exercise().phase;
    if (!outcome.phaseRight) {
        ui->cobP->setCurrentIndex(static_cast<int>(right));
        ui->shP->show();
        // The red frame says it to the eye; the list itself reads as if nothing had happened.
        ui->cobP->setAccessibleDescription(phasorama::texts::PhaseMarkedWrong(chosen, right));
    }
    corrected_ = marked.corrected;

    // The question is counted now, so the check must finish even without its picture:
    // otherwise the next press would count it again.
    std::optional<phasorama::ProgramError> pictureFailure;
    try {
        phasorama::LoadPicture(*ui->imEval,
                               QStringOf(phasorama::EvaluationPicture(outcome.allRight)));
    } catch (const phasorama::ProgramError& error) {
        ui->imEval->clear();
        pictureFailure = error;
    }
    phasorama::AnnounceResult(*ui->imEval, outcome.allRight);

    RenderPhasors();
    RenderStatisticsLater();
    RenderWorking();
    RenderProgress();
    RenderScore(format);
    quiet.reset();
    RenderStep();
    verdict_ = phasorama::texts::VerdictSpoken(outcome.allRight, marked.corrected, marked.carried,
                                               outcome.phaseRight ? right : chosen, right);
    announcement_->Say(verdict_ + QLatin1Char(' ') + ScoreSpoken());
    ui->btStart->setFocus();

    if (pictureFailure) {
        throw *pictureFailure;
    }
}

void TfKelvane::ShowSolution(const phasorama::NumberFormat& format) {
    // The View press is only ever an exercise that was not checked: nothing is counted.
    session_.ShowSolution(format);
    const phasorama::Exercise& exercise = session_.exercise();
    // The focused box is rewritten too, before the focus goes to the button; its lost
    // selection would be heard before the verdict, as after a check.
    std::optional<phasorama::QuietBoxTexts> quiet(std::in_place);
    ShowValues(exercise.supplyText, phasorama::DisplayedSolution(exercise), answerEdits_, format);
    ui->cobP->setCurrentIndex(static_cast<int>(exercise.phase));
    RenderPhasors();
    RenderWorking();
    quiet.reset();
    RenderStep();
    verdict_ = phasorama::texts::SolutionNotCounted();
    announcement_->Say(verdict_ + QLatin1Char(' ') + ScoreSpoken());
    ui->btStart->setFocus();
}

void TfKelvane::RenderExercise(const phasorama::NumberFormat& format, bool withValues) {
    const phasorama::QuietBoxTexts quiet;
    const phasorama::Exercise& exercise = session_.exercise();
    const bool viewMode = session_.viewMode();
    const phasorama::PerQuantity<double> displayed = phasorama::DisplayedSolution(exercise);
    phasorama::ForgetCheck(answerEdits_, *ui->imEval);
    for (const Quantity q : phasorama::kAllQuantities) {
        QLineEdit& box = *answerEdits_[q];
        const bool present = phasorama::KindHasQuantity(exercise.kind, q);
        const bool given = exercise.given[q];
        SetEnabled(*answerLabels_[q], present);
        SetEnabled(box, present);
        QString text;
        if (withValues && present && (viewMode || given)) {
            text = q == Quantity::VS
                       ? QString::fromStdString(exercise.supplyText)
                       : QString::fromStdString(phasorama::FormatResult(displayed[q], format));
        }
        SetText(box, text);
        if (phasorama::IsGivable(q)) {
            SetReadOnly(box, given);
            phasorama::SetBackground(box, given ? std::optional<QColor>(phasorama::kCream)
                                                : std::nullopt);
            phasorama::SetTabStop(box, !given);
        }
        phasorama::SetTextColour(box, std::nullopt);
    }
    const int phase = viewMode ? static_cast<int>(exercise.phase) : 0;
    if (ui->cobP->currentIndex() != phase) {
        ui->cobP->setCurrentIndex(phase);
    }
    ui->shP->hide();
    if (ui->cobP->accessibleDescription() != phaseDescription_) {
        ui->cobP->setAccessibleDescription(phaseDescription_);
    }
    if (!ui->imEval->pixmap().isNull()) {
        ui->imEval->clear();
    }
}

QString TfKelvane::ExerciseSpoken() const {
    const phasorama::Exercise& exercise = session_.exercise();
    QStringList givens;
    for (const Quantity q : phasorama::kAllQuantities) {
        if (exercise.given[q] && answerEdits_[q]->isEnabled()) {
            givens << phasorama::texts::GivenValue(
                answerLabels_[q]->text(), answerEdits_[q]->text(), phasorama::texts::UnitWord(q));
        }
    }
    return phasorama::texts::SpokenText(
        phasorama::texts::ExerciseSpoken(ui->Title->text(), givens));
}

QString TfKelvane::ScoreSpoken() const {
    // Cleared boxes are meaningful here: an empty question count means no question yet, and an
    // empty correct count means that the questions alone are spoken.
    return phasorama::texts::ScoreSpoken(ui->edQuestions->text(), ui->edCorrect->text(),
                                         ui->edSuccess->text());
}

void TfKelvane::RenderStep() {
    ui->btStart->setText(phasorama::texts::StepCaption(session_.step()));
}

void TfKelvane::RenderScore(const phasorama::NumberFormat& format) {
    const phasorama::Score& score = session_.score();
    const phasorama::ScoreRow row = session_.scoreRow();
    if (row == phasorama::ScoreRow::Empty) {
        ui->edQuestions->clear();
    } else {
        ui->edQuestions->setText(QString::number(score.questionCount));
    }
    // Between Empty and Full there is a row that shows the question count alone; there the else
    // branch also takes the band colour away from the success box.
    if (row == phasorama::ScoreRow::Full) {
        ui->edCorrect->setText(QString::number(score.correctCount));
        ui->edSuccess->setText(QString::fromStdString(score.PercentageText(format)));
        phasorama::SetBackground(*ui->edSuccess, BandColour(score.Band()));
    } else {
        ui->edCorrect->clear();
        ui->edSuccess->clear();
        phasorama::SetBackground(*ui->edSuccess, std::nullopt);
    }
}

void TfKelvane::RenderMenuMarks() {
    for (const phasorama::CircuitKind kind : phasorama::kAllKinds) {
        if (kindItems_[kind] != nullptr) {
            kindItems_[kind]->setChecked(session_.enabledKinds()[kind]);
        }
    }
    ui->mOptionsView->setChecked(session_.viewMode());
    ui->mOptionsPhasors->setChecked(IsOpen(phasors_.get()));
    ui->mOptionsWeakSpots->setChecked(weakSpots_);
}

void TfKelvane::RenderCode() {
    if (statistics_ != nullptr) {
        statistics_->ShowCode(phasorama::texts::CodeLine(session_.code(), session_.codeHolds()));
        const std::optional<phasorama::KindDrawReason>& reason = session_.drawReason();
        statistics_->ShowDrawReason(reason ? phasorama::texts::DrawReasonLine(*reason) : QString());
    }
}

void TfKelvane::RenderWorking() {
    if (!IsOpen(working_.get())) {
        return;
    }
    if (!session_.solutionShown()) {
        working_->ShowNotYet();
        return;
    }
    const phasorama::NumberFormat format = phasorama::NumberFormatOf();
    const phasorama::Exercise& exercise = session_.exercise();
    const auto& checked = session_.checked();
    const phasorama::Working working =
        checked && !session_.history().empty()
            ? phasorama::WorkingOf(exercise, format, &*checked, &session_.history().back().outcome)
            : phasorama::WorkingOf(exercise, format);
    working_->ShowWorking(ui->Title->text(), working, format);
}

void TfKelvane::RenderProgress() {
    if (!IsOpen(progress_.get()) || progressStore_ == nullptr) {
        return;
    }
    progress_->ShowProgress(progressStore_->Days());
    ReportProgressProblem();
}

void TfKelvane::KeepProgress() {
    if (progressStore_ == nullptr || session_.statistics().Questions().empty()) {
        return;
    }
    if (!progressTest_) {
        testStarted_ = now_();
    }
    const std::optional<qint64> test = progressStore_->RecordCheck(
        progressTest_, testStarted_, QString::fromStdString(phasorama::CodeText(session_.code())),
        session_.statistics().Questions().back());
    if (test) {
        progressTest_ = test;
    }
    ReportProgressProblem();
}

void TfKelvane::ReportProgressProblem() {
    const std::optional<QString> problem =
        progressStore_ != nullptr ? progressStore_->TakeProblem() : std::nullopt;
    if (!problem) {
        return;
    }
    // Told without stopping the test: the check stands, and the student reads it when ready.
    auto* box = new QMessageBox(QMessageBox::Warning, phasorama::texts::ProgressProblemTitle(),
                                *problem, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("progressProblem"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TfKelvane::ChooseKindDraw() {
    // A test given by its code keeps the code's exercises, whatever the option says.
    if (!weakSpots_ || givenCode_.has_value()) {
        session_.SetWeakSpots(std::nullopt);
        return;
    }
    session_.SetWeakSpots(progressStore_ != nullptr
                              ? progressStore_->History()
                              : phasorama::KindHistoryOf(session_.statistics()));
    ReportProgressProblem();
}

void TfKelvane::RenderTitle() {
    setWindowTitle(givenCode_ ? phasorama::texts::TitleWithCode(plainTitle_, *givenCode_)
                              : plainTitle_);
}

void TfKelvane::RenderPhasors() {
    if (!IsOpen(phasors_.get())) {
        return;
    }
    phasors_->ShowScene(session_.Scene());
    // A saved picture names its exercise as the window shows it: the heading and the givens.
    QStringList givens;
    for (const Quantity q : phasorama::kGivableQuantities) {
        if (session_.exercise().given[q] && !answerEdits_[q]->text().isEmpty()) {
            givens << QStringLiteral("%1 = %2").arg(answerLabels_[q]->text(),
                                                    answerEdits_[q]->text());
        }
    }
    phasors_->SetCaption({ui->Title->text(), givens.join(QStringLiteral(", "))});
}

void TfKelvane::RenderStatistics() {
    // A hidden window is brought up to date when it is opened again.
    if (!IsOpen(statistics_.get())) {
        return;
    }
    statistics_->ShowStatistics(session_.statistics());
    RenderCode();
}

namespace {

// Qt posts a window's repaint at low priority; an event of the same priority posted after it
// comes after the repaint.
const QEvent::Type kStatisticsDue = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

void TfKelvane::RenderStatisticsLater() {
    if (!IsOpen(statistics_.get()) || statisticsDue_) {
        return;
    }
    statisticsDue_ = true;
    QCoreApplication::postEvent(this, new QEvent(kStatisticsDue), Qt::LowEventPriority);
}

bool TfKelvane::event(QEvent* event) {
    if (event->type() == kStatisticsDue) {
        statisticsDue_ = false;
        RenderStatistics();
        return true;
    }
    return QMainWindow::event(event);
}

void TfKelvane::ShowValues(const std::string& supplyText,
                           const phasorama::PerQuantity<double>& values,
                           const phasorama::PerQuantity<QLineEdit*>& boxes,
                           const phasorama::NumberFormat& format) {
    boxes[Quantity::VS]->setText(QString::fromStdString(supplyText));
    for (const Quantity q : phasorama::kAllQuantities) {
        if (q != Quantity::VS && boxes[q]->isEnabled()) {
            boxes[q]->setText(QString::fromStdString(phasorama::FormatResult(values[q], format)));
        }
    }
}

bool TfKelvane::unsavedWork() const {
    return session_.history().size() > savedQuestions_;
}

bool TfKelvane::MayLoseTest() {
    if (!unsavedWork()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, phasorama::texts::UnsavedTitle(),
                    phasorama::texts::UnsavedQuestion(
                        static_cast<int>(session_.history().size() - savedQuestions_)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(phasorama::texts::SaveReportButton());
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        // Cancelled in the file dialog, the test stays.
        return SaveReportNow();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool TfKelvane::SaveReportNow() {
    const std::optional<QString> written =
        phasorama::SaveReport(this, session_, student_, !studentKnown_, reportFolder_);
    if (!written) {
        return false;
    }
    studentKnown_ = true;
    savedQuestions_ = session_.history().size();
    reportFolder_ = QFileInfo(*written).absolutePath();
    RememberSettings();
    // The dialog has closed without a word on what it did.
    announcement_->Say(phasorama::texts::ReportSaved(QFileInfo(*written).fileName()));
    return true;
}

void TfKelvane::SetStudent(const phasorama::Student& student, bool known) {
    student_ = student;
    studentKnown_ = known && !student.name.isEmpty();
    studentFixed_ = studentKnown_;
}

void TfKelvane::SetReportFolder(const QString& folder) {
    reportFolder_ = folder;
}

void TfKelvane::StartedNewTest() {
    savedQuestions_ = 0;
    // A name given on the command line holds for the whole run; one typed is asked again, with
    // what was typed offered, as the next test may be another student's.
    studentKnown_ = studentFixed_;
}

void TfKelvane::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    phasorama::RunReported(this, [this, &mayClose] { mayClose = MayLoseTest(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // While the windows beside this one are still where the student left them.
    RememberSettings();
    emit closing();
    QMainWindow::closeEvent(event);
}

void TfKelvane::UseSettingsFile(const QString& path, bool forget) {
    settingsPath_ = path;
    if (forget) {
        phasorama::ForgetSettings(path);
    }
    const phasorama::SettingsReading reading = phasorama::ReadSettings(path);
    if (reading.problem) {
        phasorama::ReportError(this, *reading.problem);
        phasorama::WriteSettings(path, reading.settings);
    }
    remembered_ = reading.settings;
    ApplySettings(reading.settings);
}

void TfKelvane::ApplySettings(const phasorama::RememberedSettings& settings) {
    bool changed = false;
    // A test started from a code keeps the code's circuits.
    if (!givenCode_) {
        for (const CircuitKind kind : phasorama::kAllKinds) {
            if (session_.enabledKinds()[kind] != settings.kinds[kind]) {
                session_.ToggleKind(kind);
                changed = true;
            }
        }
    }
    if (session_.viewMode() != settings.viewMode) {
        session_.ToggleViewMode();
        changed = true;
    }
    if (weakSpots_ != settings.weakSpots) {
        weakSpots_ = settings.weakSpots;
        changed = true;
    }
    // The first exercise was drawn for the first day's settings; nothing of it was answered.
    if (changed) {
        if (givenCode_) {
            session_.StartWithCode(*givenCode_);
        }
        RenderMenuMarks();
        ResetScore(phasorama::NumberFormatOf());
        RenderTitle();
    }
    if (!studentFixed_) {
        student_ = {settings.studentName, settings.studentClass};
    }
    reportFolder_ = settings.reportFolder;
    markingFolder_ = settings.markingFolder;
    if (settings.statistics.open) {
        statistics_ = std::make_unique<TfStatistics>(this);
        phasorama::RestorePlace(*statistics_, settings.statistics.geometry);
        mTestStatisticsClick();
    }
    if (phasors_ != nullptr) {
        phasors_->SetPictureFolder(settings.pictureFolder);
    }
    if (settings.phasors.open && !IsOpen(phasors_.get())) {
        phasorama::RestorePlace(PhasorWindow(), settings.phasors.geometry);
        mOptionsPhasorsClick();
    }
}

phasorama::RememberedSettings TfKelvane::CurrentSettings() const {
    phasorama::RememberedSettings settings = remembered_;
    settings.kinds = session_.enabledKinds();
    settings.viewMode = session_.viewMode();
    settings.weakSpots = weakSpots_;
    const auto windowOf = [this](const QWidget* window, const phasorama::RememberedWindow& before) {
        if (window == nullptr) {
            return phasorama::RememberedWindow{false, before.geometry};
        }
        // A tab of the shared window has no place of its own: the one it had on its own stays.
        if (extras_ != nullptr && extras_->Holds(*window)) {
            return phasorama::RememberedWindow{IsOpen(window), before.geometry};
        }
        return phasorama::RememberedWindow{window->isVisible(), window->saveGeometry()};
    };
    settings.phasors = windowOf(phasors_.get(), remembered_.phasors);
    settings.statistics = windowOf(statistics_.get(), remembered_.statistics);
    settings.help = windowOf(help_, remembered_.help);
    settings.reportFolder = reportFolder_;
    settings.markingFolder = markingFolder_;
    if (phasors_ != nullptr) {
        settings.pictureFolder = phasors_->pictureFolder();
    }
    // A name given on the command line is for that run only.
    if (!studentFixed_) {
        settings.studentName = student_.name;
        settings.studentClass = student_.group;
    }
    return settings;
}

void TfKelvane::RememberSettings() {
    if (!settingsPath_.isEmpty()) {
        phasorama::WriteSettings(settingsPath_, CurrentSettings());
    }
}

void TfKelvane::mOptionsResetSettingsClick() {
    phasorama::ForgetSettings(settingsPath_);
    remembered_ = {};
    if (!studentFixed_) {
        student_ = {};
    }
    reportFolder_.clear();
    markingFolder_.clear();
    if (phasors_ != nullptr) {
        phasors_->SetPictureFolder({});
    }
    // The circuits and View results as on the first day, counting from the next exercise.
    for (const CircuitKind kind : phasorama::kAllKinds) {
        if (!session_.enabledKinds()[kind]) {
            session_.ToggleKind(kind);
        }
    }
    if (session_.viewMode()) {
        mOptionsViewClick();
    }
    RenderMenuMarks();
    RememberSettings();
}

void TfKelvane::mTestNewClick() {
    if (!MayLoseTest()) {
        return;
    }
    StartedNewTest();
    givenCode_.reset();
    ResetScore(phasorama::NumberFormatOf());
    RenderTitle();
}

void TfKelvane::mTestNewWithCodeClick() {
    if (!MayLoseTest()) {
        return;
    }
    TfCode dialog(this);
    if (dialog.exec() != QDialog::Accepted || !dialog.code()) {
        return;
    }
    StartedNewTest();
    session_.StartWithCode(*dialog.code());
    givenCode_ = dialog.code();
    RenderMenuMarks();
    RenderTitle();
    ResetScore(phasorama::NumberFormatOf());
}

void TfKelvane::mTestPrintWorksheetClick() {
    phasorama::PrintWorksheet(this, session_.code(), QDir::currentPath());
}

void TfKelvane::mTestPrintKeyClick() {
    phasorama::PrintWorksheet(this, session_.code(), QDir::currentPath(),
                              phasorama::WorksheetParts::KeyOnly);
}

void TfKelvane::mTestMarkReportsClick() {
    const std::optional<QString> folder = phasorama::MarkReportsInteractively(
        this, markingFolder_.isEmpty() ? reportFolder_ : markingFolder_);
    if (folder) {
        markingFolder_ = *folder;
        RememberSettings();
    }
}

void TfKelvane::mTestSaveReportClick() {
    SaveReportNow();
}

void TfKelvane::mTestRepeatClick() {
    QStringList said{ExerciseSpoken()};
    if (session_.viewMode()) {
        said << phasorama::texts::ViewModeIsOn();
    }
    if (!verdict_.isEmpty()) {
        said << verdict_;
    }
    said << ScoreSpoken();
    announcement_->Say(said.join(QLatin1Char(' ')));
    // Shown as well as said, below the heading, until the next key or click: a student who
    // sees the screen learns what the key does, and one who hears badly can read it. The
    // texts carry what the boxes hold, so they are escaped, never read as markup.
    QStringList shown;
    for (const QString& line : said) {
        shown << line.toHtmlEscaped();
    }
    QToolTip::showText(ui->Title->mapToGlobal(QPoint(0, ui->Title->height())),
                       QStringLiteral("<p>%1</p>").arg(shown.join(QStringLiteral("<br>"))),
                       ui->Title, {}, kReadAloudShownMs);
}

void TfKelvane::mTestNextCorrectedClick() {
    if (corrected_.isEmpty()) {
        announcement_->Say(phasorama::texts::NoCorrectedBox());
        return;
    }
    // The box after the one with the focus, round to the first again.
    QWidget* const focus = QApplication::focusWidget();
    auto next = corrected_.begin();
    for (auto at = corrected_.begin(); at != corrected_.end(); ++at) {
        if (answerEdits_[*at] == focus) {
            next = std::next(at) == corrected_.end() ? corrected_.begin() : std::next(at);
            break;
        }
    }
    activateWindow();
    answerEdits_[*next]->setFocus(Qt::TabFocusReason);
}

void TfKelvane::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Qt moves the focus into the window after this, so the exercise is heard before the box.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !introduced_ &&
        session_.step() != phasorama::Step::Start) {
        introduced_ = true;
        announcement_->Say(ExerciseSpoken());
    }
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        phasorama::KeepDisabledBoxesApart(*centralWidget());
        phasorama::KeepColouredLabelsReadable(*centralWidget());
    }
}

void TfKelvane::mTestStatisticsClick() {
    if (statistics_ == nullptr) {
        statistics_ = std::make_unique<TfStatistics>(this);
    }
    OpenExtra(*statistics_);
    RenderStatistics();
    // Chosen by key, it is to be read by key: a screen reader then announces it.
    if (menuInput_->lastChoiceByKey()) {
        statistics_->TakeFocus();
    }
}

void TfKelvane::mTestShowWorkingClick() {
    if (working_ == nullptr) {
        working_ = std::make_unique<TfWorking>(this);
    }
    OpenExtra(*working_);
    RenderWorking();
    // Opened to be read: it takes the focus, alone or as a tab.
    working_->window()->activateWindow();
}

void TfKelvane::mTestProgressClick() {
    if (progressStore_ == nullptr) {
        return;
    }
    if (progress_ == nullptr) {
        progress_ = std::make_unique<TfProgress>(this);
    }
    OpenExtra(*progress_);
    RenderProgress();
    progress_->window()->activateWindow();
}

void TfKelvane::mTestForgetProgressClick() {
    if (progressStore_ == nullptr) {
        return;
    }
    QMessageBox box(QMessageBox::Question, phasorama::texts::ForgetProgressTitle(),
                    phasorama::texts::ForgetProgressQuestion(), QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        return;
    }
    progressStore_->Forget();
    // The test on screen goes on; its next check begins a new row.
    progressTest_.reset();
    RenderProgress();
    ReportProgressProblem();
}

void TfKelvane::mTestExitClick() {
    close();
}

void TfKelvane::mCircuitsClick(CircuitKind kind) {
    session_.ToggleKind(kind);
    RenderMenuMarks();
    RememberSettings();
}

void TfKelvane::mOptionsViewClick() {
    session_.ToggleViewMode();
    RenderMenuMarks();
    RenderScore(phasorama::NumberFormatOf());
    RenderStep();
    toggleNote_ = phasorama::texts::ButtonNowReads(ui->btStart->text());
    RememberSettings();
}

void TfKelvane::mOptionsWeakSpotsClick() {
    // Counts from the next exercise.
    weakSpots_ = !weakSpots_;
    RenderMenuMarks();
    RememberSettings();
}

TfPhasors& TfKelvane::PhasorWindow() {
    if (phasors_ == nullptr) {
        phasors_ = std::make_unique<TfPhasors>(this);
        phasors_->SetPictureFolder(remembered_.pictureFolder);
        connect(phasors_.get(), &TfPhasors::closed, this,
                [this] { ui->mOptionsPhasors->setChecked(false); });
        connect(phasors_.get(), &TfPhasors::pictureSaved, this, [this] { RememberSettings(); });
    }
    return *phasors_;
}

void TfKelvane::mOptionsPhasorsClick() {
    PhasorWindow();
    if (IsOpen(phasors_.get())) {
        HideExtra(*phasors_);
    } else {
        OpenExtra(*phasors_);
        RenderPhasors();
        if (menuInput_->lastChoiceByKey()) {
            phasors_->TakeFocus();
        }
    }
    RenderMenuMarks();
}

TfHelp& TfKelvane::HelpWindow() {
    if (help_ == nullptr) {
        ownHelp_ = std::make_unique<TfHelp>();
        help_ = ownHelp_.get();
        phasorama::RestorePlace(*help_, remembered_.help.geometry);
    }
    return *help_;
}

void TfKelvane::ShowHelp(const QString& caption, const QString& fileName) {
    TfHelp& help = HelpWindow();
    help.setWindowTitle(caption);
    // Placed first, so that the text is wrapped for the size the window opens at; shown only
    // once the text is read.
    OpenExtra(help, [&help, &fileName] { help.LoadText(fileName); });
    help.window()->activateWindow();
    help.FocusText();
}

bool TfKelvane::IsOpen(const QWidget* extra) const {
    return extra != nullptr && (extra->isVisible() || (extras_ != nullptr && extras_->isVisible() &&
                                                       extras_->Holds(*extra)));
}

void TfKelvane::OpenExtra(QWidget& extra, const std::function<void()>& fill) {
    if (extras_ != nullptr && extras_->isVisible()) {
        if (fill) {
            fill();
        }
        extras_->Adopt(extra);
        extras_->raise();
        return;
    }
    const bool clear = phasorama::OpenBeside(extra, *this);
    if (fill) {
        fill();
    }
    if (clear) {
        extra.show();
        extra.raise();
        return;
    }
    // No strip holds it clear of the others at a size it can be read at: all of them share
    // one window, a tab each, placed as one extra window.
    if (extras_ == nullptr) {
        extras_ = std::make_unique<TfExtras>(this);
    }
    for (QWidget* const other :
         {static_cast<QWidget*>(phasors_.get()), static_cast<QWidget*>(statistics_.get()),
          static_cast<QWidget*>(help_), static_cast<QWidget*>(working_.get()),
          static_cast<QWidget*>(progress_.get())}) {
        if (other != nullptr && other != &extra && other->isVisible()) {
            extras_->Adopt(*other);
        }
    }
    extras_->Adopt(extra);
    extras_->setProperty("phasoramaPreferredSize", extras_->PreferredSize());
    extras_->setProperty("phasoramaWideWidth", extras_->WideWidth());
    phasorama::OpenBeside(*extras_, *this);
    extras_->show();
    extras_->raise();
}

void TfKelvane::HideExtra(QWidget& extra) {
    if (extras_ != nullptr && extras_->Holds(extra)) {
        extras_->Release(extra);
    } else {
        extra.hide();
    }
}

void TfKelvane::mHelpElectronicsClick() {
    ShowHelp(phasorama::texts::ElectronicsHelpCaption(),
             phasorama::HelpFileName(phasorama::HelpTopic::Electronics, QLocale()));
}

void TfKelvane::mHelpProgramClick() {
    ShowHelp(phasorama::texts::ProgramHelpCaption(),
             phasorama::HelpFileName(phasorama::HelpTopic::Program, QLocale()));
}

void TfKelvane::mHelpAboutClick() {
    QMessageBox box(QMessageBox::Information, phasorama::texts::AboutTitle(),
                    phasorama::texts::AboutText(), QMessageBox::Ok, this);
    // Fixes the format instead of leaving Qt to guess it from the text, so a translation is not
    // taken for rich text and the line break before the version stays.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
