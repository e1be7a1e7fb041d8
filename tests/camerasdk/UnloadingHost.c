/* Loads Camlink, leaves a camera open, exits and unloads, twice. Nothing of it may stay behind. */
#include <QCAM.h>
#include <dlfcn.h>
#include <stdio.h>

/* Looks the function up by name and gives it the type from its declaration in the header, so the
   program needs no link to the library, which would keep it loaded. */
#define CALL(library, name, ...) ((__typeof__(name)*)dlsym(library, #name))(__VA_ARGS__)

/* Returns NULL if all went well, or else the complaint to print. */
static const char* useOnce(const char* path)
{
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return dlerror();

    QCAM_HANDLE camera = NULL;
    long taken = 0;
    long focus = 0;
    QCAM_IMAGEINFORMATION info;
    long stockmode = 0;
    if (CALL(library, QCAM_Init, path) || CALL(library, QCAM_Open, 0, &camera, NULL, 0))
        return "no camera was opened";
    if (CALL(library, QCAM_GetProp, camera, 0x2122, 1, &stockmode))
        return "the model module cannot call back";
    /* The picture has to be asked about before it can be deleted. */
    if (CALL(library, QCAM_Release, camera, QCAM_RELEASE_SHOOT, &taken, &focus) ||
        CALL(library, QCAM_ReadImageInfo, camera, &info) || CALL(library, QCAM_DeleteImage, camera))
        return "no picture was taken and deleted";
    /* The camera is left open on purpose, and QCAM_Exit must report that. */
    if (CALL(library, QCAM_Exit) != QCAM_ERROR)
        return "the open camera went unnoticed";

    dlclose(library);
    /* RTLD_NOLOAD loads nothing and gives a handle only if the library is still there, so NULL is
       the good outcome. */
    return dlopen(path, RTLD_NOW | RTLD_NOLOAD) ? "the library is still loaded" : NULL;
}

int main(int argc, char** argv)
{
    /* The second round shows that a fresh load works after the first was unloaded. */
    for (int round = 0; round < 2; ++round) {
        const char* complaint = argc == 2 ? useOnce(argv[1]) : "name the library";
        if (complaint) {
            puts(complaint);
            return 1;
        }
    }
    return 0;
}
