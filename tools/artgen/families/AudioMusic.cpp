// The three background loops, each its own family so they render in parallel:
//   kitchen and level selection: bouncy, bell lead over marimba off-beats and high plucks,
//     80 s long since a level can last a quarter of an hour;
//   main menu: laid back, whistle over electric-piano chords and high plucks;
//   tutorial: light, marimba tune over a kalimba arpeggio.
// Hats, shakers and plucks carry them on small speakers; the bass keeps little sub.
#include "core/Output.h"
#include "families/AudioCompose.h"
#include "families/AudioDsp.h"
#include "families/AudioLoopSynth.h"

namespace artgen::audio::music {
namespace {

// Degrees of the major scale, named in the roman-numeral chord notation the progressions
// are read in (upper case major, lower case minor).
constexpr int I = 0, ii = 1, iii = 2, IV = 3, V = 4, vi = 5;  // NOLINT(readability-identifier-naming)

void setChannel(Song& song, Instrument i, float gain, float send) {
    song.channel(i) = {gain, send};
}

void commonDrums(Song& song) {
    setChannel(song, Instrument::PluckBass, 0.32f, 0.0f);
    setChannel(song, Instrument::Kick, 0.42f, 0.0f);
    setChannel(song, Instrument::Snare, 0.3f, 0.15f);
    setChannel(song, Instrument::Clap, 0.32f, 0.2f);
    setChannel(song, Instrument::Rim, 0.22f, 0.2f);
    setChannel(song, Instrument::Hat, 0.4f, 0.02f);
    setChannel(song, Instrument::OpenHat, 0.25f, 0.05f);
    setChannel(song, Instrument::Shaker, 0.3f, 0.02f);
}

// MP3 decoders without gapless information put a few milliseconds of silence around the
// stream; tiny fades at the ends keep that from clicking. The WAV loops sample-exactly.
void softenEndsForMp3(Buffer& b, int rate) {
    fadeEdges(b, 0.003, 0.003, rate);
}

void kitchenMusic(Output& out) {
    Style s;
    s.seed = 0x4B17C4E1;
    s.rate = 22050;  // keeps the uncompressed loop small
    s.bpm = 120;
    s.tonic = 65;  // F major
    // Levels run for minutes: ten phrases (80 s) with two sections that come only once, so
    // the loop is not heard going round every half minute.
    s.phrases = {{'A', {I, V, vi, IV}},   {'A', {I, V, vi, IV}},   {'B', {IV, V, iii, vi}}, {'B', {ii, V, I, vi}},
                 {'A', {I, V, vi, IV}},   {'D', {vi, iii, IV, I}}, {'E', {IV, I, ii, V}},   {'D', {vi, iii, IV, I}},
                 {'B', {IV, V, iii, vi}}, {'C', {ii, IV, V, V}}};
    s.chordInstrument = Instrument::Marimba;
    s.leadInstrument = Instrument::Bell;
    s.comp = Comp::OffbeatStabs;
    s.groove = Groove::Bouncy;
    s.plucks = true;
    Song song = compose(s);
    commonDrums(song);
    setChannel(song, Instrument::Pluck, 0.7f, 0.3f);
    setChannel(song, Instrument::Marimba, 0.2f, 0.25f);
    setChannel(song, Instrument::Bell, 0.3f, 0.35f);
    // Room for the kitchen's signals: the oven's ding, the served bell and the star chimes
    // ring between 1 and 2 kHz, where the bell lead is loudest.
    song.eq = {Biquad::peaking(1200, 2.0, -5, s.rate), Biquad::highShelf(3000, 3, s.rate)};
    out.sound("sound/mainmusic.wav", renderLoop(song), s.rate);
}

void menuMusic(Output& out) {
    Style s;
    s.seed = 0x3E9A0105;
    s.bpm = 105;
    s.tonic = 60;  // C major
    s.phrases = {{'A', {I, vi, IV, V}}, {'B', {ii, V, I, vi}}, {'A', {I, vi, IV, V}}, {'C', {ii, V, IV, V}}};
    s.chordInstrument = Instrument::EPiano;
    s.leadInstrument = Instrument::Whistle;
    s.comp = Comp::Syncopated;
    s.groove = Groove::LaidBack;
    s.plucks = true;
    Song song = compose(s);
    commonDrums(song);
    // Lighter in the low end than the other loops (the electric piano fills it already),
    // brighter on top, so it carries on phone and laptop speakers.
    setChannel(song, Instrument::PluckBass, 0.24f, 0.0f);
    setChannel(song, Instrument::Kick, 0.3f, 0.0f);
    setChannel(song, Instrument::Hat, 0.55f, 0.03f);
    setChannel(song, Instrument::Shaker, 0.45f, 0.03f);
    setChannel(song, Instrument::Pluck, 0.8f, 0.35f);
    setChannel(song, Instrument::EPiano, 0.12f, 0.3f);
    setChannel(song, Instrument::Whistle, 0.3f, 0.4f);
    song.reverbSize = 0.6;
    // A tilt for small speakers: less of the low end they cannot play, a lift on top.
    song.eq = {Biquad::highpass(90, 0.7, s.rate), Biquad::highShelf(1400, 5, s.rate)};
    Buffer b = renderLoop(song);
    softenEndsForMp3(b, s.rate);
    out.sound("sound/mainmenu.mp3", b, s.rate);
}

void tutorialMusic(Output& out) {
    Style s;
    s.seed = 0x7A11E5;
    s.bpm = 112;
    s.tonic = 67;  // G major
    s.phrases = {{'A', {I, IV, I, V}}, {'B', {vi, IV, I, V}}, {'A', {I, IV, I, V}}, {'C', {vi, ii, IV, V}}};
    s.chordInstrument = Instrument::Kalimba;
    s.leadInstrument = Instrument::Marimba;
    s.comp = Comp::Arpeggio;
    s.groove = Groove::Light;
    s.leadOctave = 1;
    Song song = compose(s);
    commonDrums(song);
    setChannel(song, Instrument::Kalimba, 0.22f, 0.3f);
    setChannel(song, Instrument::Marimba, 0.45f, 0.3f);
    Buffer b = renderLoop(song);
    softenEndsForMp3(b, s.rate);
    out.sound("tutorials/bg.mp3", b, s.rate);
}

}  // namespace

ARTGEN_FAMILY("audio-music-kitchen", kitchenMusic);
ARTGEN_FAMILY("audio-music-menu", menuMusic);
ARTGEN_FAMILY("audio-music-tutorial", tutorialMusic);

}  // namespace artgen::audio::music
