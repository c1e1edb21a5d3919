#include "input/gamepad.h"

#include "input/sdl_library.h"

#include <array>
#include <utility>

namespace {

// How often the pad is read: often enough that a press is felt at once
// while one is plugged in; without one, only to notice one plugged in.
constexpr int kPollWithPadMs = 16;
constexpr int kPollWithoutPadMs = 500;
// A stick or trigger counts as pushed past half its travel, and as let go
// below a quarter, so that a hand resting near the middle does not flicker.
constexpr int kPushed = 16384;
constexpr int kLetGo = 8192;

constexpr std::array<std::pair<SDL_GameControllerButton, PadButton>, 10> kButtonOf{{
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
}};

// An axis's direction that stands for a button: the axis, and the sign of
// its push (SDL's sticks are negative up and left; triggers only positive).
struct AxisPush {
    SDL_GameControllerAxis axis;
    int sign;
    PadButton button;
};
constexpr std::array<AxisPush, 8> kAxisPushes{{
    {SDL_CONTROLLER_AXIS_LEFTX, -1, PadButton::Left},
    {SDL_CONTROLLER_AXIS_LEFTX, +1, PadButton::Right},
    {SDL_CONTROLLER_AXIS_LEFTY, -1, PadButton::Up},
    {SDL_CONTROLLER_AXIS_LEFTY, +1, PadButton::Down},
    {SDL_CONTROLLER_AXIS_RIGHTY, -1, PadButton::LeverUp},
    {SDL_CONTROLLER_AXIS_RIGHTY, +1, PadButton::LeverDown},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, +1, PadButton::LeverUp},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, +1, PadButton::LeverDown},
}};

}  // namespace

Gamepad::Gamepad(QObject *parent) : QObject(parent)
{
    sdl_ = loadSdlLibrary();
    if (sdl_) {
        // The game's window is Qt's: SDL opens none, reads the pad whatever
        // window has the focus, and leaves the game's signals to the game.
        sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl_->SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (sdl_->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            sdl_ = nullptr;
    }
    if (!sdl_)
        return;
    connect(&timer_, &QTimer::timeout, this, &Gamepad::poll);
    timer_.start(kPollWithoutPadMs);
}

Gamepad::~Gamepad()
{
    if (!sdl_)
        return;
    if (pad_)
        sdl_->SDL_GameControllerClose(static_cast<SDL_GameController *>(pad_));
    sdl_->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::poll()
{
    if (!sdl_)
        return;
    SDL_Event event;
    while (sdl_->SDL_PollEvent(&event)) {
        if (event.type == SDL_CONTROLLERDEVICEADDED && !pad_)
            take(event.cdevice.which);  // a device index
        else if (event.type == SDL_CONTROLLERDEVICEREMOVED && pad_ && event.cdevice.which == padId_)
            letGo();  // an instance id
    }
    if (pad_)
        follow(read());
}

void Gamepad::take(int deviceIndex)
{
    if (!sdl_->SDL_IsGameController(deviceIndex))
        return;
    SDL_GameController *pad = sdl_->SDL_GameControllerOpen(deviceIndex);
    if (!pad)
        return;
    pad_ = pad;
    padId_ = sdl_->SDL_JoystickInstanceID(sdl_->SDL_GameControllerGetJoystick(pad));
    const char *name = sdl_->SDL_GameControllerName(pad);
    padName_ = name && *name ? QString::fromUtf8(name) : tr("Gamepad");
    sticks_.reset();
    pollAtPace();
    emit padChanged();
}

void Gamepad::letGo()
{
    follow({});  // what was held is let go with the pad
    sdl_->SDL_GameControllerClose(static_cast<SDL_GameController *>(pad_));
    pad_ = nullptr;
    padId_ = -1;
    padName_.clear();
    // Another pad still plugged in takes over.
    for (int i = 0; i < sdl_->SDL_NumJoysticks() && !pad_; ++i)
        take(i);
    if (!pad_) {
        pollAtPace();
        emit padChanged();
    }
}

Gamepad::Buttons Gamepad::read()
{
    auto *pad = static_cast<SDL_GameController *>(pad_);
    Buttons now;
    for (const auto &[sdlButton, button] : kButtonOf)
        if (sdl_->SDL_GameControllerGetButton(pad, sdlButton))
            now.set(size_t(button));
    Buttons sticks;
    for (size_t i = 0; i < kAxisPushes.size(); ++i) {
        const AxisPush &push = kAxisPushes[i];
        const int along = push.sign * sdl_->SDL_GameControllerGetAxis(pad, push.axis);
        // Past half its travel it is pushed; it stays pushed until it is
        // back below a quarter.
        if (along > kPushed || (sticks_[i] && along > kLetGo))
            sticks.set(i);
    }
    sticks_ = sticks;
    for (size_t i = 0; i < kAxisPushes.size(); ++i)
        if (sticks_[i])
            now.set(size_t(kAxisPushes[i].button));
    return now;
}

void Gamepad::follow(const Buttons &now)
{
    // What was let go first: a d-pad rocked from left to right lets go of
    // the left before it presses the right.
    const Buttons before = held_;
    held_ = now;
    for (int b = 0; b < kPadButtons; ++b)
        if (before[size_t(b)] && !now[size_t(b)])
            emit released(PadButton(b));
    for (int b = 0; b < kPadButtons; ++b)
        if (!before[size_t(b)] && now[size_t(b)])
            emit pressed(PadButton(b));
}

void Gamepad::pollAtPace()
{
    timer_.start(pad_ ? kPollWithPadMs : kPollWithoutPadMs);
}
