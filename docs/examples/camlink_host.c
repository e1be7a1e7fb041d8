/* Takes a picture with the first camera on USB, and has the camera develop a RAW file one step brighter.
 *
 * Usage: camlink_host PATH/libCamlink.so FILE.KDW
 * Both pictures are written to the current folder, under the camera's names for them.
 */
#define _POSIX_C_SOURCE 200809L

#include <QCAM.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static bool succeeded(long result, QCAM_HANDLE camera)
{
    if (result == QCAM_COMPLETE)
        return true;
    long call = 0;
    long error = 0;
    QCAM_GetErrorNumber(camera, &call, &error);
    fprintf(stderr, "Call 0x%lX failed with error 0x%lX.\n", call, error);
    return false;
}

/* No event announces a picture, so the host asks until there is one. */
static bool awaitPicture(QCAM_HANDLE camera, QCAM_IMAGEINFORMATION* info)
{
    const struct timespec pause = {.tv_nsec = 100 * 1000 * 1000};
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (!succeeded(QCAM_ReadImageInfo(camera, info), camera))
            return false;
        if ((info->lFormat & 0xFF) != QCAM_IMAGE_NONE)
            return true;
        nanosleep(&pause, NULL);
    }
    fputs("No picture came.\n", stderr);
    return false;
}

static bool fetch(QCAM_HANDLE camera)
{
    QCAM_IMAGEINFORMATION info;
    if (!awaitPicture(camera, &info))
        return false;

    /* The name is the camera's: it may lack its terminator, and must not choose the folder. */
    char name[sizeof info.strInternalName + 1] = "";
    memcpy(name, info.strInternalName, sizeof info.strInternalName);
    for (char* slash; (slash = strchr(name, '/'));)
        *slash = '_';

    /* Reading deletes the picture on the camera, so the file is made first. */
    FILE* file = fopen(name, "wbx");
    if (!file) {
        perror(name);
        return false;
    }
    void* bytes = malloc(info.lDataSize);
    bool saved = succeeded(QCAM_ReadImage(camera, bytes, info.lDataSize), camera) &&
                 fwrite(bytes, info.lDataSize, 1, file) == 1;
    saved = fclose(file) == 0 && saved;
    free(bytes);
    printf("%s: %s\n", name, saved ? "saved" : "not saved");
    return saved;
}

static bool shoot(QCAM_HANDLE camera)
{
    long taken = 0;
    long focus = 0;
    if (!succeeded(QCAM_Release(camera, QCAM_RELEASE_SHOOT | QCAM_RELEASE_S1_OFF, &taken, &focus), camera))
        return false;
    if (!taken)
        fputs("The camera found no focus.\n", stderr);
    return taken;
}

static bool sendRaw(QCAM_HANDLE camera, const char* path)
{
    FILE* file = fopen(path, "rb");
    if (!file) {
        perror(path);
        return false;
    }
    const long size = fseek(file, 0, SEEK_END) == 0 ? ftell(file) : 0;
    void* bytes = size > 0 && size <= INT32_MAX ? malloc(size) : NULL;
    rewind(file);
    const bool isRead = bytes && fread(bytes, size, 1, file) == 1;
    fclose(file);
    if (!isRead)
        fprintf(stderr, "%s cannot be read.\n", path);
    const bool sent = isRead && succeeded(QCAM_SendRAWFromPC(camera, bytes, (uint32_t)size), camera);
    free(bytes);
    return sent;
}

static bool developBrighter(QCAM_HANDLE camera)
{
    QCAM_RAWSETTINGS settings;
    if (!succeeded(QCAM_GetRAWSettings(camera, &settings), camera))
        return false;
    settings.Exposure += 3;
    return succeeded(QCAM_SetRAWSettings(camera, &settings), camera) &&
           succeeded(QCAM_ConvertRAWImage(camera, 1), camera);
}

static bool work(const char* rawPath)
{
    long count = 0;
    if (!succeeded(QCAM_Detect(QCAM_IF_USB, NULL, NULL, &count), NULL))
        return false;
    if (count == 0) {
        fputs("No camera is connected.\n", stderr);
        return false;
    }
    QCAM_HANDLE camera = NULL;
    if (!succeeded(QCAM_Open(0, &camera, NULL, 0), NULL))
        return false;
    const bool done = shoot(camera) && fetch(camera) && sendRaw(camera, rawPath) && developBrighter(camera) &&
                      fetch(camera);
    return succeeded(QCAM_Close(camera), camera) && done;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "Usage: %s PATH/libCamlink.so FILE.KDW\n", argv[0]);
        return EXIT_FAILURE;
    }
    if (!succeeded(QCAM_Init(argv[1]), NULL))
        return EXIT_FAILURE;
    const bool done = work(argv[2]);
    return succeeded(QCAM_Exit(), NULL) && done ? EXIT_SUCCESS : EXIT_FAILURE;
}
