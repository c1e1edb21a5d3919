// A bare Qt window of the game's size, for the start-up benchmark's floor:
// it prints when its first pixels were painted, and quits.
#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor(0, 1, 244));
        if (painted_)
            return;
        painted_ = true;
        std::fprintf(stderr, "first pixel at %lld\n", QDateTime::currentMSecsSinceEpoch());
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Bare window;
    window.setWindowTitle("Bare");
    window.setFixedSize(667, 534);
    window.show();
    return app.exec();
}
