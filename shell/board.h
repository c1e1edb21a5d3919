#pragma once
// The board: the 667 x 492 play area in the middle of the window, the
// sea view at the top left, the status panel on the right with the money,
// the port panel and the gauges, and the helm panel along the bottom with
// the helm panels and the speed lever. It only holds and places controls;
// the window wires them to the rules. At zoom N it is N times its size in
// each dimension, every control in its place N times over and every text at
// N times its font size; at 1 it is as laid out.
#include <QWidget>

class Gauge;
class Panel;
class QLabel;
class QToolButton;
class QTimer;
class SeaView;
class SpeedLever;

class Board : public QWidget {
    Q_OBJECT
public:
    explicit Board(QWidget *parent);

    static constexpr QSize kSize{667, 492};
    // The board's text size at 1x: 8 point at 96 dots per inch.
    static constexpr int kFontPixels = 11;

    // The whole board at a zoom of 1 or more; its size is kSize times it.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }

    SeaView *seaView() const { return seaView_; }
    Panel *portPanel() const { return portPanel_; }
    Panel *helmLeft() const { return helmLeft_; }
    Panel *helmRight() const { return helmRight_; }
    QToolButton *buyFuelButton() const { return buyFuelButton_; }
    QToolButton *repairButton() const { return repairButton_; }
    QToolButton *goButton() const { return goButton_; }
    SpeedLever *speedLever() const { return speedLever_; }

    void showMoney(int money);
    void showReputation(int average);
    void showHull(int hull);
    void showRepairPrice(int price);
    // The lever put at a position without it asking the ship for that speed.
    void showSpeed(int position);
    // What the sea view tells assistive technology: the sea's name, and the
    // tank (the fuel has no control of its own; the circle shows it).
    void showSeaName(const QString &name);
    void showFuel(const QString &text, double fuel);
    // The hidden labels that follow the mouse over the sea.
    void showMousePosition(int x, int y);
    // While somebody else has the helm (the demo or a replay), the helm panels, the
    // lever and the port buttons take no mouse or key; they only show.
    void setInputBlocked(bool blocked);
    // Tab reaches GO, Buy fuel, Repair ship and the readouts (money, hull,
    // reputation, the sea with its fuel) as well as the lever; otherwise the
    // lever alone takes the keyboard, as the board always has.
    void setEveryControlReachable(bool on);
    bool isEveryControlReachable() const { return everyControlReachable_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Names every control for assistive technology, and gives values to those that show one.
    void nameControls();
    void showLeverPosition();
    // Places every control at the zoom.
    void layOut();

    Panel *statusPanel_, *portPanel_, *helmPanel_, *helmLeft_, *helmRight_;
    QToolButton *buyFuelButton_, *repairButton_, *goButton_;
    QLabel *moneyLabel_, *repairPriceLabel_, *mouseXLabel_, *mouseYLabel_;
    QLabel *hullCaption_, *reputationCaption_, *moneyCaption_, *fuelPriceLabel_;
    QLabel *reverseCaption_, *stopCaption_, *fullSpeedCaption_;
    Gauge *reputationGauge_, *hullGauge_;
    SpeedLever *speedLever_;
    SeaView *seaView_;
    int zoom_ = 1;
    bool inputBlocked_ = false;
    bool everyControlReachable_ = false;
    // The repair's price as its button describes it: told at most once a
    // second, as it changes with every tick under a cloud.
    QString repairDescription_;
    QTimer *repairQuiet_;
};
