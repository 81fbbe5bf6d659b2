#include "error_report.h"

#include <QMessageBox>

namespace phasorama {

namespace {
// Only the user-interface thread reports, so a plain count will do.
int silencedReports = 0;
} // namespace

SilencedReports::SilencedReports() {
    ++silencedReports;
}

SilencedReports::~SilencedReports() {
    --silencedReports;
}

void ReportError(QWidget* parent, const QString& message) {
    if (silencedReports > 0) {
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace phasorama
