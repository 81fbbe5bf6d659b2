#include "tfhelp.h"

#include "ui_tfhelp.h"

#include "error_report.h"
#include "keyboard.h"
#include "looks.h"

#include <QFile>
#include <QFontDatabase>

TfHelp::TfHelp(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TfHelp>()) {
    ui->setupUi(this);
    phasorama::ApplyPixelFonts(*this);
    if (!QFontDatabase::hasFamily(ui->HelpText->font().family())) {
        // Without the laid-out face the help's tables and sketches only line up in a
        // fixed-pitch one.
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPixelSize(ui->HelpText->font().pixelSize());
        ui->HelpText->setFont(fixed);
    }
    move(661, 236);
    // The main window alone decides when the program ends; an open help window must not
    // keep it running.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->btClose, &QPushButton::clicked, this,
            [this] { phasorama::RunReported(this, [this] { btCloseClick(); }); });
    phasorama::CloseOnEscape(*this, *ui->btClose);
}

TfHelp::~TfHelp() = default;

void TfHelp::LoadText(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw phasorama::ProgramError("Unable to open file \"" + fileName.toStdString() + "\"");
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw phasorama::ProgramError("Unable to read file \"" + fileName.toStdString() + "\"");
    }
    ui->HelpText->setPlainText(QString::fromUtf8(bytes));
}

void TfHelp::btCloseClick() {
    close();
}
