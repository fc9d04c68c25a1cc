/*
 * Defines every accessor of Asset as a function-local static, so each name string becomes its
 * object on the first call and that same object is returned for the rest of the process. The
 * language serializes the initialization of such statics, so concurrent first calls still make one
 * object. For colours, the catalogue lookup inside ColorAsset therefore runs at most once per
 * name. For pictures, the static only fixes the name, and the picture is looked up on each image()
 * call.
 */
#include "resources/Asset.h"

namespace vistrel {

// This static is the single ColorAsset for "ash" and keeps the colour once loaded. Callers use the
// returned reference, which stays valid until the program ends.
ColorAsset& Asset::ash() {
    // The string must match a key of colors.json. A mismatch surfaces only when color() first
    // runs, and then it stops the program.
    static ColorAsset asset("ash");
    return asset;
}

ColorAsset& Asset::citrus() {
    static ColorAsset asset("citrus");
    return asset;
}

ColorAsset& Asset::grass() {
    static ColorAsset asset("grass");
    return asset;
}

ColorAsset& Asset::silver() {
    static ColorAsset asset("silver");
    return asset;
}

ColorAsset& Asset::sky() {
    static ColorAsset asset("sky");
    return asset;
}

ColorAsset& Asset::stone() {
    static ColorAsset asset("stone");
    return asset;
}

ColorAsset& Asset::tomato() {
    static ColorAsset asset("tomato");
    return asset;
}

ColorAsset& Asset::violet() {
    static ColorAsset asset("violet");
    return asset;
}

// Picture statics are const values holding one name each. Since ImageAsset compares by name, a
// caller may copy one and it still equals the original.
const ImageAsset& Asset::closeIcon() {
    // The name must match an entry of images.list as written, hyphens included. A wrong name stops
    // the program at the first image() call.
    static const ImageAsset asset{"close-icon"};
    return asset;
}

const ImageAsset& Asset::earFilledIcon() {
    static const ImageAsset asset{"ear-filled-icon"};
    return asset;
}

const ImageAsset& Asset::earIcon() {
    static const ImageAsset asset{"ear-icon"};
    return asset;
}

const ImageAsset& Asset::eyeClosedIcon() {
    static const ImageAsset asset{"eye-closed-icon"};
    return asset;
}

const ImageAsset& Asset::eyeFilledIcon() {
    static const ImageAsset asset{"eye-filled-icon"};
    return asset;
}

const ImageAsset& Asset::eyeOpenedIcon() {
    static const ImageAsset asset{"eye-opened-icon"};
    return asset;
}

const ImageAsset& Asset::profileIcon() {
    static const ImageAsset asset{"profile-icon"};
    return asset;
}

const ImageAsset& Asset::redHeart3d() {
    static const ImageAsset asset{"red-heart-3d"};
    return asset;
}

// From here on the names are of test pictures rather than icons, but they are read the same way.
const ImageAsset& Asset::astigmatismBad() {
    static const ImageAsset asset{"astigmatism-bad"};
    return asset;
}

const ImageAsset& Asset::compareKnot() {
    static const ImageAsset asset{"compare-knot"};
    return asset;
}

const ImageAsset& Asset::amslerGrid() {
    static const ImageAsset asset{"amsler-grid"};
    return asset;
}

const ImageAsset& Asset::eyeAstigmatism() {
    static const ImageAsset asset{"eye-astigmatism"};
    return asset;
}

const ImageAsset& Asset::eyeChart() {
    static const ImageAsset asset{"eye-chart"};
    return asset;
}

const ImageAsset& Asset::eyeContrast() {
    static const ImageAsset asset{"eye-contrast"};
    return asset;
}

const ImageAsset& Asset::eyeRainbow() {
    static const ImageAsset asset{"eye-rainbow"};
    return asset;
}

// Plate names join "ishihara_" to the plate's number or letter. The accessor names drop the
// underscore, so ishihara1 reads "ishihara_1".
const ImageAsset& Asset::ishihara1() {
    static const ImageAsset asset{"ishihara_1"};
    return asset;
}

const ImageAsset& Asset::ishihara13() {
    static const ImageAsset asset{"ishihara_13"};
    return asset;
}

const ImageAsset& Asset::ishihara2() {
    static const ImageAsset asset{"ishihara_2"};
    return asset;
}

const ImageAsset& Asset::ishihara25() {
    static const ImageAsset asset{"ishihara_25"};
    return asset;
}

const ImageAsset& Asset::ishihara3() {
    static const ImageAsset asset{"ishihara_3"};
    return asset;
}

const ImageAsset& Asset::ishihara31() {
    static const ImageAsset asset{"ishihara_31"};
    return asset;
}

const ImageAsset& Asset::ishihara32() {
    static const ImageAsset asset{"ishihara_32"};
    return asset;
}

const ImageAsset& Asset::ishihara4() {
    static const ImageAsset asset{"ishihara_4"};
    return asset;
}

const ImageAsset& Asset::ishihara46() {
    static const ImageAsset asset{"ishihara_46"};
    return asset;
}

const ImageAsset& Asset::ishihara5() {
    static const ImageAsset asset{"ishihara_5"};
    return asset;
}

const ImageAsset& Asset::ishihara58() {
    static const ImageAsset asset{"ishihara_58"};
    return asset;
}

const ImageAsset& Asset::ishihara6() {
    static const ImageAsset asset{"ishihara_6"};
    return asset;
}

const ImageAsset& Asset::ishihara63() {
    static const ImageAsset asset{"ishihara_63"};
    return asset;
}

const ImageAsset& Asset::ishihara7() {
    static const ImageAsset asset{"ishihara_7"};
    return asset;
}

const ImageAsset& Asset::ishihara74() {
    static const ImageAsset asset{"ishihara_74"};
    return asset;
}

const ImageAsset& Asset::ishihara8() {
    static const ImageAsset asset{"ishihara_8"};
    return asset;
}

const ImageAsset& Asset::ishihara9() {
    static const ImageAsset asset{"ishihara_9"};
    return asset;
}

const ImageAsset& Asset::ishihara92() {
    static const ImageAsset asset{"ishihara_92"};
    return asset;
}

// Letter plates keep their capital letter in the asset name.
const ImageAsset& Asset::ishiharaA() {
    static const ImageAsset asset{"ishihara_A"};
    return asset;
}

const ImageAsset& Asset::ishiharaE() {
    static const ImageAsset asset{"ishihara_E"};
    return asset;
}

const ImageAsset& Asset::ishiharaF() {
    static const ImageAsset asset{"ishihara_F"};
    return asset;
}

const ImageAsset& Asset::ishiharaK() {
    static const ImageAsset asset{"ishihara_K"};
    return asset;
}

const ImageAsset& Asset::ishiharaM() {
    static const ImageAsset asset{"ishihara_M"};
    return asset;
}

const ImageAsset& Asset::ishiharaN() {
    static const ImageAsset asset{"ishihara_N"};
    return asset;
}

const ImageAsset& Asset::ishiharaP() {
    static const ImageAsset asset{"ishihara_P"};
    return asset;
}

const ImageAsset& Asset::ishiharaR() {
    static const ImageAsset asset{"ishihara_R"};
    return asset;
}

const ImageAsset& Asset::ishiharaT() {
    static const ImageAsset asset{"ishihara_T"};
    return asset;
}

}  // namespace vistrel
