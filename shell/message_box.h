#pragma once
// Message boxes as wide as their title needs. A box takes the width of its
// text and buttons; a short text left the title bar too narrow for the title,
// which the window manager then cut ("Confi…rvane").
#include <QMessageBox>

// The title as the title bar shows it: Qt adds the application's display
// name, as "Confirm — Sorvane".
QString titleBarText(const QString &title);

// The least width of a box whose title bar shows that title whole: the
// title in the title bar's font, beside the window manager's icon and buttons.
int widthForTitle(const QString &title, const QFont &titleFont);

// The widest a box's text may be on the screen the box opens on: Qt makes
// a box no wider than its limit for that screen (the whole width of one of
// 1024 pixels or less, else the width less 480, at most 1000), so a text
// asked to be wider runs past the box's edge. Less the box's margins.
int widestBoxText(const QMessageBox &box);

// Gives the box at least the width its title needs; call it once the title
// is set, before the box is shown.
void fitTitle(QMessageBox &box);
