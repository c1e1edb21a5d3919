#pragma once
// Every handler is entered through guarded(): an error that leaves it is shown
// to the player in an error box and the program goes on, so no exception
// ever crosses Qt's event loop.
#include <QString>
#include <functional>

class QWidget;

// Runs the handler; returns false when it failed (and was reported).
bool guarded(QWidget *parent, const std::function<void()> &handler);
