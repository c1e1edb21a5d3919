#include "shell/demo_at_helm.h"

#include "captain/captain.h"
#include "rules/voyage.h"
#include "shell/plain_key.h"
#include "shell/showing_hands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

// A plain key of its own: a modifier pressed alone, or a held key's repeats, takes nothing.
bool takesTheHelm(const QKeyEvent *key)
{
    return isPlainKey(key) && key->key() != Qt::Key_Alt && key->key() != Qt::Key_Control &&
           key->key() != Qt::Key_Shift && key->key() != Qt::Key_Meta && key->key() != Qt::Key_AltGr &&
           !key->isAutoRepeat();
}

}  // namespace

DemoAtHelm::DemoAtHelm(HelmDeck &deck) : VoyagePausingHelmsman(deck) {}

DemoAtHelm::~DemoAtHelm()
{
    qApp->removeEventFilter(this);
    if (deck_.voyage.recorder() == &kept_)
        deck_.voyage.setRecorder(nullptr);
}

void DemoAtHelm::take()
{
    if (!deck_.voyage.hasSea())
        return;  // no sea to sail: the player is given the helm back by the window
    captain_ = std::make_unique<Captain>(deck_.voyage, deck_.hands);
    // Its game has begun already: kept from the voyage's own header on.
    kept_.began(deck_.voyage.logHeader());
    deck_.voyage.setRecorder(&kept_);
    qApp->installEventFilter(this);
}

bool DemoAtHelm::canTakeTheHelmHere() const
{
    return captain_ && kept_.hasGame() && deck_.voyage.isUnderWay();
}

std::optional<PracticeStart> DemoAtHelm::practiceFromHere() const
{
    if (!canTakeTheHelmHere())
        return std::nullopt;
    return practiceFrom(kept_.log(), deck_.voyage.world().ship->ticksSailed);
}

void DemoAtHelm::beforeTick()
{
    if (captain_)
        captain_->act();  // the captain's commands come before each tick
}

void DemoAtHelm::escape()
{
    // Later, never inside the holder's own call: handing over destroys it.
    QTimer::singleShot(0, this, [this] { deck_.handBackToPlayer(); });
}

QStringList DemoAtHelm::statusWords() const
{
    QStringList words{QCoreApplication::translate("MainWindow", "Demo \u2014 press any key to take the helm")};
    if (isPaused())
        words << QCoreApplication::translate("MainWindow", "Paused");
    return words;
}

bool DemoAtHelm::eventFilter(QObject *watched, QEvent *event)
{
    // Only the game's own window: the dialogs opened from the menus work.
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != &deck_.window)
        return false;
    // The game's shortcuts (P, M, F1, Escape, ...) do what they say; any
    // other plain key takes the helm.
    const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    if (key && takesTheHelm(key)) {
        escape();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && !qobject_cast<const QMenuBar *>(widget)) {
        escape();
        return true;
    }
    return false;
}
