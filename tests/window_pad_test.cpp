// The gamepad through the real window, offscreen, with SDL's virtual
// joystick as the pad: no device needed. Each button and stick to its
// command on the board, the helm held at its own pace, boxes and menus
// answered by the pad, pads plugged in and out, and a voyage sailed by pad
// that the checker proves.
#include "display/image_list.h"
#include "input/gamepad.h"
#include "sea/ship.h"
#include "shell/board.h"
#include "shell/panel.h"
#include "shell/sea_view.h"
#include "shell/speed_lever.h"
#include "storage/voyage_check.h"
#include "tests/window_kit.h"

#include <QDir>
#include <QMenu>
#include <SDL.h>

namespace {

// A pad that SDL takes for a game controller, its buttons and axes in SDL's
// own order, plugged in for as long as it lives.
class VirtualPad {
public:
    explicit VirtualPad(const char *name = "Sorvane Test Pad")
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
        if (!joystick_)
            qFatal("no virtual joystick: %s", SDL_GetError());
        for (auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
            axis(trigger, 0);
    }
    ~VirtualPad()
    {
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
    }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down); }
    // An axis as a game controller reads it: a stick from -32768 to 32767, a
    // trigger from 0 (let go) to 32767; a virtual joystick's triggers span
    // the whole range.
    void axis(SDL_GameControllerAxis a, Sint16 value)
    {
        const bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        SDL_JoystickSetVirtualAxis(joystick_, a, trigger ? Sint16(value * 2 - 32768) : value);
    }

private:
    int index_ = -1;
    SDL_Joystick *joystick_ = nullptr;
};

// Once the condition holds, as events are served (a box's or a held helm's
// own loop's too), the act runs, once.
class WhenThen {
public:
    WhenThen(std::function<bool()> when, std::function<void()> then) : when_(std::move(when)), then_(std::move(then))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (done_ || !when_())
                return;
            done_ = true;
            timer_.stop();
            then_();
        });
        timer_.start(1);
    }
    bool done() const { return done_; }

private:
    std::function<bool()> when_;
    std::function<void()> then_;
    QTimer timer_;
    bool done_ = false;
};

QMessageBox *boxOpen()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// The window with a pad plugged in and taken.
struct Pad : WindowFixture {
    std::unique_ptr<VirtualPad> pad;
    SpeedLever *lever = nullptr;
    void SetUp() override
    {
        WindowFixture::SetUp();
        lever = part<SpeedLever>(w, "speedLever");
        ASSERT_TRUE(w.gamepad().hasLibrary());
        pad = std::make_unique<VirtualPad>();
        read();
        ASSERT_EQ(w.gamepad().padName(), "Sorvane Test Pad");
    }
    // The window reads the pad and does what it says.
    void read()
    {
        w.gamepad().poll();
        QCoreApplication::processEvents();
    }
    void tap(SDL_GameControllerButton b)
    {
        pad->button(b, true);
        read();
        pad->button(b, false);
        read();
    }
    void push(SDL_GameControllerAxis a, Sint16 value)
    {
        pad->axis(a, value);
        read();
        pad->axis(a, 0);
        read();
    }
};

// A control as the pad moves it: one of its buttons, or an axis pushed.
struct Move {
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
    Sint16 value = 0;
};

