/*
 * Checks Measurement<UnitLength>: conversion between millimetres, centimetres, inches and feet,
 * scaling by plain numbers, and comparisons that depend on the lengths represented rather than on
 * value and unit. The expected values derive from each unit's size in millimetres.
 */
#include "foundation/Measurement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace foundation {
namespace {

using Length = Measurement<UnitLength>;

}  // namespace

// Declared in namespace foundation, beside Measurement, so argument-dependent lookup lets gtest
// print failing lengths as value and symbol.
void PrintTo(const Measurement<UnitLength>& length, std::ostream* out) {
    *out << length.value << ' ' << length.unit.symbol();
}

namespace {

TEST(MeasurementTest, ConvertsBetweenEveryPairOfUnits) {
    const UnitLength units[] = {UnitLength::millimeters(), UnitLength::centimeters(), UnitLength::inches(),
                                UnitLength::feet()};
    // Sizes in millimetres, aligned with units. One from-unit equals millimetres[from] /
    // millimetres[to] to-units, for example 1 ft = 304.8 / 25.4 = 12 in.
    const double millimetres[] = {1, 10, 25.4, 304.8};
    for (int from = 0; from < 4; ++from) {
        for (int to = 0; to < 4; ++to) {
            Length converted = Length(1, units[from]).converted(units[to]);
            EXPECT_EQ(converted.unit, units[to]);
            EXPECT_NEAR(converted.value, millimetres[from] / millimetres[to], 1e-12)
                << units[from].symbol() << " -> " << units[to].symbol();
        }
    }
}

TEST(MeasurementTest, ReadingDistanceAndLetterSize) {
    Length distance(30.0, UnitLength::centimeters());
    // 30 cm is 300 mm, and 300 / 304.8 = 0.98425 ft.
    EXPECT_NEAR(distance.converted(UnitLength::feet()).value, 0.98425, 1e-5);
    // Truncating to int checks that the round trip yields 30, not a value just below it.
    EXPECT_EQ(static_cast<int>(distance.converted(UnitLength::centimeters()).value), 30);

    // 8.73 mm at 20 ft, scaled to 30 cm for acuity 1.0.
    Length standardLetter(8.73, UnitLength::millimeters());
    // 8.73 mm × 0.98425 / 20 = 0.42963 mm; scaling by a number keeps the unit in millimetres.
    Length letter = standardLetter * (distance.converted(UnitLength::feet()).value / 20) * (1 / 1.0);
    EXPECT_EQ(letter.unit, UnitLength::millimeters());
    EXPECT_NEAR(letter.value, 0.42963, 1e-5);
    // Dividing by 0.1 multiplies the value tenfold: 0.42963 becomes 4.2963.
    EXPECT_NEAR((letter / 0.1).value, 4.29626, 1e-5);
}

TEST(MeasurementTest, ComparesTheLengthsTheyStandFor) {
    // 12 in and 1 ft are equal although value and unit both differ.
    EXPECT_EQ(Length(12, UnitLength::inches()), Length(1, UnitLength::feet()));
    EXPECT_EQ(Length(10, UnitLength::millimeters()), Length(1, UnitLength::centimeters()));
    EXPECT_LT(Length(29, UnitLength::centimeters()), Length(1, UnitLength::feet()));
    EXPECT_GT(Length(31, UnitLength::centimeters()), Length(1, UnitLength::feet()));
    EXPECT_NE(Length(1, UnitLength::inches()), Length(1, UnitLength::centimeters()));
}

TEST(MeasurementTest, ConvertingToTheSameUnitKeepsTheValueExactly) {
    Length length(0.1, UnitLength::inches());
    // Exact equality: converting to the unit already held must leave 0.1 unchanged, with no
    // rounding.
    EXPECT_EQ(length.converted(UnitLength::inches()).value, 0.1);
}

}  // namespace
}  // namespace foundation
