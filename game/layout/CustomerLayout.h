#pragma once

// Where the ten customers stand and where the game puts each one's eyes, sad face, closed
// eyes and order bubble: the game places the pictures there and the asset generator sizes
// and draws the bodies around them. Header-only, standard library only.

#include <array>

#include "game/layout/LayoutPoint.h"

namespace game::layout {

constexpr int kCustomerCount = 10;

// Body-local positions, y up; `bodyY` is the body's centre on screen at the counter.
struct CustomerPlacement {
    double bodyY;
    Point eye;  // eyeball and pupil
    Point sad;
    Point closedEyes;
    Point bubble;
};

// By character number - 1.
constexpr std::array<CustomerPlacement, kCustomerCount> kCustomerPlacements = {{
    {373.40228, {65.80725, 223.63223}, {65.80722, 185.69455}, {65.80728, 223.6322}, {163.86273, 237.62897}},
    {349.44168, {91.11774, 275.54688}, {92.805084, 247.59277}, {91.11777, 275.54684}, {185.79858, 291.54034}},
    {343.4515, {75.93143, 339.44177}, {75.93146, 297.5107}, {77.618835, 337.44507}, {173.98718, 323.4878}},
    {389.376, {74.24405, 201.66837}, {69.18201, 165.72745}, {74.24411, 201.6684}, {165.55017, 209.67505}},
    {325.4811, {89.43033, 373.38596}, {92.805145, 339.44174}, {87.74307, 373.38596}, {184.11115, 351.44196}},
    {339.45807, {65.80725, 279.54028}, {60.74524, 245.59619}, {67.49469, 281.53702}, {162.1753, 289.5438}},
    {373.40228, {65.80725, 223.63222}, {65.80734, 185.6947}, {65.80731, 223.63226}, {157.11316, 237.62915}},
    {319.49094, {89.43042, 381.37277}, {91.11786, 345.43204}, {89.43039, 379.37616}, {180.73615, 365.419}},
    {323.4844, {82.68094, 319.4746}, {80.99365, 287.52728}, {82.68091, 321.47134}, {175.67401, 327.4814}},
    {319.49097, {91.11774, 379.3761}, {91.11783, 345.4321}, {91.11777, 381.37283}, {179.04877, 365.41898}},
}};

// Counter places 1..3 (index 0..2): where a customer stops, and where one walks in from.
constexpr std::array<double, 3> kCounterStopX = {222.60818, 452.0898, 674.82214};
constexpr double kEnterLeftX = -180.6724;
constexpr double kEnterRightX = 1054.4794;

}  // namespace game::layout
