#pragma once
// A menu action of the game's window or the editor's: its text, its keys,
// and an objectName by which tests and How to Play's key table find it.
#include <QAction>
#include <QKeySequence>
#include <QList>

inline QAction *makeAction(QObject *parent, const QString &text, const QList<QKeySequence> &keys, const char *name)
{
    auto *action = new QAction(text, parent);
    action->setShortcuts(keys);
    action->setObjectName(name);
    return action;
}
