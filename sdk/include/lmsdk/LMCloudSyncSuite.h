/* The host's cloud services: the signed-in account, the colour-theme download and
   opening web addresses. */
#ifndef LMSDK_LMCLOUDSYNCSUITE_H
#define LMSDK_LMCLOUDSYNCSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMCloudSyncSuite "LM CloudSync Suite"
#define kLMCloudSyncSuiteVersion 1

/* The data of "LM Tintara Color Themes Changed": valid while the notification is delivered. */
typedef struct LMColorThemesDownload {
    LMErr result; /* 0 success, 101 cancelled, else one of the download failures below */
    const char* body; /* the themes document on success (not NUL-terminated), else NULL */
    size_t size;
    int32_t httpStatus; /* the server's status, 0 when none arrived */
} LMColorThemesDownload;

typedef struct LMCloudSyncSuite {
    /* Copies the account's e-mail address (NUL-terminated); empty when no account is signed in
       with access. `length` gets the full length. */
    LMErr (*GetUserAccount)(char* email, size_t capacity, size_t* length);
    /* Starts downloading the user's themes; returns at once. The answer arrives later on the
       main thread as "LM Tintara Color Themes Changed". A request made while one is pending
       joins it. */
    LMErr (*RequestThemes)(void);
    /* Cancels a pending download, which then answers 101; nothing pending is no error. */
    LMErr (*CancelThemesRequest)(void);
    /* Opens a web address in the user's browser. */
    LMErr (*OpenURL)(const char* url);
} LMCloudSyncSuite;

#ifdef __cplusplus
}

inline constexpr LMErr kLMThemesCancelled = 101;
inline constexpr LMErr kLMThemesConnectionRefused = lmFourCC("NCON");
inline constexpr LMErr kLMThemesTimedOut = lmFourCC("NTIM");
inline constexpr LMErr kLMThemesHttpStatus = lmFourCC("NHTP");
inline constexpr LMErr kLMThemesNotJson = lmFourCC("NJSN");
inline constexpr LMErr kLMThemesTooLarge = lmFourCC("NBIG");
inline constexpr LMErr kLMThemesNetworkFailure = lmFourCC("NNET");
#endif

#endif
