// Qt 6.4's windows platform plugin refers to Qt Gui's DirectWrite font
// database whenever DirectWrite 3 is available, but Qt Gui only holds that
// database when it is built with Direct2D as well. The plugin creates it only
// when asked to (-platform windows:fontengine=directwrite); a Qt without
// Direct2D then gets this function in its place, so that the program links
// and says why it stops.
#include <cstdio>
#include <cstdlib>

extern "C" [[noreturn]] void VorlathNoDirectWriteFontDatabase() {
    std::fputs("This build of the editor has no DirectWrite font engine.\n", stderr);
    std::abort();
}
