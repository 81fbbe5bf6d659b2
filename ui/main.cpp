#include "tfhelp.h"
#include "tfkelvane.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TfKelvane fKelvane;
    TfHelp fHelp;
    fKelvane.SetHelpWindow(fHelp);
    fKelvane.show();
    QApplication::exec();
    return 0;
}
