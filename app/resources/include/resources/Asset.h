/*
 * Declares the accessors through which screens reach the bundle's named colours and pictures, all
 * static, so no Asset value is ever made. A colour accessor hands out one shared ColorAsset. That
 * object reads its colour from the catalogue on its first color() call and keeps it. A picture
 * accessor hands out an ImageAsset that holds only its name, so each image() call looks the
 * picture up again.
 */
#pragma once

#include "resources/ColorAsset.h"
#include "resources/ImageAsset.h"

namespace vistrel {

// The named colours and pictures of the bundle. Each colour is one object, made on first use and
// shared; each picture a value naming its asset.
struct Asset {
    // ColorAsset cannot be copied, so it comes back by reference. A name absent from colors.json
    // stops the program on the first color() call, not here.
    static ColorAsset& ash();
    static ColorAsset& citrus();
    static ColorAsset& grass();
    static ColorAsset& silver();
    static ColorAsset& sky();
    static ColorAsset& stone();
    static ColorAsset& tomato();
    static ColorAsset& violet();

    static const ImageAsset& closeIcon();
    static const ImageAsset& earFilledIcon();
    static const ImageAsset& earIcon();
    static const ImageAsset& eyeClosedIcon();
    static const ImageAsset& eyeFilledIcon();
    static const ImageAsset& eyeOpenedIcon();
    static const ImageAsset& profileIcon();
    static const ImageAsset& redHeart3d();
    static const ImageAsset& astigmatismBad();
    static const ImageAsset& compareKnot();
    static const ImageAsset& amslerGrid();
    static const ImageAsset& eyeAstigmatism();
    static const ImageAsset& eyeChart();
    static const ImageAsset& eyeContrast();
    static const ImageAsset& eyeRainbow();

    // The colour plates, in the order of the plate table: "ishihara_1" ... "ishihara_T".
    static const ImageAsset& ishihara1();
    // Declared in the text order of the asset names: "ishihara_13" sorts after "ishihara_1" and
    // before "ishihara_2", and the digit plates come before the letter plates.
    static const ImageAsset& ishihara13();
    static const ImageAsset& ishihara2();
    static const ImageAsset& ishihara25();
    static const ImageAsset& ishihara3();
    static const ImageAsset& ishihara31();
    static const ImageAsset& ishihara32();
    static const ImageAsset& ishihara4();
    static const ImageAsset& ishihara46();
    static const ImageAsset& ishihara5();
    static const ImageAsset& ishihara58();
    static const ImageAsset& ishihara6();
    static const ImageAsset& ishihara63();
    static const ImageAsset& ishihara7();
    static const ImageAsset& ishihara74();
    static const ImageAsset& ishihara8();
    static const ImageAsset& ishihara9();
    static const ImageAsset& ishihara92();
    static const ImageAsset& ishiharaA();
    static const ImageAsset& ishiharaE();
    static const ImageAsset& ishiharaF();
    static const ImageAsset& ishiharaK();
    static const ImageAsset& ishiharaM();
    static const ImageAsset& ishiharaN();
    static const ImageAsset& ishiharaP();
    static const ImageAsset& ishiharaR();
    static const ImageAsset& ishiharaT();
};

}  // namespace vistrel
