#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName("Sorvane");
    MainWindow window;
    window.show();
    return app.exec();
}
