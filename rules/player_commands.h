#pragma once
// The commands a player gives, one at a time: a step of the helm, the
// lever, and the port panel's three buttons. The voyage carries them out;
// whoever plays without hands (the reference captain, a recorded voyage)
// gives them through this, so that a window can show each on its controls.
class PlayerCommands {
public:
    virtual ~PlayerCommands() = default;
    virtual void turnHelm(int turnStep) = 0;  // one step: degrees, counter-clockwise
    virtual void setSpeed(int position) = 0;  // the lever, -1 to 5
    virtual void setSail() = 0;
    virtual void buyFuel() = 0;
    virtual void repairShip() = 0;
};
