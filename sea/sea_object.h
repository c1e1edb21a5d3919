#pragma once
// An island (a port), a rock or a drifting cloud: a square of the sea that
// may cost the ship hull and reputation, and that drifts back onto the sea
// at random when it leaves it.
#include "sea/moving_sprite.h"

#include <cmath>

class Random;
struct World;

constexpr int kDepthGround = 1000;  // islands and rocks, beneath the ship
constexpr int kDepthCloud = 1500;   // above the ship

class SeaObject : public MovingSprite {
public:
    // Any other value may be stored; it keeps the depth as it was.
    enum class Kind { Island = 0, Rock = 1, Cloud = 2 };

    // Joins the world's engine; the world's generator re-rolls the object
    // when it drifts off the sea (kSeaSize).
    explicit SeaObject(World &world);

    Kind kind = Kind::Island;
    double damage = 0;   // hull points per tick of contact
    int side = 0;        // side of the square the object covers and is drawn in, in pixels
    double penalty = 0;  // reputation points per tick of contact

    // Stores the kind and sets the depth that goes with it.
    void setKind(Kind kind);
    // Re-rolls position, heading, penalty, damage, side and speed.
    void scatter();
    // Whether the point lies strictly inside the object's square.
    bool covers(double px, double py) const;
    // Whether its centre lies within the sea; one outside is re-rolled as it moves.
    bool liesInSea() const;
    // Whether its advance leaves it exactly as it is: no speed along a real
    // heading, and its centre in the sea.
    bool staysPut() const { return speed == 0 && std::isfinite(heading) && liesInSea(); }
    void advance() override;
    void draw(Surface &target) const override;
    // An island or rock that lies where the chart put it.
    bool isStill() const override { return speed == 0; }
    void appendDrawState(std::vector<qint64> &state) const override;

private:
    Random &random_;  // the world's
};
