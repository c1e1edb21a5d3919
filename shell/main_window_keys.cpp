// The keyboard: the helm (A or "," to port, D or "." to starboard, held as
// the panels are), the port commands (G, F, R, as clicks on their buttons),
// pause (P or Pause) and the help box (F1).
#include "shell/main_window.h"

#include "shell/panel.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>

namespace {

const char *const kHelp =
    "Sail from port to port: every island you reach other than the one you left pays 500.\n\n"
    "The ship burns fuel while it moves (the dotted circle is how far the tank carries it); "
    "rocks and clouds cost hull, and an empty tank at sea or a wrecked hull loses the game.\n\n"
    "In port: Buy fuel (50 for 50), Repair ship, and GO to set sail.\n\n"
    "Good speed and a sound hull raise your reputation. Dock with an average of 100 or more "
    "to win; dock below -50 and you lose.\n\n"
    "Keys:\n"
    "A or ,  hold to turn to port\n"
    "D or .  hold to turn to starboard\n"
    "Up, Down, Left, Right, Page Up, Page Down, Home, End  the speed lever\n"
    "G  set sail     F  buy fuel     R  repair\n"
    "P or Pause  pause and resume\n"
    "F1  this help";

}  // namespace

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_A:
    case Qt::Key_Comma:
    case Qt::Key_D:
    case Qt::Key_Period:
        // A held key repeats its press: only the first one starts the helm,
        // and a second helm key while one is held starts nothing.
        if (!event->isAutoRepeat() && !voyage_->world.steering)
            holdHelmByKey(key == Qt::Key_A || key == Qt::Key_Comma ? helmLeft_ : helmRight_, key);
        break;
    case Qt::Key_G:
        goButton_->click();  // a disabled button ignores it, as it ignores the mouse
        break;
    case Qt::Key_F:
        buyFuelButton_->click();
        break;
    case Qt::Key_R:
        repairButton_->click();
        break;
    case Qt::Key_P:
    case Qt::Key_Pause:
        if (!event->isAutoRepeat())
            togglePause();
        break;
    case Qt::Key_F1:
        showHelp();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MainWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat() && helmKey_ && event->key() == helmKey_) {
        releaseHelm();
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void MainWindow::holdHelmByKey(Panel *helm, int key)
{
    helmKey_ = key;
    helm->setHeld(true);
    holdHelm(helm);  // returns when the key is let go
    helm->setHeld(false);
    helmKey_ = 0;
}

void MainWindow::togglePause()
{
    guard([this] { voyage_->setPaused(!voyage_->isPaused()); });
    drawFrame();
}

void MainWindow::showHelp()
{
    const bool wasPaused = voyage_->isPaused();
    guard([this] { voyage_->setPaused(true); });
    drawFrame();
    QMessageBox box(QMessageBox::NoIcon, "Sorvane", kHelp, QMessageBox::Ok, this);
    box.exec();
    if (!wasPaused)
        guard([this] { voyage_->setPaused(false); });
    drawFrame();
}

void MainWindow::drawPausedVeil()
{
    QPainter p(&back_->image());
    p.fillRect(back_->rect(), QColor(0, 0, 0, 120));
    QFont font = p.font();
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(back_->rect(), Qt::AlignCenter, "Paused");
}
