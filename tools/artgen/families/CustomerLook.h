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
    // The brows' own colour; unset (negative), a shade of the hair. A look drawn with
    // another hair colour keeps its brows, which the sad face moves.
    Rgb brows = Rgb(-1, -1, -1);
    // The cap's colour; unset, the accent.
    Rgb cap = Rgb(-1, -1, -1);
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
    {.skin = Rgb::hex(0xFAD4B6),
     .hair = Rgb::hex(0xB4532A),
     .iris = Rgb::hex(0x3E9A5A),
     .clothes = Rgb::hex(0xF26B5B),
     .accent = Rgb::hex(0xFFF1DE),
     .hairStyle = Hair::Ponytail,
     .outfit = Outfit::StripedTee,
     .mouth = Mouth::OpenSmile,
     .facial = Facial::None,
     .headR = 53,
     .jaw = 0.1,
     .eyeSep = 19.3,
     .eyeRx = 14.8,
     .eyeRy = 16.6,
     .lashes = true,
     .freckles = true,
     .glasses = false,
     .earrings = false,
     .wrinkles = false,
     .lips = Rgb::hex(0xE8646A)},
    {.skin = Rgb::hex(0x8A5636),
     .hair = Rgb::hex(0x2A1B14),
     .iris = Rgb::hex(0x5A3A22),
     .clothes = Rgb::hex(0xC73B2E),
     .accent = Rgb::hex(0x7A1F18),
     .hairStyle = Hair::ShortCurly,
     .outfit = Outfit::Flannel,
     .mouth = Mouth::Grin,
     .facial = Facial::Beard,
     .headR = 63,
     .jaw = 0.75,
     .eyeSep = 21.8,
     .eyeRx = 14.8,
     .eyeRy = 16.2,
     .lashes = false,
     .freckles = false,
     .glasses = false,
     .earrings = false,
     .wrinkles = false,
     .lips = kNoLips},
    {.skin = Rgb::hex(0xF4CBAA),
     .hair = Rgb::hex(0xD8D4CE),
     .iris = Rgb::hex(0x5B8FC9),
     .clothes = Rgb::hex(0x9A6B45),
     .accent = Rgb::hex(0xD8342B),
     .hairStyle = Hair::BaldTufts,
     .outfit = Outfit::VestBowTie,
     .mouth = Mouth::SoftSmile,
     .facial = Facial::Moustache,
     .headR = 56,
     .jaw = 0.35,
     .eyeSep = 20.3,
     .eyeRx = 14.8,
     .eyeRy = 16.4,
     .lashes = false,
     .freckles = false,
     .glasses = true,
     .earrings = false,
     .wrinkles = true,
     .lips = kNoLips},
    {.skin = Rgb::hex(0xE3AA7C),
     .hair = Rgb::hex(0x6A3F22),
     .iris = Rgb::hex(0x6B4423),
     .clothes = Rgb::hex(0xFFC83A),
     .accent = Rgb::hex(0xE8412C),
     .hairStyle = Hair::Cap,
     .outfit = Outfit::KidTee,
     .mouth = Mouth::OpenSmile,
     .facial = Facial::None,
     .headR = 58,
     .jaw = 0.0,
     .eyeSep = 21.3,
     .eyeRx = 15.6,
     .eyeRy = 17.6,
     .lashes = false,
     .freckles = true,
     .glasses = false,
     .earrings = false,
     .wrinkles = false,
     .lips = kNoLips},
    {.skin = Rgb::hex(0x6E4028),
     .hair = Rgb::hex(0x23150F),
     .iris = Rgb::hex(0x4A2A16),
     .clothes = Rgb::hex(0xF39C34),
     .accent = Rgb::hex(0xFFB84A),
     .hairStyle = Hair::Afro,
     .outfit = Outfit::DotTop,
     .mouth = Mouth::OpenSmile,
     .facial = Facial::None,
     .headR = 57,
     .jaw = 0.2,
     .eyeSep = 21.3,
     .eyeRx = 15,
     .eyeRy = 16.8,
     .lashes = true,
     .freckles = false,
     .glasses = false,
     .earrings = true,
     .wrinkles = false,
     .lips = Rgb::hex(0xB0384E)},
    {.skin = Rgb::hex(0xF7DCC0),
     .hair = Rgb::hex(0x221E2A),
     .iris = Rgb::hex(0x3A2A22),
     .clothes = Rgb::hex(0xF48FB1),
     .accent = Rgb::hex(0xE8412C),
     .hairStyle = Hair::Bob,
     .outfit = Outfit::Sweater,
     .mouth = Mouth::CatSmile,
     .facial = Facial::None,
     .headR = 52,
     .jaw = 0.05,
     .eyeSep = 19.3,
     .eyeRx = 14.8,
     .eyeRy = 16.6,
     .lashes = true,
     .freckles = false,
     .glasses = false,
     .earrings = false,
     .wrinkles = false,
     .lips = kNoLips},
    {.skin = Rgb::hex(0xFCD9BD),
     .hair = Rgb::hex(0xF2C14E),
     .iris = Rgb::hex(0x4A90D9),
     .clothes = Rgb::hex(0x3E7CC9),
     .accent = Rgb::hex(0x5CC46A),
     .hairStyle = Hair::Spiky,
     .outfit = Outfit::Hoodie,
     .mouth = Mouth::Grin,
     .facial = Facial::None,
     .headR = 53,
     .jaw = 0.45,
     .eyeSep = 19.3,
     .eyeRx = 14.8,
     .eyeRy = 16.4,
     .lashes = false,
     .freckles = false,
     .glasses = false,
     .earrings = false,
     .wrinkles = false,
     .lips = kNoLips},
    {.skin = Rgb::hex(0xF2CDB2),
     .hair = Rgb::hex(0xDCD8D2),
     .iris = Rgb::hex(0x6C8FB8),
     .clothes = Rgb::hex(0xA68BD4),
     .accent = Rgb::hex(0xFFF6E8),
     .hairStyle = Hair::Bun,
     .outfit = Outfit::Cardigan,
     .mouth = Mouth::SoftSmile,
     .facial = Facial::None,
     .headR = 57,
     .jaw = 0.15,
     .eyeSep = 20.8,
     .eyeRx = 14.8,
     .eyeRy = 16.4,
     .lashes = true,
     .freckles = false,
     .glasses = true,
     .earrings = true,
     .wrinkles = true,
     .lips = Rgb::hex(0xD9607A)},
    {.skin = Rgb::hex(0xC98E63),
     .hair = Rgb::hex(0x3F2819),
     .iris = Rgb::hex(0x7A5A2A),
     .clothes = Rgb::hex(0x56657A),
     .accent = Rgb::hex(0x1FA39A),
     .hairStyle = Hair::SidePart,
     .outfit = Outfit::Suit,
     .mouth = Mouth::SoftSmile,
     .facial = Facial::Stubble,
     .headR = 58,
     .jaw = 0.8,
     .eyeSep = 20.8,
     .eyeRx = 14.8,
     .eyeRy = 16.2,
     .lashes = false,
     .freckles = false,
     .glasses = false,
     .earrings = false,
     .wrinkles = false,
     .lips = kNoLips},
    {.skin = Rgb::hex(0xBC7C52),
     .hair = Rgb::hex(0x2FA39A),
     .iris = Rgb::hex(0x4A2E1A),
     .clothes = Rgb::hex(0x5B86C5),
     .accent = Rgb::hex(0xF4A261),
     .hairStyle = Hair::Hijab,
     .outfit = Outfit::Denim,
     .mouth = Mouth::OpenSmile,
     .facial = Facial::None,
     .headR = 56,
     .jaw = 0.1,
     .eyeSep = 20.8,
     .eyeRx = 15,
     .eyeRy = 16.8,
     .lashes = true,
     .freckles = false,
     .glasses = false,
     .earrings = false,
     .wrinkles = false,
     .lips = Rgb::hex(0xB8525A)},
};

}  // namespace artgen::customer
