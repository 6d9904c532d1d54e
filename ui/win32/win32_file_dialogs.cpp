#include "ui/win32/win32_file_dialogs.h"

#include "platform/win32/wide_string.h"
#include "platform/win32/window_data.h"
#include "ui/win32/thread_windows_disabler.h"

#include <windows.h>

#include <commdlg.h>
#include <shlobj.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace velmora::ui::win32 {

namespace {

// Room for a long path; the dialog reports a longer one as an error rather than cutting it.
constexpr DWORD pathCapacity = 32768;

struct Session {
    const std::function<void(const std::string&)>& selectionChanged;
    std::exception_ptr failure;
};

std::wstring desktopFolder() {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    return path;
}

std::wstring selectedPath(HWND dialog) {
    std::wstring path(pathCapacity, L'\0');
    const LRESULT length =
        SendMessageW(dialog, CDM_GETFILEPATH, pathCapacity, reinterpret_cast<LPARAM>(path.data()));
    if (length <= 0)
        return {};
    path.resize(static_cast<std::size_t>(length) - 1);
    return path;
}

// The hook's child dialog lies inside the Explorer dialog, which answers for the selection.
UINT_PTR CALLBACK hook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* request = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        // Without the session the hook leaves the selection alone: the dialog still works, only the
        // preview of the selected file stays as it was.
        static_cast<void>(
            platform::setWindowData(child, GWLP_USERDATA, static_cast<LONG_PTR>(request->lCustData)));
        return 0;
    }
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != CDN_SELCHANGE)
        return 0;
    auto* session = reinterpret_cast<Session*>(GetWindowLongPtrW(child, GWLP_USERDATA));
    if (!session || session->failure)
        return 0;
    try {
        session->selectionChanged(platform::toUtf8(selectedPath(GetParent(child))));
    } catch (...) {
        // Handed to the caller once the dialog has closed: nothing may unwind through the system's code.
        session->failure = std::current_exception();
    }
    return 0;
}

DWORD flagsFor(const OpenFileRequest& request) {
    DWORD flags = OFN_EXPLORER | OFN_ENABLEHOOK;
    if (request.hideReadOnly)
        flags |= OFN_HIDEREADONLY;
    if (request.pathMustExist)
        flags |= OFN_PATHMUSTEXIST;
    if (request.fileMustExist)
        flags |= OFN_FILEMUSTEXIST;
    if (request.resizable)
        flags |= OFN_ENABLESIZING;
    if (request.keepCurrentFolder)
        flags |= OFN_NOCHANGEDIR;
    return flags;
}

} // namespace

std::optional<std::string>
Win32FileDialogs::openFile(const OpenFileRequest& request,
                           const std::function<void(const std::string&)>& selectionChanged) {
    std::wstring filter = platform::toWide(request.filterDescription);
    filter += L'\0';
    filter += platform::toWide(request.filterPattern);
    filter += L'\0';
    const std::wstring title = platform::toWide(request.title);
    const std::wstring initialFolder = desktopFolder();
    std::wstring file = platform::toWide(request.fileName);
    file.resize(pathCapacity, L'\0');

    Session session{selectionChanged, nullptr};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetActiveWindow();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = pathCapacity;
    dialog.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = flagsFor(request);
    dialog.lCustData = reinterpret_cast<LPARAM>(&session);
    dialog.lpfnHook = &hook;

    BOOL chosen = FALSE;
    {
        ThreadWindowsDisabler modality;
        chosen = GetOpenFileNameW(&dialog);
    }
    if (session.failure)
        std::rethrow_exception(session.failure);
    if (!chosen) {
        if (const DWORD error = CommDlgExtendedError())
            throw std::runtime_error("Der Dialog zur Dateiauswahl konnte nicht geöffnet werden (Fehler " +
                                     std::to_string(error) + ").");
        return std::nullopt;
    }
    return platform::toUtf8(file.c_str());
}

} // namespace velmora::ui::win32
