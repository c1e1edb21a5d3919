#include "shell/helm_note.h"

#include <QLayout>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace {

// Room kept between the note, the helm's captions and the panel's edge.
constexpr int kMargin = 8;

}  // namespace

HelmNote::HelmNote(QWidget *window, QWidget *helmPanel, QStatusBar *bar)
    : QLabel(window), helmPanel_(helmPanel), bar_(bar), timer_(new QTimer(this))
{
    setObjectName("helmNote");
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    connect(bar_, &QStatusBar::messageChanged, this, [this](const QString &message) {
        if (message != text())
            hide();
    });
}

bool HelmNote::fitsIn(const QStatusBar &bar, const QString &text)
{
    // The message is drawn from the bar's left to its first permanent widget.
    int right = bar.width();
    for (const QWidget *child : bar.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->x() > 0)
            right = std::min(right, child->x());
    const int room = right - 2 * bar.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    return bar.fontMetrics().horizontalAdvance(text) <= room;
}

void HelmNote::showIfCut(const QString &text, int ms)
{
    lookAt(text, ms);
    // The bar's other words may change in the same tick (the average's first
    // figure beside a hint): looked at again once they have.
    QTimer::singleShot(0, this, [this, text, ms] {
        if (bar_->currentMessage() == text && !(isVisible() && this->text() == text))
            lookAt(text, ms);
    });
}

void HelmNote::lookAt(const QString &text, int ms)
{
    if (QLayout *layout = bar_->layout())
        layout->activate();  // the permanent widgets where their words put them now
    if (fitsIn(*bar_, text)) {
        hide();
        return;
    }
    setText(text);
    place();
    show();
    raise();
    timer_->start(ms);
}

void HelmNote::place()
{
    // Right of the helm's controls and captions, as high as the panel.
    const QWidget *panel = helmPanel_;
    int left = 0;
    for (const QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(panel))
            left = std::max(left, child->geometry().right() + 1);
    left += kMargin;
    const QSize size(std::max(0, panel->width() - kMargin - left), std::max(0, panel->height() - 2 * kMargin));
    setGeometry(QRect(panel->mapTo(parentWidget(), QPoint(left, kMargin)), size));
}
