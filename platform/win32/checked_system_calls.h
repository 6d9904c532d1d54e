#pragma once
// The system calls whose failure changes what the player sees or what the program does, declared again
// with [[nodiscard]]: the native code is compiled with this header first (see the top CMakeLists), so a
// dropped result of any of them fails the build under -Werror. A result dropped on purpose is cast to
// void where the reason is written.

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

extern "C" {
[[nodiscard]] WINUSERAPI WINBOOL WINAPI SetLayeredWindowAttributes(HWND, COLORREF, BYTE, DWORD);
[[nodiscard]] WINUSERAPI LONG_PTR WINAPI SetWindowLongPtrW(HWND, int, LONG_PTR);
[[nodiscard]] WINGDIAPI WINBOOL WINAPI AlphaBlend(HDC, int, int, int, int, HDC, int, int, int, int,
                                                  BLENDFUNCTION);
[[nodiscard]] WINGDIAPI WINBOOL WINAPI BitBlt(HDC, int, int, int, int, HDC, int, int, DWORD);
[[nodiscard]] WINGDIAPI int WINAPI StretchDIBits(HDC, int, int, int, int, int, int, int, int, CONST VOID*,
                                                 CONST BITMAPINFO*, UINT, DWORD);
[[nodiscard]] WINGDIAPI HDC WINAPI CreateCompatibleDC(HDC);
[[nodiscard]] WINGDIAPI HBITMAP WINAPI CreateCompatibleBitmap(HDC, int, int);
[[nodiscard]] WINBOOL WINAPI SetWindowSubclass(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR);
[[nodiscard]] WINADVAPI LONG WINAPI RegSetValueExW(HKEY, LPCWSTR, DWORD, DWORD, CONST BYTE*, DWORD);
[[nodiscard]] WINADVAPI LONG WINAPI RegCreateKeyExW(HKEY, LPCWSTR, DWORD, LPWSTR, DWORD, REGSAM,
                                                    LPSECURITY_ATTRIBUTES, PHKEY, LPDWORD);
[[nodiscard]] DECLSPEC_IMPORT HRESULT STDAPICALLTYPE OleInitialize(LPVOID);
[[nodiscard]] WINBASEAPI int WINAPI MultiByteToWideChar(UINT, DWORD, LPCCH, int, LPWSTR, int);
[[nodiscard]] WINBASEAPI int WINAPI WideCharToMultiByte(UINT, DWORD, LPCWCH, int, LPSTR, int, LPCCH, LPBOOL);
[[nodiscard]] WINUSERAPI WINBOOL WINAPI SetWindowTextW(HWND, LPCWSTR);
[[nodiscard]] WINUSERAPI WINBOOL WINAPI RedrawWindow(HWND, CONST RECT*, HRGN, UINT);
[[nodiscard]] WINUSERAPI WINBOOL WINAPI PostMessageW(HWND, UINT, WPARAM, LPARAM);
[[nodiscard]] WINUSERAPI WINBOOL WINAPI GetCursorPos(LPPOINT);
[[nodiscard]] WINUSERAPI WINBOOL WINAPI ScreenToClient(HWND, LPPOINT);
[[nodiscard]] WINUSERAPI WINBOOL WINAPI GetClientRect(HWND, LPRECT);
[[nodiscard]] WINUSERAPI DWORD WINAPI MsgWaitForMultipleObjects(DWORD, CONST HANDLE*, WINBOOL, DWORD, DWORD);
[[nodiscard]] WINBASEAPI DWORD WINAPI WaitForSingleObject(HANDLE, DWORD);
[[nodiscard]] WINBASEAPI WINBOOL WINAPI GetExitCodeProcess(HANDLE, LPDWORD);
}
