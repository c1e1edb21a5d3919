#include "shell/f_ship.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName("Sorvane");
    TF_Ship F_Ship;
    F_Ship.show();
    return app.exec();
}
