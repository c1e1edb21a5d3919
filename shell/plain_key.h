#pragma once
// A key pressed without Ctrl, Alt or Meta: the game's own keys act only so,
// and those with a modifier stay the menus' and the shortcuts'.
#include <QKeyEvent>

inline bool isPlainKey(const QKeyEvent *event)
{
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