TEST_F(Pad, EachButtonAndStickIsItsCommandOnTheBoard)
{
    part<QTimer>(w, "gameTimer")->stop();  // the ship stays where the case puts it
    DialogAnswerer answerer;               // none is expected: any box is a fault, and said
    const struct {
        const char *what;
        Move move;
        std::function<void()> before;
        std::function<bool()> done;
    } cases[] = {
        {"X buys fuel",
         {SDL_CONTROLLER_BUTTON_X},
         [&] {
             ship->money = 600;
             ship->fuel = 100;
         },
         [&] { return ship->fuel > 100; }},
        {"Y repairs",
         {SDL_CONTROLLER_BUTTON_Y},
         [&] {
             ship->money = 600;
             ship->hull = 90;
         },
         [&] { return ship->hull == 100; }},
        {"the right trigger: the lever a step toward Full speed",
         {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000},
         [&] { lever->setValue(2); },
         [&] { return lever->value() == 3 && ship->speed == 3; }},
        {"the left trigger: a step toward Reverse",
         {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000},
         [&] { lever->setValue(2); },
         [&] { return lever->value() == 1 && ship->speed == 1; }},
        {"the right stick up: toward Full speed",
         {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_RIGHTY, -30000},
         [&] { lever->setValue(2); },
         [&] { return lever->value() == 3; }},
        {"the right stick down: toward Reverse",
         {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_RIGHTY, 30000},
         [&] { lever->setValue(2); },
         [&] { return lever->value() == 1; }},
        {"a stick barely touched does nothing",
         {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 6000},
         [&] { lever->setValue(2); },
         [&] { return lever->value() == 2; }},
        {"A sets sail", {SDL_CONTROLLER_BUTTON_A}, [] {}, [&] { return !ship->inPort; }},
        {"Start pauses", {SDL_CONTROLLER_BUTTON_START}, [] {}, [&] { return w.voyage().isPaused(); }},
        {"Start again sails on", {SDL_CONTROLLER_BUTTON_START}, [] {}, [&] { return !w.voyage().isPaused(); }},
    };
    for (const auto &c : cases) {
        c.before();
        if (c.move.button != SDL_CONTROLLER_BUTTON_INVALID)
            tap(c.move.button);
        else
            push(c.move.axis, c.move.value);
        EXPECT_TRUE(c.done()) << c.what;
    }
    EXPECT_EQ(answerer.seen, QStringList());
}

TEST_F(Pad, TheStickOrDpadHoldsTheHelmStepByStepUntilLetGo)
{
    const struct {
        const char *what;
        Move move;
        const char *panel;
        double step;
    } cases[] = {
        {"left stick to port", {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX, -30000}, "helmLeft", 3},
        {"left stick to starboard", {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_LEFTX, 30000}, "helmRight", -3},
        {"d-pad left", {SDL_CONTROLLER_BUTTON_DPAD_LEFT}, "helmLeft", 3},
        {"d-pad right", {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, "helmRight", -3},
    };
    for (const auto &c : cases) {
        ship->heading = 0;
        const auto set = [&](bool on) {
            if (c.move.button != SDL_CONTROLLER_BUTTON_INVALID)
                pad->button(c.move.button, on);
            else
                pad->axis(c.move.axis, on ? c.move.value : 0);
        };
        Panel *panel = part<Panel>(w, c.panel);
        double atRelease = 1e9;
        bool sunken = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (std::abs(ship->heading) >= 9 && atRelease > 1e8) {
                sunken = panel->frameShadow() == QFrame::Sunken;
                atRelease = ship->heading;
                set(false);
                w.gamepad().poll();  // inside the held helm: the pad lets go
            }
        });
        watch.start(1);
        set(true);
        read();  // returns when the helm lets go
        watch.stop();
        EXPECT_EQ(atRelease, 3 * c.step) << c.what;
        EXPECT_EQ(ship->heading, atRelease) << c.what << ": no step after the release";
        EXPECT_TRUE(sunken) << c.what;
        EXPECT_EQ(panel->frameShadow(), QFrame::Raised) << c.what;
        EXPECT_FALSE(w.voyage().isHelmHeld()) << c.what;
    }
}

