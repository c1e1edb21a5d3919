#include "shell/board.h"

#include "rules/voyage.h"
#include "rules/where_am_i.h"
#include "sea/sea_size.h"
#include "shell/accessible_value.h"
#include "shell/fit_width.h"
#include "shell/gauge.h"
#include "shell/panel.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <climits>

namespace {

QLabel *makeLabel(QWidget *parent, const QString &text, QRect at, bool centred = false)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(at);
    if (centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    else
        fitWidth(label);  // a plain label sizes itself to its text
    return label;
}

QLabel *makeHelmLabel(QWidget *parent, const QString &text, QRect at, QColor colour)
{
    QLabel *label = makeLabel(parent, text, at);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    fitWidth(label);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

QToolButton *makePortButton(QWidget *parent, const QString &text, QRect at)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setGeometry(at);
    button->setFocusPolicy(Qt::NoFocus);  // the lever keeps the keyboard
    return button;
}

// A control widened to what its text needs (a longer translation), about
// its own centre and within [left, right] of its parent; never narrower than
// laid out, so the English board stays as it was.
void widenAroundCentre(QWidget *w, int needed, int left, int right)
{
    if (needed <= w->width())
        return;
    const int width = std::min(needed, right - left);
    const int x = std::clamp(w->x() + w->width() / 2 - width / 2, left, right - width);
    w->setGeometry(x, w->y(), width, w->height());
}

// A port button's frame and the room on either side of its text.
constexpr int kButtonMargins = 8;

int textWidth(const QLabel *label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) + 2;
}

// Each control the game reads or writes is named (objectName) after its
// member, so tests can find it; the fixed captions are locals.
template <class W> W *named(W *widget, const char *name)
{
    widget->setObjectName(name);
    return widget;
}

}  // namespace

Board::Board(QWidget *parent) : QWidget(parent)
{
    setFixedSize(kSize);
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans", "Sans Serif"});
    font.setPixelSize(11);  // 8 point at 96 dots per inch
    setFont(font);

    const int panelWidth = kSize.width() - kSeaSize.width();
    statusPanel_ = named(new Panel(this), "statusPanel");
    statusPanel_->setGeometry(kSeaSize.width(), 0, panelWidth, kSeaSize.height());
    // Empty until the money is known.
    moneyLabel_ = named(makeLabel(statusPanel_, QString(), QRect(53, 8, 44, 13)), "moneyLabel");
    reputationGauge_ = named(new Gauge(statusPanel_, Gauge::Needle, -100, 100, false), "reputationGauge");
    reputationGauge_->setGeometry(80, 304, 81, 57);
    hullGauge_ = named(new Gauge(statusPanel_, Gauge::VerticalBar, 0, 100, true), "hullGauge");
    hullGauge_->setGeometry(24, 264, 25, 100);
    QLabel *hull = makeLabel(statusPanel_, tr("Hull"), QRect(24, 248, 25, 13), true);
    QLabel *reputation = makeLabel(statusPanel_, tr("Reputation"), QRect(80, 288, 81, 13), true);
    QLabel *money = makeLabel(statusPanel_, tr("Money"), QRect(16, 8, 32, 13));
    // Room for the words of every language, within the panel.
    const int inset = 2;
    widenAroundCentre(hull, textWidth(hull), inset, panelWidth - inset);
    widenAroundCentre(reputation, textWidth(reputation), inset, panelWidth - inset);
    moneyLabel_->move(std::max(moneyLabel_->x(),
                               money->x() + money->fontMetrics().horizontalAdvance(money->text()) + 4),
                      moneyLabel_->y());
    portPanel_ = named(new Panel(statusPanel_), "portPanel");
    portPanel_->setGeometry(40, 40, 113, 185);
    buyFuelButton_ = named(makePortButton(portPanel_, tr("Buy fuel"), QRect(24, 16, 65, 22)), "buyFuelButton");
    repairButton_ = named(makePortButton(portPanel_, tr("Repair ship"), QRect(24, 72, 65, 22)), "repairButton");
    goButton_ = named(makePortButton(portPanel_, tr("GO"), QRect(16, 152, 81, 22)), "goButton");
    buyFuelButton_->setToolTip(tr("Buy %1 fuel for %2 money (F)").arg(kFuelPortion).arg(kFuelPrice));
    repairButton_->setToolTip(tr("Repair the hull for %1 money a point (R)").arg(kRepairRate));
    goButton_->setToolTip(tr("Set sail (G)"));
    for (QToolButton *button : {buyFuelButton_, repairButton_, goButton_})
        widenAroundCentre(button, button->fontMetrics().horizontalAdvance(button->text()) + kButtonMargins, inset,
                          portPanel_->width() - inset);
    repairPriceLabel_ = named(makeLabel(portPanel_, "0", QRect(24, 96, 65, 13), true), "repairPriceLabel");
    makeLabel(portPanel_, QString::number(kFuelPrice), QRect(48, 40, 12, 13));

    helmPanel_ = named(new Panel(this), "helmPanel");
    helmPanel_->setGeometry(0, kSeaSize.height(), kSize.width(), kSize.height() - kSeaSize.height());
    makeHelmLabel(helmPanel_, tr("Reverse"), QRect(176, 6, 48, 13), QColor(0, 128, 0));
    makeHelmLabel(helmPanel_, tr("Stop"), QRect(176, 21, 27, 13), QColor(255, 0, 0));
    makeHelmLabel(helmPanel_, tr("Full speed"), QRect(176, 104, 59, 13), palette().color(QPalette::WindowText));
    // Hidden: they follow the mouse over the sea and nobody reads them.
    mouseXLabel_ = named(makeLabel(helmPanel_, QString(), QRect(512, 8, 15, 13)), "mouseXLabel");
    mouseYLabel_ = named(makeLabel(helmPanel_, QString(), QRect(512, 24, 15, 13)), "mouseYLabel");
    mouseXLabel_->setVisible(false);
    mouseYLabel_->setVisible(false);
    speedLever_ = named(new SpeedLever(helmPanel_), "speedLever");
    speedLever_->setGeometry(128, 0, 45, 121);
    helmRight_ = named(new Panel(helmPanel_, "->"), "helmRight");
    helmRight_->setGeometry(96, 8, 17, 105);
    helmRight_->turnStep = -kHelmStep;  // clockwise
    helmLeft_ = named(new Panel(helmPanel_, "<-"), "helmLeft");
    helmLeft_->setGeometry(32, 8, 17, 105);
    helmLeft_->turnStep = kHelmStep;  // counter-clockwise
    helmLeft_->setToolTip(tr("Hold to turn to port (A or ,)"));
    helmRight_->setToolTip(tr("Hold to turn to starboard (D or .)"));

    seaView_ = named(new SeaView(this), "seaView");
    seaView_->setGeometry(QRect(QPoint(0, 0), kSeaSize));
    nameControls();
    speedLever_->setFocus();
    for (QWidget *control :
         std::initializer_list<QWidget *>{helmLeft_, helmRight_, speedLever_, buyFuelButton_, repairButton_, goButton_})
        control->installEventFilter(this);
}

