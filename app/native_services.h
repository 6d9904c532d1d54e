/*
 * Keeps one instance of each Windows service as a member, and services() bundles them with the
 * caller's rights and folder objects for the window set. wWinMain makes this object before the
 * window set, so the services still exist while the windows are destroyed.
 */
#pragma once
// The Windows implementations of the services the windows use, besides the rights and the application
// folder, which the caller chooses (the program its own, a test program fakes).

#include "platform/win32/mci_media_player.h"
#include "platform/win32/shell_web_launcher.h"
#include "platform/win32/win32_browser_emulation.h"
#include "platform/win32/win32_display.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_processor.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_system_information.h"
#include "platform/win32/win32_text_encoding.h"
#include "platform/win32/win32_text_order.h"
#include "platform/win32/win32_user_locale.h"
#include "ui/file_worker.h"
#include "ui/win32/bitmap_resources.h"
#include "ui/win32/wic_picture_files.h"
#include "ui/win32/wic_picture_workers.h"
#include "ui/win32/win32_file_dialogs.h"
#include "windowset/services.h"

namespace velmora::app {

struct NativeServices {
    // The braced list is positional: tokens and folder come first, then the members in the order
    // they are declared below. A new service needs its place both here and in Services.
    windowset::Services services(platform::SecurityTokens& tokens, platform::ApplicationFolder& folder) {
        return {tokens,    folder,    files,       pictureFiles, pictureWorkers,   textEncoding, shell,
                processes, textOrder, fileDialogs, registry,     system,           display,      processor,
                locale,    pictures,  webLauncher, mediaPlayer,  browserEmulation, fileWorkers};
    }

    // Members are built from here downwards. If one constructor throws, those already built are
    // destroyed again and wWinMain reports the error.
    platform::Win32FileSystem files;
    // Needs COM on this thread: made after the caller's OLE scope.
    ui::win32::WicPictureFiles pictureFiles;
    ui::win32::WicPictureWorkers pictureWorkers;
    platform::Win32TextEncoding textEncoding;
    platform::Win32Shell shell;
    platform::Win32Processes processes;
    platform::Win32TextOrder textOrder;
    ui::win32::Win32FileDialogs fileDialogs;
    platform::Win32Registry registry;
    platform::Win32SystemInformation system;
    platform::Win32Display display;
    platform::Win32Processor processor;
    platform::Win32UserLocale locale;
    ui::win32::BitmapResources pictures;
    platform::ShellWebLauncher webLauncher;
    platform::MciMediaPlayer mediaPlayer;
    platform::Win32BrowserEmulation browserEmulation;
    // Declared last and so destroyed first, while the file system and the other services are still
    // there.
    ui::ThreadedFileWorkers fileWorkers;
};

} // namespace velmora::app
