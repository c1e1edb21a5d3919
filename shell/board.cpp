#include "shell/board.h"

#include "rules/voyage.h"
#include "rules/voyage_news.h"
#include "rules/where_am_i.h"
#include "sea/sea_size.h"
#include "shell/accessible_value.h"
#include "shell/contrast.h"
#include "shell/fit_width.h"
#include "shell/gauge.h"
#include "shell/panel.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <climits>

namespace {

// A plain label sizes itself to its text as it is laid out; a centred one
// keeps its laid out width.
QLabel *makeLabel(QWidget *parent, const QString &text, bool centred = false)
{
    auto *label = new QLabel(text, parent);
    if (centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QLabel *makeHelmLabel(QWidget *parent, const QString &text, QColor colour)
{
    QLabel *label = makeLabel(parent, text);
    // Only the weight is its own: the family and size follow the board's.
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

QToolButton *makePortButton(QWidget *parent, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setFocusPolicy(Qt::NoFocus);  // the lever keeps the keyboard
    return button;
}

// A control widened to what its text needs (a longer translation), about
// its own centre and within [left, right] of its parent; never narrower than
// laid out, so the English board stays as it was.
void widenAroundCentre(QWidget *w, int needed, int left, int right)
{
    // Example at zoom 1: the repair button lies at x 24, 65 wide, within 2 to 111. A text needing
    // 91 gives x = 24 + 32 - 45 = 11. One needing 120 is cut to the 109 there is and starts at 2.
    // Capping the width first keeps the upper bound of the clamp from falling below the lower one.
    if (needed <= w->width())
        return;
    const int width = std::min(needed, right - left);
    const int x = std::clamp(w->x() + w->width() / 2 - width / 2, left, right - width);
    w->setGeometry(x, w->y(), width, w->height());
}

// A port button's frame and the room on either side of its text, at 1x.
constexpr int kButtonMargins = 8;

int textWidth(const QLabel *label)
{
    // The two spare pixels stay two at every zoom; the advance itself grows with the label's font.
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
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans", "Sans Serif"});
    font.setPixelSize(kFontPixels);
    setFont(font);

    statusPanel_ = named(new Panel(this), "statusPanel");
    // Empty until the money is known.
    moneyLabel_ = named(new QLabel(statusPanel_), "moneyLabel");
    reputationGauge_ = named(new Gauge(statusPanel_, Gauge::Needle, -100, 100, false), "reputationGauge");
    hullGauge_ = named(new Gauge(statusPanel_, Gauge::VerticalBar, 0, 100, true), "hullGauge");
    hullCaption_ = makeLabel(statusPanel_, tr("Hull"), true);
    reputationCaption_ = makeLabel(statusPanel_, tr("Reputation"), true);
    moneyCaption_ = makeLabel(statusPanel_, tr("Money"));
    portPanel_ = named(new Panel(statusPanel_), "portPanel");
    buyFuelButton_ = named(makePortButton(portPanel_, tr("Buy fuel")), "buyFuelButton");
    repairButton_ = named(makePortButton(portPanel_, tr("Repair ship")), "repairButton");
    goButton_ = named(makePortButton(portPanel_, tr("GO")), "goButton");
    buyFuelButton_->setToolTip(tr("Buy %1 fuel for %2 money (F)").arg(kFuelPortion).arg(kFuelPrice));
    repairButton_->setToolTip(tr("Repair the hull for %1 money a point (R)").arg(kRepairRate));
    goButton_->setToolTip(tr("Set sail (G)"));
    repairPriceLabel_ = named(makeLabel(portPanel_, "0", true), "repairPriceLabel");
    fuelPriceLabel_ = makeLabel(portPanel_, QString::number(kFuelPrice));

    helmPanel_ = named(new Panel(this), "helmPanel");
    const QColor panel = palette().color(QPalette::Window);
    reverseCaption_ = makeHelmLabel(helmPanel_, tr("Reverse"), readableOn(QColor(0, 128, 0), panel));
    stopCaption_ = makeHelmLabel(helmPanel_, tr("Stop"), readableOn(QColor(255, 0, 0), panel));
    reverseCaption_->setObjectName("reverseCaption");
    stopCaption_->setObjectName("stopCaption");
    fullSpeedCaption_ = makeHelmLabel(helmPanel_, tr("Full speed"), palette().color(QPalette::WindowText));
    // Hidden: they follow the mouse over the sea and nobody reads them.
    mouseXLabel_ = named(new QLabel(helmPanel_), "mouseXLabel");
    mouseYLabel_ = named(new QLabel(helmPanel_), "mouseYLabel");
    mouseXLabel_->setVisible(false);
    mouseYLabel_->setVisible(false);
    speedLever_ = named(new SpeedLever(helmPanel_), "speedLever");
    helmRight_ = named(new Panel(helmPanel_, "->"), "helmRight");
    helmRight_->turnStep = -kHelmStep;  // clockwise
    helmLeft_ = named(new Panel(helmPanel_, "<-"), "helmLeft");
    helmLeft_->turnStep = kHelmStep;  // counter-clockwise
    helmLeft_->setToolTip(tr("Hold to turn to port (A or ,)"));
    helmRight_->setToolTip(tr("Hold to turn to starboard (D or .)"));

    seaView_ = named(new SeaView(this), "seaView");
    layOut();
    repairQuiet_ = new QTimer(this);
    repairQuiet_->setSingleShot(true);
    repairQuiet_->setInterval(kToldAtMostEveryMs);
    connect(repairQuiet_, &QTimer::timeout, this, [this] {
        if (repairButton_->accessibleDescription() != repairDescription_) {
            repairButton_->setAccessibleDescription(repairDescription_);
            repairQuiet_->start();
        }
    });
    nameControls();
    speedLever_->setFocus();
    for (QWidget *control :
         std::initializer_list<QWidget *>{helmLeft_, helmRight_, speedLever_, buyFuelButton_, repairButton_, goButton_})
        control->installEventFilter(this);
}

void Board::setZoom(int zoom)
{
    // Zero and negative zooms count as 1, so no control can be laid out with an empty or negative
    // size.
    zoom = std::max(1, zoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    layOut();
}

void Board::layOut()
{
    // Every place and size as laid out at 1x, times the zoom; the texts at
    // the zoom times their size, measured again at it, so a caption's room
    // comes from its own font.
    const int z = zoom_;
    // Takes 1x numbers only: at zoom 2, at(53, 8, 44, 13) is the rectangle at 106, 16 of size 88
    // by 26. A length already multiplied by z must not go through it.
    const auto at = [z](int x, int y, int w, int h) { return QRect(x * z, y * z, w * z, h * z); };
    setFixedSize(kSize * z);
    // The size is taken from kFontPixels and not from the present font, so zooms do not compound:
    // 11, 22, 33. This comes before everything that measures text below, because the labels and
    // buttons inherit the new size from the board; the bold helm captions do too, as they set only
    // their weight.
    QFont zoomed = font();
    zoomed.setPixelSize(kFontPixels * z);
    setFont(zoomed);
    for (Panel *panel : {statusPanel_, portPanel_, helmPanel_, helmLeft_, helmRight_})
        panel->setLineWidth(z);
    reputationGauge_->setZoom(z);
    hullGauge_->setZoom(z);
    speedLever_->setZoom(z);

    // In real pixels, already zoomed, as widenAroundCentre expects its bounds.
    const int panelWidth = (kSize.width() - kSeaSize.width()) * z;
    statusPanel_->setGeometry(at(kSeaSize.width(), 0, kSize.width() - kSeaSize.width(), kSeaSize.height()));
    moneyLabel_->setGeometry(at(53, 8, 44, 13));
    fitWidth(moneyLabel_);
    reputationGauge_->setGeometry(at(80, 304, 81, 57));
    hullGauge_->setGeometry(at(24, 264, 25, 100));
    hullCaption_->setGeometry(at(24, 248, 25, 13));
    reputationCaption_->setGeometry(at(80, 288, 81, 13));
    moneyCaption_->setGeometry(at(16, 8, 32, 13));
    fitWidth(moneyCaption_);
    // Room for the words of every language, within the panel.
    const int inset = 2 * z;
    // The captions were put back to their laid out width just above, so each widening starts from
    // there and not from what an earlier zoom left.
    widenAroundCentre(hullCaption_, textWidth(hullCaption_), inset, panelWidth - inset);
    widenAroundCentre(reputationCaption_, textWidth(reputationCaption_), inset, panelWidth - inset);
    // A long caption pushes the amount to the right; a short one leaves it in place. At zoom 1 the
    // caption starts at 16 and the amount at 53: a caption 30 wide ends, with the gap of 4, at 50
    // and nothing moves, while one 45 wide moves the amount to 65.
    moneyLabel_->move(std::max(moneyLabel_->x(),
                               moneyCaption_->x() +
                                   moneyCaption_->fontMetrics().horizontalAdvance(moneyCaption_->text()) + 4 * z),
                      moneyLabel_->y());
    portPanel_->setGeometry(at(40, 40, 113, 185));
    buyFuelButton_->setGeometry(at(24, 16, 65, 22));
    repairButton_->setGeometry(at(24, 72, 65, 22));
    goButton_->setGeometry(at(16, 152, 81, 22));
    // The port panel has its size by now; its width sets the right bound, 113 - 2 = 111 at zoom 1.
    for (QToolButton *button : {buyFuelButton_, repairButton_, goButton_})
        widenAroundCentre(button, button->fontMetrics().horizontalAdvance(button->text()) + kButtonMargins * z, inset,
                          portPanel_->width() - inset);
    repairPriceLabel_->setGeometry(at(24, 96, 65, 13));
    fuelPriceLabel_->setGeometry(at(48, 40, 12, 13));
    fitWidth(fuelPriceLabel_);

    helmPanel_->setGeometry(at(0, kSeaSize.height(), kSize.width(), kSize.height() - kSeaSize.height()));
    reverseCaption_->setGeometry(at(176, 6, 48, 13));
    stopCaption_->setGeometry(at(176, 21, 27, 13));
    fullSpeedCaption_->setGeometry(at(176, 104, 59, 13));
    for (QLabel *caption : {reverseCaption_, stopCaption_, fullSpeedCaption_})
        fitWidth(caption);
    mouseXLabel_->setGeometry(at(512, 8, 15, 13));
    mouseYLabel_->setGeometry(at(512, 24, 15, 13));
    speedLever_->setGeometry(at(128, 0, 45, 121));
    helmRight_->setGeometry(at(96, 8, 17, 105));
    helmLeft_->setGeometry(at(32, 8, 17, 105));
    seaView_->setGeometry(at(0, 0, kSeaSize.width(), kSeaSize.height()));
    seaView_->setZoom(z);
}

void Board::nameControls()
{
    // The values first: naming a control may already make its interface.
    // The lever reads from Stop, 0, to Full speed at the top (reverse below
    // it), so that a screen reader's percent of it means what it says.
    new AccessibleValue(speedLever_, QAccessible::Slider, 0, speedLever_->maximum());
    new AccessibleValue(repairPriceLabel_, QAccessible::StaticText, 0, INT_MAX);
    new AccessibleValue(moneyLabel_, QAccessible::StaticText, 0, INT_MAX);
    // An indicator, not a progress bar: a screen reader speaks a progress
    // bar's bare percent whenever it moves; the hull's news comes with its name.
    new AccessibleValue(hullGauge_, QAccessible::Indicator, 0, 100);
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
    // Named, so that a new price is a new value, not a new name.
    repairPriceLabel_->setAccessibleName(tr("Repair price"));
    reputationGauge_->setAccessibleName(tr("Reputation"));
    // The dial has marks but no figures: the figures and the goal in words.
    QStringList marks;
    for (int mark : reputationGauge_->marks())
        marks << QLocale().toString(mark);
    reputationGauge_->setToolTip(tr("The needle shows the average: its marks stand at %1, from left to right. "
                                    "Dock with an average of %2 or more to win.")
                                     .arg(QLocale().createSeparatedList(marks))
                                     .arg(kWinningAverage));
    reputationGauge_->setAccessibleDescription(reputationGauge_->toolTip());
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
    // Setting a name can notify assistive technology, so an unchanged one is not set again.
    if (seaView_->accessibleName() != name)
        seaView_->setAccessibleName(name);
}

// Can be called often: an unchanged text and number are dropped in set, and changes in quick
// succession are merged there.
void Board::showFuel(const QString &text, double fuel)
{
    AccessibleValue::of(seaView_)->set(text, fuel);
}

// Only sets the flag that eventFilter reads. The controls stay enabled, so they look the same and
// the show methods still move them.
void Board::setInputBlocked(bool blocked)
{
    inputBlocked_ = blocked;
}

bool Board::eventFilter(QObject *watched, QEvent *event)
{
    if (inputBlocked_) {
        switch (event->type()) {
        // Swallowed here, so the control never sees them. Other events, such as painting and tool
        // tips, pass on as usual.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Keys go on to the window, for its actions; the lever ignores them.
            event->ignore();
            // True keeps the key from the lever's own handling; because the event is also marked
            // ignored, Qt then offers it to the parent widgets. For the other controls, false
            // leaves the delivery as it is.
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
    // In words: a screen reader does not repeat a bare number the label shows.
    AccessibleValue::of(moneyLabel_)->set(tr("%1 money").arg(money), money);
}

void Board::showReputation(int average)
{
    reputationGauge_->setValue(average);
    AccessibleValue::of(reputationGauge_)->set(tr("Average %1").arg(average), average);
}

void Board::showHull(int hull)
{
    hullGauge_->setValue(hull);
    AccessibleValue::of(hullGauge_)->set(hullWords(hullGauge_->value()), hullGauge_->value());
}

void Board::showRepairPrice(int price)
{
    repairPriceLabel_->setText(QString::number(price));
    AccessibleValue::of(repairPriceLabel_)->set(repairPriceLabel_->text(), price);
    const QString description = tr("Repair the hull for %1 money").arg(price);
    if (description == repairDescription_)
        return;
    repairDescription_ = description;
    if (!repairQuiet_->isActive()) {
        repairButton_->setAccessibleDescription(description);
        repairQuiet_->start();
    }
}

void Board::setEveryControlReachable(bool on)
{
    everyControlReachable_ = on;
    const Qt::FocusPolicy policy = on ? Qt::TabFocus : Qt::NoFocus;
    QWidget *order[] = {speedLever_, goButton_,  buyFuelButton_,   repairButton_,
                        moneyLabel_, hullGauge_, reputationGauge_, seaView_};
    for (QWidget *control : order)
        if (control != speedLever_)
            control->setFocusPolicy(policy);
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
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
