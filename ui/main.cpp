#include "data_folder.h"
#include "start.h"
#include "tfhelp.h"
#include "tfkelvane.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Ties the windows to the installed menu entry, so desktops show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.phasorama.Phasorama"));
    // Before any window exists, so that every text is looked up in the user's language.
    phasorama::InstallTranslations(application, QLocale());
    const std::unique_ptr<TfKelvane> fKelvane = phasorama::StartMainWindow(
        phasorama::DataFolderCandidates(QDir::currentPath(), QApplication::applicationDirPath()));
    TfHelp fHelp;
    fKelvane->SetHelpWindow(fHelp);
    fKelvane->show();
    QApplication::exec();
    return 0;
}
