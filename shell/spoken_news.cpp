/*
 * Speaks texts to assistive technology by showing a sizeless child widget whose accessible name is
 * the text. say() drops a text while nobody listens and passes one without a topic straight to
 * speak(). With a topic, a single-shot timer decides: idle, the text is spoken and the timer
 * started; running, the text replaces the one held, and the timer's handler speaks it later.
 */
#include "shell/spoken_news.h"

#include "shell/accessible_value.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A notice: shown, it is a notification with the news as its name. It has
// no size and paints nothing, so the board's pixels stay as they are.
class Notice : public QWidget {
public:
    explicit Notice(QWidget *parent) : QWidget(parent)
    {
        setObjectName("spokenNews");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

class NoticeInterface : public QAccessibleWidget {
public:
    explicit NoticeInterface(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *noticeFactory(const QString &, QObject *object)
{
    // Notice declares no Q_OBJECT, so its class name reads as QWidget's; the object name tells it
    // apart. Null leaves other objects to Qt's remaining factories.
    if (object && object->objectName() == QLatin1String("spokenNews") && object->isWidgetType())
        return new NoticeInterface(static_cast<QWidget *>(object));
    return nullptr;
}

}  // namespace

SpokenNews::SpokenNews(QWidget *window) : QObject(window), notice_(new Notice(window))
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    (void)installed;
    QAccessible::installActivationObserver(this);
}

SpokenNews::~SpokenNews()
{
    // Qt keeps the bare pointer, so it must be withdrawn before this object goes.
    QAccessible::removeActivationObserver(this);
}

void SpokenNews::say(const QString &text, const QString &topic)
{
    if (text.isEmpty() || !hasListener())
        return;
    if (topic.isEmpty()) {
        speak(text);
        return;
    }
    auto it = topics_.find(topic);
    if (it == topics_.end()) {
        auto *quiet = new QTimer(this);
        quiet->setSingleShot(true);
        quiet->setInterval(kToldAtMostEveryMs);
        it = topics_.insert(topic, Held{quiet, {}});
        connect(quiet, &QTimer::timeout, this, [this, topic] {
            Held &held = topics_[topic];
            // Restarting after held news keeps the gap to the next; with nothing held the topic
            // falls idle. With a gap of 1000 ms, texts at 0, 300 and 600 are spoken as the first
            // at 0 and the third at 1000.
            if (!held.text.isEmpty()) {
                speak(std::exchange(held.text, QString()));
                held.quiet->start();
            }
        });
    }
    if (it->quiet->isActive()) {
        it->text = text;
        return;
    }
    speak(text);
    it->quiet->start();
}

bool SpokenNews::hasListener() const
{
    return assumed_ || QAccessible::isActive();
}

void SpokenNews::assumeListener(bool on)
{
    assumed_ = on;
    emit listenerChanged();
}

void SpokenNews::speak(const QString &text)
{
    last_ = text;
    ++spoken_;
    // Hidden and shown again, so that the same words twice are still news.
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->show();
}
