#pragma once

namespace lark {

/// What a player can hold. The numbers are the keys in stored profiles, and the names go to analytics.
enum class ItemID {
    coin = 0,
    life = 1,
    lifeslot = 2,
    noads = 3,

    extramoves = 10,
    paint = 11,
    surprise = 12,
    pearl = 13,
    spin = 14,
    chippieces = 15,
    surveys = 16,
    proggress = 17,
    percentage = 18,

    glove = 100,
    firework = 101,
    tornado = 102,
    test = 103,
    discoball = 104,
    poweritup = 105,
    rainbowball = 106,
    crisscross = 107,
    atomicbomb = 108,
    magichand = 109,
    magichammer = 110,
    kaboom = 111,
    doubletrouble = 112,
};

}  // namespace lark
