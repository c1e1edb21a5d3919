// The game built without gamepads (SORVANE_GAMEPAD off): the same gamepad,
// which never finds a pad.
#include "input/gamepad.h"

Gamepad::Gamepad(QObject *parent) : QObject(parent) {}

Gamepad::~Gamepad() = default;

void Gamepad::poll() {}
