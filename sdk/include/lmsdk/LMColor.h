/* The host's colour record. */
#ifndef LMSDK_LMCOLOR_H
#define LMSDK_LMCOLOR_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum LMColorKind {
    kLMGrayColor = 0,
    kLMFourColor = 1, /* CMYK */
    kLMPatternColor = 2,
    kLMCustomColor = 3,
    kLMGradientColor = 4,
    kLMThreeColor = 5, /* RGB */
    kLMNoneColor = 6
} LMColorKind;

/* Custom colour flags. */
enum { kLMCustomSpotColor = 1, kLMCustomRegistrationColor = 2 };

/* Custom colour definition models. */
typedef enum LMCustomColorModel {
    kLMCustomFourColor = 0, /* CMYK */
    kLMCustomThreeColor = 1, /* RGB */
    kLMCustomLabColor = 2
} LMCustomColorModel;

typedef struct LMGrayColorStyle {
    double gray;
} LMGrayColorStyle;
typedef struct LMFourColorStyle {
    double cyan, magenta, yellow, black;
} LMFourColorStyle;
typedef struct LMThreeColorStyle {
    double red, green, blue;
} LMThreeColorStyle;
typedef struct LMCustomColorStyle {
    LMCustomColorHandle color;
    double tint;
} LMCustomColorStyle;
/* Placement data of patterns and gradients is the host's; only the definition is exchanged. */
typedef struct LMPatternStyle {
    LMPatternHandle pattern;
    double placement[8];
} LMPatternStyle;
typedef struct LMGradientStyle {
    LMGradientHandle gradient;
    double placement[8];
} LMGradientStyle;

typedef struct LMColor {
    int32_t kind; /* LMColorKind */
    int32_t reserved;
    union {
        LMGrayColorStyle g;
        LMFourColorStyle f;
        LMThreeColorStyle rgb;
        LMCustomColorStyle c;
        LMPatternStyle p;
        LMGradientStyle b;
    } c;
} LMColor;

/* Partial colour record of the colour utilities: model 0 none, 1 gray, 2 RGB, 3 CMYK, 4 Lab. */
typedef enum LMColorRecordModel {
    kLMRecordNone = 0,
    kLMRecordGray = 1,
    kLMRecordRGB = 2,
    kLMRecordCMYK = 3,
    kLMRecordLab = 4
} LMColorRecordModel;

typedef struct LMColorRecord {
    int32_t model;
    int32_t reserved;
    double values[4];
    int32_t defined[4];
} LMColorRecord;

#ifdef __cplusplus
}
#endif

#endif
