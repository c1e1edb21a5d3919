/*
 * Finds how a logged game ended and reduces a world to one 64-bit number. stateHash feeds the
 * ship's values, then the generator's state, through Fnv. Their order and width shape the result,
 * so changing either makes hashes already logged stop matching.
 */
#include "rules/voyage_log.h"

#include <cstring>

const VoyageEvent *VoyageLog::end() const
{
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->kind == VoyageEvent::Kind::End)
            return &*it;
        // Only answers may follow the end: End, Answer gives the End, while a log whose last event
        // is a Check or Stop gives null.
        if (it->kind != VoyageEvent::Kind::Answer)
            return nullptr;
    }
    return nullptr;
}

namespace {

// FNV-1a over the values' bytes: small, fixed, the same everywhere.
class Fnv {
public:
    void add(const void *data, std::size_t size)
    {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001b3ULL;
        }
    }
    void addDouble(double v)
    {
        std::uint64_t bits;
        // The raw bits are hashed, unrounded, so even 0.0 and -0.0 differ.
        std::memcpy(&bits, &v, sizeof bits);
        addWord(bits);
    }
    void addWord(std::uint64_t v)
    {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<unsigned char>(v >> (8 * i));  // little-endian on every machine
        add(bytes, sizeof bytes);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t stateHash(const World &world)
{
    Fnv h;
    if (const Ship *ship = world.ship) {
        for (double v : {ship->x, ship->y, ship->heading, ship->speed, ship->fuel, ship->hull, ship->reputation})
            h.addDouble(v);
        for (int v : {ship->money, ship->ticks, ship->ticksSailed, ship->ticksInPort, ship->lastPort, ship->portsDocked,
                      int(ship->inPort)})
            h.addWord(std::uint64_t(std::int64_t(v)));
    }
    // Without a ship this word alone makes the hash.
    h.addWord(world.random.state());
    return h.value();
}
