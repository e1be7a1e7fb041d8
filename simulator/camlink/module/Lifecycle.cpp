// The two entries that every model module has. This one keeps nothing for a camera, so they only agree.

#include "QCAMModule.h"

extern "C" {

QCAM_EXPORT QCAM_InitByQCAM_FUNC QCAM_InitByQCAM;
QCAM_EXPORT QCAM_ExitByQCAM_FUNC QCAM_ExitByQCAM;

long QCAM_InitByQCAM(QCAM_HANDLE, void*)
{
    return QCAM_COMPLETE;
}

long QCAM_ExitByQCAM(QCAM_HANDLE, void*)
{
    return QCAM_COMPLETE;
}
}