void Board::nameControls()
{
    // The values first: naming a control may already make its interface.
    new AccessibleValue(speedLever_, QAccessible::Slider, speedLever_->minimum(), speedLever_->maximum());
    new AccessibleValue(moneyLabel_, QAccessible::StaticText, 0, INT_MAX);
    new AccessibleValue(hullGauge_, QAccessible::ProgressBar, 0, 100);
    new AccessibleValue(reputationGauge_, QAccessible::Dial, -100, 100);
    new AccessibleValue(seaView_, QAccessible::Graphic, 0, 0);
    helmLeft_->setAccessibleName(tr("Turn to port"));
    helmLeft_->setAccessibleDescription(helmLeft_->toolTip());
    helmRight_->setAccessibleName(tr("Turn to starboard"));
    helmRight_->setAccessibleDescription(helmRight_->toolTip());
    speedLever_->setAccessibleName(tr("Speed"));
    connect(speedLever_, &QSlider::valueChanged, this, &Board::showLeverPosition);
    showLeverPosition();
    for (QToolButton *button : {buyFuelButton_, repairButton_, goButton_}) {
        button->setAccessibleName(button->text().remove('&'));
        button->setAccessibleDescription(button->toolTip());
    }
    portPanel_->setAccessibleName(tr("Port"));
    statusPanel_->setAccessibleName(tr("Status"));
    helmPanel_->setAccessibleName(tr("Helm"));
    moneyLabel_->setAccessibleName(tr("Money"));
    hullGauge_->setAccessibleName(tr("Hull"));
    reputationGauge_->setAccessibleName(tr("Reputation"));
    seaView_->setAccessibleName(tr("Sea"));
    showHull(hullGauge_->value());
    showReputation(reputationGauge_->value());
}

void Board::showLeverPosition()
{
    AccessibleValue::of(speedLever_)->set(speedName(speedLever_->value()), speedLever_->value());
}

void Board::showSeaName(const QString &name)
{
    if (seaView_->accessibleName() != name)
        seaView_->setAccessibleName(name);
}

void Board::showFuel(const QString &text, double fuel)
{
    AccessibleValue::of(seaView_)->set(text, fuel);
}

void Board::setInputBlocked(bool blocked)
{
    inputBlocked_ = blocked;
}

bool Board::eventFilter(QObject *watched, QEvent *event)
{
    if (inputBlocked_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Keys go on to the window, for its actions; the lever ignores them.
            event->ignore();
            return watched == speedLever_;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Board::showMoney(int money)
{
    moneyLabel_->setText(QString::number(money));
    fitWidth(moneyLabel_);
    AccessibleValue::of(moneyLabel_)->set(moneyLabel_->text(), money);
}

void Board::showReputation(int average)
{
    reputationGauge_->setValue(average);
    AccessibleValue::of(reputationGauge_)->set(tr("Average %1").arg(average), average);
}

void Board::showHull(int hull)
{
    hullGauge_->setValue(hull);
    AccessibleValue::of(hullGauge_)->set(tr("%1 %").arg(hullGauge_->value()), hullGauge_->value());
}

void Board::showRepairPrice(int price)
{
    repairPriceLabel_->setText(QString::number(price));
    repairButton_->setAccessibleDescription(tr("Repair the hull for %1 money").arg(price));
}

void Board::showSpeed(int position)
{
    const QSignalBlocker quiet(speedLever_);
    speedLever_->setValue(position);
}

void Board::showMousePosition(int x, int y)
{
    mouseXLabel_->setText(QString::number(x));
    mouseYLabel_->setText(QString::number(y));
}
