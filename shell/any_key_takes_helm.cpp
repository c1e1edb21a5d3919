#include "shell/any_key_takes_helm.h"

#include "shell/plain_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

// A plain key of its own: a modifier pressed alone, or a held key's repeats, takes nothing.
bool takesTheHelm(const QKeyEvent *key)
{
    return isPlainKey(key) && key->key() != Qt::Key_Alt && key->key() != Qt::Key_Control &&
           key->key() != Qt::Key_Shift && key->key() != Qt::Key_Meta && key->key() != Qt::Key_AltGr &&
           !key->isAutoRepeat();
}

}  // namespace

AnyKeyTakesHelm::AnyKeyTakesHelm(const QWidget &window, std::function<void()> take)
    : window_(window), take_(std::move(take))
{
    qApp->installEventFilter(this);
}

AnyKeyTakesHelm::~AnyKeyTakesHelm()
{
    qApp->removeEventFilter(this);
}

bool AnyKeyTakesHelm::eventFilter(QObject *watched, QEvent *event)
{
    // Only the game's own window: the dialogs opened from the menus work.
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != &window_)
        return false;
    const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    if (key && takesTheHelm(key)) {
        take_();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && !qobject_cast<const QMenuBar *>(widget)) {
        take_();
        return true;
    }
    return false;
}
