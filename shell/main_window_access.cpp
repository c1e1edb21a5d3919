// The voyage for a listener: its news spoken as it happens (SpokenNews),
// the lever's words at every step, the status bar's message as its name,
// and the whole board reachable by Tab while a screen reader listens (or
// with Settings > Keyboard Reaches Every Control).
#include "shell/main_window.h"

#include "rules/voyage_news.h"
#include "rules/where_am_i.h"
#include "shell/board.h"
#include "shell/speed_lever.h"
#include "shell/spoken_news.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>

namespace {

// The status bar reads as its message: the message is painted, not a child.
// Qt tells of each new message once; its name is taken from here.
class StatusBarInterface : public QAccessibleWidget {
public:
    explicit StatusBarInterface(QStatusBar *bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QStatusBar *>(widget())->currentMessage();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *statusBarFactory(const QString &, QObject *object)
{
    auto *bar = qobject_cast<QStatusBar *>(object);
    return bar && bar->objectName() == QLatin1String("voyageStatusBar") ? new StatusBarInterface(bar) : nullptr;
}

}  // namespace

void MainWindow::createAccessActions(QMenu *settings)
{
    news_ = new SpokenNews(this);
    statusBar()->setObjectName("voyageStatusBar");
    static const bool installed = [] {
        QAccessible::installFactory(statusBarFactory);
        return true;
    }();
    (void)installed;

    reachAction_ = new QAction(tr("&Keyboard Reaches Every Control"), this);
    reachAction_->setObjectName("reachAction");
    reachAction_->setCheckable(true);
    reachAction_->setChecked(settings_->value("access/everyControl", false).toBool());
    connect(reachAction_, &QAction::triggered, this, [this](bool on) {
        settings_->setValue("access/everyControl", on);
        updateKeyboardReach();
    });
    settings->addAction(reachAction_);
    // A screen reader coming or going changes what Tab reaches.
    connect(news_, &SpokenNews::listenerChanged, this, &MainWindow::updateKeyboardReach);
    updateKeyboardReach();

    // The lever's words at every step the player makes (a screen reader
    // speaks a slider's bare number otherwise).
    connect(board_->speedLever(), &QSlider::valueChanged, this, [this](int position) {
        if (board_->speedLever()->hasFocus())
            news_->say(speedName(position));
    });
}

void MainWindow::updateKeyboardReach()
{
    board_->setEveryControlReachable(reachAction_->isChecked() || news_->hasListener());
}

void MainWindow::tellListener(const QString &text, const QString &topic)
{
    if (!session_->isHushed())
        news_->say(text, topic);
}

void MainWindow::tellListener(Sound sound)
{
    if (!session_->voyage().hasSea())
        return;
    const VoyageNews news = newsOf(sound, *session_->voyage().world().ship);
    tellListener(news.text, news.topic);
}

SpokenNews &MainWindow::spokenNews() const
{
    return *news_;
}
