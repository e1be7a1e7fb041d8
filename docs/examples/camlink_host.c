/* Takes a picture with the first camera on USB, and has the camera develop a RAW file one step brighter.
 *
 * Usage: camlink_host [--] PATH/libCamlink.so FILE.KDW [FOLDER]
 * A "--" ends the options (--help and -h), so that the names after it may start with "-".
 * Both pictures are written to FOLDER, or else to the current folder, under the camera's names for them. A
 * file that is there is never replaced: a picture whose name is taken gets the first free one of NAME-2.JPG,
 * NAME-3.JPG and so on.
 */
#define _POSIX_C_SOURCE 200809L

#include <QCAM.h>
#include <errno.h>
#include <limits.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

/* The names tried for one picture, far more than one folder of shots needs. */
enum { kMostCopies = 9999 };
/* A command line that the host cannot take ends it with 2, as for the other tools. */
enum { kUsageStatus = 2 };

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

/* Creates a file under the camera's name in the folder, or under the first free name after it. */
static FILE* createFree(const char* folder, const char* name, char* path, size_t size)
{
    const char* dot = strrchr(name, '.');
    const int stem = dot ? (int)(dot - name) : (int)strlen(name);
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        if (copy == 1)
            snprintf(path, size, "%s/%s", folder, name);
        else
            snprintf(path, size, "%s/%.*s-%d%s", folder, stem, name, copy, dot ? dot : "");
        FILE* file = fopen(path, "wbx");
        if (file || errno != EEXIST)
            return file;
    }
    return NULL;
}

static bool fetch(QCAM_HANDLE camera, const char* folder)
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
    char path[PATH_MAX];
    FILE* file = createFree(folder, name, path, sizeof path);
    if (!file) {
        perror(path);
        return false;
    }
    void* bytes = malloc(info.lDataSize);
    bool saved = succeeded(QCAM_ReadImage(camera, bytes, info.lDataSize), camera) &&
                 fwrite(bytes, info.lDataSize, 1, file) == 1;
    saved = fclose(file) == 0 && saved;
    free(bytes);
    printf("%s: %s\n", path, saved ? "saved" : "not saved");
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

/* The RAW file to develop, read whole before the camera shoots: a file that cannot be read ends the host
 * before anything is written. */
typedef struct {
    void* bytes;
    uint32_t size;
} RawFile;

static bool readRaw(const char* path, RawFile* raw)
{
    FILE* file = fopen(path, "rb");
    if (!file) {
        perror(path);
        return false;
    }
    const long size = fseek(file, 0, SEEK_END) == 0 ? ftell(file) : 0;
    raw->bytes = size > 0 && size <= INT32_MAX ? malloc(size) : NULL;
    rewind(file);
    const bool isRead = raw->bytes && fread(raw->bytes, size, 1, file) == 1;
    fclose(file);
    if (!isRead) {
        fprintf(stderr, "%s cannot be read.\n", path);
        free(raw->bytes);
        raw->bytes = NULL;
        return false;
    }
    raw->size = (uint32_t)size;
    return true;
}

static bool sendRaw(QCAM_HANDLE camera, const RawFile* raw)
{
    return succeeded(QCAM_SendRAWFromPC(camera, raw->bytes, raw->size), camera);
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

/* Camlink lists each file that it could not load, and why: a camera may be missing only because its transport
 * is. Prints nothing when everything loaded. */
static void tellLoadFailures(const char* heading)
{
    char failures[4096] = "";
    if (QCAM_GetLoadFailures(failures, sizeof failures) == QCAM_COMPLETE && failures[0])
        fprintf(stderr, "%s\n%s", heading, failures);
}

static bool work(const RawFile* raw, const char* folder)
{
    long count = 0;
    if (!succeeded(QCAM_Detect(QCAM_IF_USB, NULL, NULL, &count), NULL))
        return false;
    if (count == 0) {
        fputs("No camera is connected.\n", stderr);
        tellLoadFailures("Camlink could not load:");
        return false;
    }
    QCAM_HANDLE camera = NULL;
    const bool isOpen = succeeded(QCAM_Open(0, &camera, NULL, 0), NULL);
    /* One transport is enough and a model module is optional, so a camera that works may hide a file that did
     * not load; opening the camera has loaded its module. */
    tellLoadFailures("Camlink could not load:");
    if (!isOpen)
        return false;
    const bool done = shoot(camera) && fetch(camera, folder) && sendRaw(camera, raw) &&
                      developBrighter(camera) && fetch(camera, folder);
    return succeeded(QCAM_Close(camera), camera) && done;
}

/* Camlink loads the transports from the folder of the library that it is given. */
static bool start(const char* library)
{
    if (QCAM_Init(library) == QCAM_COMPLETE)
        return true;

    long call = 0;
    long error = 0;
    QCAM_GetErrorNumber(NULL, &call, &error);
    if (error != QCAM_ERRCODE_LOADLIB)
        return succeeded(QCAM_ERROR, NULL);
    fprintf(stderr, "Call 0x%lX failed with error 0x%lX: Camlink could load neither transport.\n", call,
            error);
    tellLoadFailures("Camlink could not load:");
    return false;
}

static bool makeFolder(const char* folder)
{
    if (mkdir(folder, 0777) == 0 || errno == EEXIST)
        return true;
    perror(folder);
    return false;
}

static const char kUsage[] = "Usage: camlink_host PATH/libCamlink.so FILE.KDW [FOLDER]\n"
                             "  --help, -h   Show this.\n"
                             "  --           End the options: every word after it is a name, such as a file\n"
                             "               whose name starts with \"-\".\n";

/* Help is asked for anywhere among the options; any other word that starts with "-" is an option that the
 * host does not know, never a file. A "--" ends the options: every word after it is a name, and it leaves the
 * line. Returns the status to end with, or -1 to go on. */
static int answerCommandLine(int* argc, char** argv)
{
    int endOfOptions = *argc;
    for (int i = 1; i < *argc; ++i) {
        if (strcmp(argv[i], "--") == 0) {
            endOfOptions = i;
            break;
        }
    }
    for (int i = 1; i < endOfOptions; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
    }
    for (int i = 1; i < endOfOptions; ++i) {
        if (argv[i][0] == '-') {
            fprintf(stderr, "camlink_host: unknown option %s\n\n%s", argv[i], kUsage);
            return kUsageStatus;
        }
    }
    if (endOfOptions < *argc) {
        /* With the null pointer that ends the line. */
        memmove(&argv[endOfOptions], &argv[endOfOptions + 1], (size_t)(*argc - endOfOptions) * sizeof *argv);
        --*argc;
    }
    if (*argc != 3 && *argc != 4) {
        fputs(kUsage, stderr);
        return kUsageStatus;
    }
    return -1;
}

int main(int argc, char** argv)
{
    const int answered = answerCommandLine(&argc, argv);
    if (answered >= 0)
        return answered;
    const char* folder = argc == 4 ? argv[3] : ".";
    RawFile raw = {0};
    if (!readRaw(argv[2], &raw))
        return EXIT_FAILURE;
    const bool started = makeFolder(folder) && start(argv[1]);
    const bool done = started && work(&raw, folder);
    free(raw.bytes);
    return started && succeeded(QCAM_Exit(), NULL) && done ? EXIT_SUCCESS : EXIT_FAILURE;
}
