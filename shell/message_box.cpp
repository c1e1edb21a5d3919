#include "shell/message_box.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

// What a title bar holds beside its title: the window's icon and its close,
// maximise and minimise buttons, with their padding, as the common window
// managers draw them at 96 dpi.
constexpr int kTitleBarExtras = 150;

// Qt's limits on a box's width (QMessageBox): a screen up to this wide
// gives the box all of it; a wider one all but kScreenKept, at most kWidest.
constexpr int kSmallScreen = 1024;
constexpr int kScreenKept = 480;
constexpr int kWidest = 1000;

}  // namespace

QString titleBarText(const QString &title)
{
    const QString name = QGuiApplication::applicationDisplayName();
    if (title.isEmpty())
        return name;
    return name.isEmpty() || title.endsWith(name) ? title : title + QStringLiteral(" \u2014 ") + name;
}

int widthForTitle(const QString &title, const QFont &titleFont)
{
    return QFontMetrics(titleFont).horizontalAdvance(titleBarText(title)) + kTitleBarExtras;
}

int widestBoxText(const QMessageBox &box)
{
    const QScreen *screen = box.parentWidget() ? box.parentWidget()->screen() : box.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int width = screen->availableGeometry().width();
    const int limit = width <= kSmallScreen ? width : std::min(width - kScreenKept, kWidest);
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    const int spacing = box.layout() ? std::max(0, box.layout()->spacing()) : 0;
    return std::max(0, limit - margins.left() - margins.right() - 2 * spacing);
}

void fitTitle(QMessageBox &box)
{
    // QMessageBox sizes itself from its layout's least width when shown, so
    // the width goes in as a row of the layout that holds nothing else.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int width = widthForTitle(box.windowTitle(), QFontDatabase::systemFont(QFontDatabase::TitleFont));
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