TEST_F(Pad, BoxesAndMenusAreAnsweredByThePad)
{
    // A box that tells: A is its OK.
    ship->money = 0;
    WhenThen told(boxOpen, [&] { tap(SDL_CONTROLLER_BUTTON_A); });
    tap(SDL_CONTROLLER_BUTTON_X);  // no money: the box
    EXPECT_TRUE(told.done());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A question: B is its No; the d-pad moves to Yes and A takes it.
    w.setSail();  // a command: a new voyage asks first
    const QString voyageFile = w.voyageFile();
    for (const bool yes : {false, true}) {
        QString asked;
        WhenThen answer(boxOpen, [&] {
            QMessageBox *box = boxOpen();
            asked = box->text();
            if (!yes) {
                tap(SDL_CONTROLLER_BUTTON_B);
                return;
            }
            box->button(QMessageBox::No)->setFocus();
            const auto step = box->layoutDirection() == Qt::LeftToRight ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                                                                        : SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
            for (int i = 0; i < 3 && QApplication::focusWidget() != box->button(QMessageBox::Yes); ++i)
                tap(step);
            tap(SDL_CONTROLLER_BUTTON_A);
        });
        part<QAction>(w, "newVoyageAction")->trigger();
        EXPECT_FALSE(asked.isEmpty());
        EXPECT_EQ(w.voyageFile() == voyageFile, !yes) << (yes ? "Yes: a new voyage" : "No: the voyage kept");
    }

    // Back opens the menus; the d-pad goes through them and B closes them.
    activate(w);
    tap(SDL_CONTROLLER_BUTTON_BACK);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "&Game");
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_NE(QApplication::activePopupWidget(), menu) << "the next menu";
    tap(SDL_CONTROLLER_BUTTON_B);
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The chooser: the d-pad goes from sea to sea, A sails the one chosen.
    ASSERT_EQ(w.voyage().map(), 0);
    WhenThen choose([] { return QApplication::activeModalWidget() && !boxOpen(); },
                    [&] {
                        tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
                        tap(SDL_CONTROLLER_BUTTON_A);
                    });
    w.chooseSea();
    EXPECT_TRUE(choose.done());
    EXPECT_EQ(w.voyage().map(), 1) << "the sea after the first";
}

TEST_F(Pad, PadsPluggedInAndOutAreFollowedAndShownInSettings)
{
    QAction *found = part<QAction>(w, "padFoundAction");
    EXPECT_EQ(found->text(), "Sorvane Test Pad");
    // Unplugged while it holds the helm: the helm is let go with it.
    pad->axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    WhenThen unplug([&] { return w.voyage().isHelmHeld(); },
                    [&] {
                        pad.reset();
                        w.gamepad().poll();
                    });
    read();  // returns when the helm lets go
    EXPECT_FALSE(w.voyage().isHelmHeld());
    EXPECT_EQ(w.gamepad().padName(), "");
    EXPECT_EQ(found->text(), "No gamepad found");
    // Another plugged in: it is taken, and its name shown as it is.
    pad = std::make_unique<VirtualPad>("Pad & Stick");
    read();
    EXPECT_EQ(w.gamepad().padName(), "Pad & Stick");
    EXPECT_EQ(found->text(), "Pad && Stick");
}

TEST_F(Pad, AVoyageSailedByPadIsProvedByTheChecker)
{
    part<QTimer>(w, "gameTimer")->stop();  // the test's own ticks
    tap(SDL_CONTROLLER_BUTTON_A);
    for (int t = 0; t < 120; ++t) {
        if (t % 20 == 5)
            push(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
        if (t == 60) {
            WhenThen letGo([&] { return w.voyage().isHelmHeld(); },
                           [&] {
                               pad->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
                               w.gamepad().poll();
                           });
            pad->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
            read();
        }
        w.onGameTick();
    }
    const QString file = w.voyageFile();
    ASSERT_FALSE(file.isEmpty());
    w.close();
    const VoyageCheck check =
        checkVoyageFile(QDir(data.filePath("voyages")).filePath(file), ImageList::loadGamePictures());
    EXPECT_TRUE(check.fits) << check.line.toStdString();
}

// SDL stays off the way to the first frame: the pad starts once the sea is
// on the screen, and then without being asked.
TEST(PadStart, ThePadStartsOnceTheFirstFrameIsShown)
{
    QTemporaryDir data;
    MainWindow w{testWindow(data)};
    const auto started = [&w] { return w.findChild<Gamepad *>() != nullptr; };
    bool shown = false;
    bool startedBeforeFrame = false;
    QObject::connect(w.board().seaView(), &SeaView::firstFrameShown, &w, [&] {
        shown = true;
        startedBeforeFrame = started();
    });
    showAndWait(w);
    EXPECT_TRUE(waitFor(started));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(startedBeforeFrame);
}

}  // namespace
