#pragma once
// The menu bar's style: the desktop's own, except that Alt pressed and
// released alone does not put the menu bar into its keyboard mode. Alt held
// for the window manager (Alt+drag moves a window under many of them)
// reaches the game as exactly that, and the arrows then walked the menus
// instead of moving the lever. Alt with a menu's letter opens it as before.
#include <QProxyStyle>

class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
