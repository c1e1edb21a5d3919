#pragma once
// A game controller as the game reads it, whatever pad it is: a few buttons
// pressed and released. SDL 2's GameController API reads the pad; it is
// loaded on demand, and nothing outside input/ knows it. Without the library
// (or with SORVANE_GAMEPAD off) the gamepad finds no pad and says nothing.
#include <QObject>
#include <QString>
#include <QTimer>
#include <bitset>

struct SdlLibrary;

// The pad's buttons as the game uses them. The d-pad's directions are also
// the left stick pushed that way; LeverUp is the right trigger or the right
// stick pushed up, LeverDown the left trigger or the right stick pulled down.
enum class PadButton { A, B, X, Y, Start, Back, Up, Down, Left, Right, LeverUp, LeverDown };
constexpr int kPadButtons = int(PadButton::LeverDown) + 1;

class Gamepad : public QObject {
    Q_OBJECT
public:
    explicit Gamepad(QObject *parent = nullptr);
    ~Gamepad() override;

    // SDL 2 was found: pads can be used.
    bool hasLibrary() const { return sdl_ != nullptr; }
    // The pad in use, as it names itself; empty while there is none.
    QString padName() const { return padName_; }
    // Reads what changed since the last reading: pads plugged in or out, and
    // the pad's buttons and sticks. The gamepad's own timer calls it.
    void poll();

signals:
    // A pad was plugged in and taken, or the one in use went.
    void padChanged();
    void pressed(PadButton button);
    void released(PadButton button);

private:
    using Buttons = std::bitset<kPadButtons>;
    void take(int deviceIndex);
    void letGo();
    Buttons read();
    void follow(const Buttons &now);
    void pollAtPace();

    const SdlLibrary *sdl_ = nullptr;
    void *pad_ = nullptr;  // SDL_GameController, owned: closed by letGo
    int padId_ = -1;       // its joystick's instance id
    QString padName_;
    Buttons held_;
    Buttons sticks_;  // the stick and trigger directions past their dead zone, kept until they come back
    QTimer timer_;
};
