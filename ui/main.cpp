#include "tfkelvane.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Ties the windows to the installed menu entry, so desktops show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.phasorama.Phasorama"));
    TfKelvane fKelvane;
    fKelvane.show();
    QApplication::exec();
    return 0;
}
