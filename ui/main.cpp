#include "tfhelp.h"
#include "tfkelvane.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Ties the windows to the installed menu entry, so desktops show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.phasorama.Phasorama"));
    // Before any window exists, so that every text is looked up in the user's language.
    phasorama::InstallTranslations(application, QLocale());
    TfKelvane fKelvane;
    TfHelp fHelp;
    fKelvane.SetHelpWindow(fHelp);
    fKelvane.show();
    QApplication::exec();
    return 0;
}
