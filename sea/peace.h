#pragma once
// The sea objects: TPeace moves along its heading, TMarine is an island,
// rock or cloud, TShip is the player's ship.
#include "sea/sprite.h"

class TRandom;

class TPeace : public TSprite {
public:
    explicit TPeace(TSpriteEngine *engine);

    double Speed = 0;  // each Advance moves Speed / 5 pixels
    double Angle = 0;  // degrees, counter-clockwise on the screen, 0 = right

    // One step along the heading.
    virtual void Advance();

private:
    // The direction of the last heading stepped along; headings change
    // seldom, so the trigonometry is done once per heading.
    double stepAngle_ = 0, stepCos_ = 1, stepSin_ = 0;
};

enum TMarineKind { kIsland = 0, kRock = 1, kCloud = 2 };

class TMarine : public TPeace {
public:
    // The generator re-rolls the object when it drifts off the sea; not owned.
    TMarine(TSpriteEngine *engine, TRandom &random);

    int Kind = kIsland;
    double Damage = 0;   // hull points per tick of contact
    int Range = 0;       // side of the covered square, in pixels
    int MaxX = 0, MaxY = 0;  // the sea area
    double Penalty = 0;  // reputation points per tick of contact

    // Stores the kind and sets the depth that goes with it.
    void SetKind(int kind);
    // Re-rolls position, heading, penalty, damage, size and speed.
    void Scatter();
    // Whether the point lies strictly inside the object's square.
    bool Covers(double px, double py) const;
    void Advance() override;
    void DrawSelf(TSurface &target) override;

private:
    TRandom &random_;
};

class TShip : public TPeace {
public:
    explicit TShip(TSpriteEngine *engine);

    double Fuel = 300;
    double Hull = 100;
    bool InPort = false;
    int LastPort = 0;  // index in Items of the island docked at last
    int FuelMax = 500;
    double Rating = 0;
    int Ticks = 0;
    int PortTicks = 0;
    int Money = 0;

    void Advance() override;
    void DrawSelf(TSurface &target) override;
};

constexpr int kDepthGround = 1000;
constexpr int kDepthShip = 1200;
constexpr int kDepthCloud = 1500;
