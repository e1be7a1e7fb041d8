/* What Camlink looks up, by name, in a model module ("<name>API.bundle").
 *
 * A module names Camlink's soname, libCamlink.so.1, as a dependency, as linking with -lCamlink does. Its
 * model-dependent functions take the camera handle and up to ten longs or pointers, run with no lock held,
 * and may use the calls of QCAM.h. The five entries below run under the camera's lock and may not.
 */
#pragma once

#include "QCAM.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A device property that the camera reported as changed. */
typedef struct PropData {
    uint16_t code;
    int32_t value;
    int32_t reserved;
} PropData;

static_assert(sizeof(PropData) == 12, "layout");

typedef struct QCAM_PROPDATALIST {
    const PropData* entries; /* The newest is last. */
    size_t count;
} QCAM_PROPDATALIST;

/* Required: after the camera was opened, and before it is closed. The instance is opaque. */
typedef long QCAM_InitByQCAM_FUNC(QCAM_HANDLE hCamera, void* pInstance);
typedef long QCAM_ExitByQCAM_FUNC(QCAM_HANDLE hCamera, void* pInstance);

/* The others are optional, and return 0 or the number of an internal error. */

/* With *ppEntries left null the entry is recorded. Otherwise those entries are, up to one of code 0, and a
 * call with a null camera and entry follows so that the module can free them. */
typedef long QCAM_PropChangedNotify_FUNC(QCAM_HANDLE hCamera, const PropData* pEntry, PropData** ppEntries);

/* Fills the zeroed record from the changes that Camlink itself does not know. It is exported as
 * "QCAM_GetChangedProperty", which QCAM.h declares otherwise, so a module gives it that name with __asm__. */
typedef long QCAM_ModuleGetChangedProperty_FUNC(QCAM_HANDLE hCamera, const QCAM_PROPDATALIST* pList,
                                                QCAM_CHANGEDPROPERTY* pChanged);

/* Names the exported function for an API code. The description's first letter is its kind: C for
 * QCAM_CapProp, S or A for QCAM_SetProp, G for QCAM_GetProp. */
typedef long QCAM_APICode2APIInfo_FUNC(long lAPICode, char* pName, long* plArgumentCount, char* pDescription);

/* The name of an optional exported array of characters. */
#define QCAM_MODULE_VERSION_SYMBOL "QCAM_ModuleVersion"

#ifdef __cplusplus
}
#endif
