// The controls of the main window and where they stand.
#include "shell/f_ship.h"

#include "shell/auto_label.h"
#include "shell/frame_timer.h"
#include "shell/gauge.h"
#include "shell/panel.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"

namespace {

// Centred labels keep the whole rectangle, so their text stays in the middle as it changes; for
// the others the width given is only a start.
QLabel *Label(QWidget *parent, const QString &text, QRect at, bool centred = false)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(at);
    if (centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    else
        FitWidth(label);  // a plain label sizes itself to its text
    return label;
}

QLabel *HelmLabel(QWidget *parent, const QString &text, QRect at, QColor colour)
{
    QLabel *label = Label(parent, text, at);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // Label() measured the text in the normal weight; bold is wider and would be cut off without a
    // second fit.
    FitWidth(label);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

QToolButton *SpeedButton(QWidget *parent, const QString &text, QRect at)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setGeometry(at);
    button->setFocusPolicy(Qt::NoFocus);  // the lever keeps the keyboard
    return button;
}

}  // namespace

// Builds every control the window's handlers use, each owned by its Qt parent, so none is deleted
// by hand. Positions are relative to that parent: edPort at 40, 40 in Panel3, which starts at x
// 482, stands at 522, 40 in the window.
void TF_Ship::CreateControls()
{
    setWindowTitle("Sorvane");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The parts fill this exactly: 482 for the sea and 185 for Panel3 make 667 across, 368 and 124
    // for Panel4 make 492 down. Change one and the others must follow.
    setFixedSize(667, 492);
    move(215, 109);
    setWindowIcon(QIcon(":/pictures/icon.png"));
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans", "Sans Serif"});
    // 8 * 96 / 72 is 10.67, rounded to 11.
    font.setPixelSize(11);  // 8 point at 96 dots per inch
    // Set before any child is made: children inherit it, and the labels are measured in it as they
    // are created.
    setFont(font);

    Panel3 = new TPanel(this);
    Panel3->setGeometry(482, 0, 185, 368);
    edMoney = Label(Panel3, "edMoney", QRect(53, 8, 44, 13));
    edMood = new TGauge(Panel3, TGauge::Needle, -100, 100, false);
    edMood->setGeometry(80, 304, 81, 57);
    edHull = new TGauge(Panel3, TGauge::VerticalBar, 0, 100, true);
    edHull->setGeometry(24, 264, 25, 100);
    Label1 = Label(Panel3, "Hull", QRect(24, 248, 25, 13), true);
    Label3 = Label(Panel3, "Reputation", QRect(80, 288, 81, 13), true);
    Label4 = Label(Panel3, "Money", QRect(16, 8, 32, 13));
    edPort = new TPanel(Panel3);
    edPort->setGeometry(40, 40, 113, 185);
    edFuel = SpeedButton(edPort, "Buy fuel", QRect(24, 16, 65, 22));
    SpeedButton2 = SpeedButton(edPort, "Repair ship", QRect(24, 72, 65, 22));
    SpeedButton1 = SpeedButton(edPort, "GO", QRect(16, 152, 81, 22));
    lbHull = Label(edPort, "0", QRect(24, 96, 65, 13), true);
    Label2 = Label(edPort, "50", QRect(48, 40, 12, 13));

    Panel4 = new TPanel(this);
    Panel4->setGeometry(0, 368, 667, 124);
    Label5 = HelmLabel(Panel4, "Reverse", QRect(176, 6, 48, 13), QColor(0, 128, 0));
    Label6 = HelmLabel(Panel4, "Stop", QRect(176, 21, 27, 13), QColor(255, 0, 0));
    Label7 = HelmLabel(Panel4, "Full speed", QRect(176, 104, 59, 13), palette().color(QPalette::WindowText));
    lbX = Label(Panel4, "lbX", QRect(512, 8, 15, 13));
    lbY = Label(Panel4, "lbY", QRect(512, 24, 15, 13));
    // Hidden, yet DXDraw1MouseMove still writes the pointer's position into both.
    lbX->setVisible(false);
    lbY->setVisible(false);
    edSpeed = new TSpeedLever(Panel4);
    edSpeed->setGeometry(128, 0, 45, 121);
    Panel2 = new TPanel(Panel4, "->");
    Panel2->setGeometry(96, 8, 17, 105);
    // The Tag is what Panel1MouseDown hands to HelmDown: its sign tells the two helm panels apart,
    // -3 for "->" and 3 for "<-".
    Panel2->Tag = -3;
    Panel1 = new TPanel(Panel4, "<-");
    Panel1->setGeometry(32, 8, 17, 105);
    Panel1->Tag = 3;

    DXDraw1 = new TSeaView(this);
    // This size also becomes the size of the sea, as SetUpDrawingArea makes the surface from it.
    DXDraw1->setGeometry(0, 0, 482, 368);

    tmGame = new QTimer(this);
    // Five ticks a second; the precise type avoids the few percent of drift Qt allows a coarse
    // timer.
    tmGame->setInterval(200);
    tmGame->setTimerType(Qt::PreciseTimer);
    DXTimer1 = new TFrameTimer(this);
    edSpeed->setFocus();
}

// Needs CreateControls to have run, and must run once only, since a second connection would call
// each handler twice.
void TF_Ship::ConnectEvents()
{
    connect(tmGame, &QTimer::timeout, this, &TF_Ship::tmGameTimer);
    connect(DXTimer1, &TFrameTimer::Timer, this, &TF_Ship::DXTimer1Timer);
    connect(DXDraw1, &TSeaView::MouseMoved, this, &TF_Ship::DXDraw1MouseMove);
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_Ship::SpeedButton1Click);
    connect(edFuel, &QToolButton::clicked, this, &TF_Ship::edFuelClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TF_Ship::SpeedButton2Click);
    // Also emitted when code moves the lever, but not when the value stays the same.
    connect(edSpeed, &QSlider::valueChanged, this, &TF_Ship::edSpeedChange);
    // Both panels share one pair of handlers; the sender passed with MouseDown says which was
    // pressed.
    for (TPanel *helm : {Panel1, Panel2}) {
        connect(helm, &TPanel::MouseDown, this, &TF_Ship::Panel1MouseDown);
        connect(helm, &TPanel::MouseUp, this, &TF_Ship::Panel1MouseUp);
    }
}
