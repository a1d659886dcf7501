#pragma once

// The ten customers: where the game puts each one's eyes, sad face, closed eyes and order
// bubble (y-up positions in the body picture), the body picture's size that follows from
// them, and the look that makes each one a different person. One drawing reads all of it.

#include <cstddef>

#include "core/Style.h"
#include "game/layout/CustomerLayout.h"

namespace artgen::customer {

struct Placement {
    double bodyY;  // centre of the body on screen while standing at the counter
    double eyeX, eyeY, sadX, sadY, closedX, closedY, bubbleX, bubbleY;
    int width, height;  // body picture: the face is centred, the eyes land about 440-465 on screen
};

enum class Hair { Ponytail, ShortCurly, BaldTufts, Cap, Afro, Bob, Spiky, Bun, SidePart, Hijab };
enum class Outfit { StripedTee, Flannel, VestBowTie, KidTee, DotTop, Sweater, Hoodie, Cardigan, Suit, Denim };
enum class Mouth { OpenSmile, Grin, SoftSmile, CatSmile };
enum class Facial { None, Beard, Moustache, Stubble };

struct Look {
    Rgb skin, hair, iris, clothes, accent;
    Hair hairStyle;
    Outfit outfit;
    Mouth mouth;
    Facial facial;
    double headR;   // head radius
    double jaw;     // 0 round chin .. 1 square jaw
    double eyeSep;  // half the distance between the eye centres
    double eyeRx, eyeRy;
    bool lashes, freckles, glasses, earrings, wrinkles;
    Rgb lips;  // lipstick (only drawn when it differs from the skin)
};

constexpr int kCustomerCount = ::game::layout::kCustomerCount;

// The game's placement of character `n` (1..10) with the size of its body picture.
constexpr Placement placed(int n, int width, int height) {
    const ::game::layout::CustomerPlacement& c = ::game::layout::kCustomerPlacements[static_cast<size_t>(n - 1)];
    return {c.bodyY,        c.eye.x,    c.eye.y,    c.sad.x, c.sad.y, c.closedEyes.x,
            c.closedEyes.y, c.bubble.x, c.bubble.y, width,   height};
}

constexpr Placement kPlacements[kCustomerCount] = {
    placed(1, 132, 294), placed(2, 182, 340), placed(3, 152, 436), placed(4, 148, 300), placed(5, 178, 478),
    placed(6, 132, 358), placed(7, 132, 304), placed(8, 178, 482), placed(9, 166, 392), placed(10, 182, 478),
};

constexpr Rgb kNoLips = Rgb(-1, -1, -1);

// Young woman with an auburn ponytail; big bearded man in flannel; grandpa with glasses
// and a bow tie; a kid in a cap; a woman with an afro and hoops; a girl with a black bob
// and a bow; a blond lad in a hoodie; granny with a bun and pearls; a man in a suit; a
// woman in a hijab.
const Look looks[kCustomerCount] = {
    {Rgb::hex(0xFAD4B6),
     Rgb::hex(0xB4532A),
     Rgb::hex(0x3E9A5A),
     Rgb::hex(0xF26B5B),
     Rgb::hex(0xFFF1DE),
     Hair::Ponytail,
     Outfit::StripedTee,
     Mouth::OpenSmile,
     Facial::None,
     53,
     0.1,
     19.3,
     14.8,
     16.6,
     true,
     true,
     false,
     false,
     false,
     Rgb::hex(0xE8646A)},
    {Rgb::hex(0x8A5636),
     Rgb::hex(0x2A1B14),
     Rgb::hex(0x5A3A22),
     Rgb::hex(0xC73B2E),
     Rgb::hex(0x7A1F18),
     Hair::ShortCurly,
     Outfit::Flannel,
     Mouth::Grin,
     Facial::Beard,
     63,
     0.75,
     21.8,
     14.8,
     16.2,
     false,
     false,
     false,
     false,
     false,
     kNoLips},
    {Rgb::hex(0xF4CBAA),
     Rgb::hex(0xD8D4CE),
     Rgb::hex(0x5B8FC9),
     Rgb::hex(0x9A6B45),
     Rgb::hex(0xD8342B),
     Hair::BaldTufts,
     Outfit::VestBowTie,
     Mouth::SoftSmile,
     Facial::Moustache,
     56,
     0.35,
     20.3,
     14.8,
     16.4,
     false,
     false,
     true,
     false,
     true,
     kNoLips},
    {Rgb::hex(0xE3AA7C),
     Rgb::hex(0x6A3F22),
     Rgb::hex(0x6B4423),
     Rgb::hex(0xFFC83A),
     Rgb::hex(0xE8412C),
     Hair::Cap,
     Outfit::KidTee,
     Mouth::OpenSmile,
     Facial::None,
     58,
     0.0,
     21.3,
     15.6,
     17.6,
     false,
     true,
     false,
     false,
     false,
     kNoLips},
    {Rgb::hex(0x6E4028),
     Rgb::hex(0x23150F),
     Rgb::hex(0x4A2A16),
     Rgb::hex(0xF39C34),
     Rgb::hex(0xFFB84A),
     Hair::Afro,
     Outfit::DotTop,
     Mouth::OpenSmile,
     Facial::None,
     57,
     0.2,
     21.3,
     15,
     16.8,
     true,
     false,
     false,
     true,
     false,
     Rgb::hex(0xB0384E)},
    {Rgb::hex(0xF7DCC0),
     Rgb::hex(0x221E2A),
     Rgb::hex(0x3A2A22),
     Rgb::hex(0xF48FB1),
     Rgb::hex(0xE8412C),
     Hair::Bob,
     Outfit::Sweater,
     Mouth::CatSmile,
     Facial::None,
     52,
     0.05,
     19.3,
     14.8,
     16.6,
     true,
     false,
     false,
     false,
     false,
     kNoLips},
    {Rgb::hex(0xFCD9BD),
     Rgb::hex(0xF2C14E),
     Rgb::hex(0x4A90D9),
     Rgb::hex(0x3E7CC9),
     Rgb::hex(0x5CC46A),
     Hair::Spiky,
     Outfit::Hoodie,
     Mouth::Grin,
     Facial::None,
     53,
     0.45,
     19.3,
     14.8,
     16.4,
     false,
     false,
     false,
     false,
     false,
     kNoLips},
    {Rgb::hex(0xF2CDB2),
     Rgb::hex(0xDCD8D2),
     Rgb::hex(0x6C8FB8),
     Rgb::hex(0xA68BD4),
     Rgb::hex(0xFFF6E8),
     Hair::Bun,
     Outfit::Cardigan,
     Mouth::SoftSmile,
     Facial::None,
     57,
     0.15,
     20.8,
     14.8,
     16.4,
     true,
     false,
     true,
     true,
     true,
     Rgb::hex(0xD9607A)},
    {Rgb::hex(0xC98E63),
     Rgb::hex(0x3F2819),
     Rgb::hex(0x7A5A2A),
     Rgb::hex(0x56657A),
     Rgb::hex(0x1FA39A),
     Hair::SidePart,
     Outfit::Suit,
     Mouth::SoftSmile,
     Facial::Stubble,
     58,
     0.8,
     20.8,
     14.8,
     16.2,
     false,
     false,
     false,
     false,
     false,
     kNoLips},
    {Rgb::hex(0xBC7C52),
     Rgb::hex(0x2FA39A),
     Rgb::hex(0x4A2E1A),
     Rgb::hex(0x5B86C5),
     Rgb::hex(0xF4A261),
     Hair::Hijab,
     Outfit::Denim,
     Mouth::OpenSmile,
     Facial::None,
     56,
     0.1,
     20.8,
     15,
     16.8,
     true,
     false,
     false,
     false,
     false,
     Rgb::hex(0xB8525A)},
};

}  // namespace artgen::customer
