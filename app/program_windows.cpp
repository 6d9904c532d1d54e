/*
 * Registers the window classes through chained add() calls and returns the filled factory, which
 * wWinMain passes to WindowSet::create().
 */
#include "app/program_windows.h"

#include "app/ok_help_right_dlg.h"
#include "compat/form9.h"
#include "guides/form2.h"
#include "guides/form5.h"
#include "guides/form7.h"
#include "guides/hilfedialog.h"
#include "install/ok_help_bottom_dlg.h"
#include "install/ok_right_dlg.h"
#include "launcher/about_box.h"
#include "launcher/form3.h"
#include "launcher/form6.h"
#include "pictures/form8.h"
#include "pictures/pages_dlg.h"

namespace velmora::app {

windowset::WindowFactory programWindows() {
    windowset::WindowFactory factory;
    // The terms window has to stay first: the first window made becomes the main one, and its
    // rights check can end the start before the rest are made.
    factory.add<TOKHelpRightDlg>()
        .add<install::TOKRightDlg>()
        .add<guides::THilfedialog>()
        .add<compat::TForm9>()
        .add<launcher::TForm3>()
        .add<install::TOKHelpBottomDlg>()
        .add<launcher::TAboutBox>()
        .add<guides::TForm2>()
        .add<pictures::TPagesDlg>()
        .add<guides::TForm5>()
        .add<launcher::TForm6>()
        .add<guides::TForm7>()
        .add<pictures::TForm8>();
    return factory;
}

} // namespace velmora::app
