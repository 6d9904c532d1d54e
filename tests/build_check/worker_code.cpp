// Compiled, not run, with the include path of the installation's file work: the worker's code sees the
// platform interfaces and no window, so a window call from it cannot compile.

#include "installation/checking.h"
#include "platform/file_system.h"
#ifdef CALL_A_WINDOW
#include "ui/window.h"
#endif

int main() {
    return 0;
}
