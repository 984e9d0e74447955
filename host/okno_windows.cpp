// Windows-only calls of the program. Plain Win32, no Qt: built into the program only on Windows, and compiled
// with mingw-w64 by the tests everywhere else so it keeps building.
#include "okno_windows.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <dwmapi.h>
#include <objbase.h>

#include <cstdio>
#include <cwchar>

namespace OknoWin {
namespace {
// Not in every SDK's headers; the value Windows 10 20H1 and later understand.
constexpr DWORD kTmavyRezimAtribut = 20;

HWND hwnd(void *okno) { return static_cast<HWND>(okno); }

void presmerujNaKonzoli()
{
    FILE *soubor = nullptr;
    // A null handle means the stream has no destination yet; one already redirected to a file or
    // pipe is left alone. Without buffering, output shows at once.
    if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && freopen_s(&soubor, "CONOUT$", "w", stdout) == 0)
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (GetStdHandle(STD_ERROR_HANDLE) == nullptr)
        freopen_s(&soubor, "CONOUT$", "w", stderr);
}
} // namespace

void prilepKonzoli()
{
    static bool hotovo = false;
    if (hotovo)
        return;
    // Set before trying, so a failed attempt is not repeated either.
    hotovo = true;
    // Fails when the parent has no console, as in a start from the desktop; then only a run under
    // a debugger gets a new one.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        presmerujNaKonzoli();
        return;
    }
    if (IsDebuggerPresent() && AllocConsole())
        presmerujNaKonzoli();
}

// COM already initialised in this mode returns S_FALSE, which counts as success here and needs its
// own CoUninitialize.
bool zacniCom() { return SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }

void ukonciCom() { CoUninitialize(); }

std::optional<bool> svetlyRezim()
{
    DWORD hodnota = 0;
    DWORD velikost = sizeof(hodnota);
    // The type flag makes the call fail for anything but a DWORD, so a value of another type reads
    // as nothing.
    const LSTATUS s =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &hodnota, &velikost);
    if (s != ERROR_SUCCESS)
        return std::nullopt;
    return hodnota != 0;
}

bool nastavTmavyRam(void *okno, bool tmavy)
{
    const BOOL hodnota = tmavy ? TRUE : FALSE;
    return SUCCEEDED(DwmSetWindowAttribute(hwnd(okno), kTmavyRezimAtribut, &hodnota, sizeof(hodnota)));
}

void pouzijMotiv(void *okno)
{
    if (const std::optional<bool> svetly = svetlyRezim())
        nastavTmavyRam(okno, !*svetly);
}

bool zapniDpiRamecku(void *okno)
{
    using Funkce = BOOL(WINAPI *)(HWND);
    HMODULE user32 = GetModuleHandleW(L"User32.dll");
    if (!user32)
        return false;
    const auto funkce =
        reinterpret_cast<Funkce>(reinterpret_cast<void *>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    return funkce && funkce(hwnd(okno));
}

bool zahal(void *okno, bool skryt)
{
    const BOOL hodnota = skryt ? TRUE : FALSE;
    return SUCCEEDED(DwmSetWindowAttribute(hwnd(okno), DWMWA_CLOAK, &hodnota, sizeof(hodnota)));
}

void sledujZpravu(const void *zprava)
{
    const MSG *m = static_cast<const MSG *>(zprava);
    switch (m->message) {
    case WM_NCCREATE: {
        const auto *vytvoreni = reinterpret_cast<const CREATESTRUCTW *>(m->lParam);
        // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME; comparing with the whole mask
        // leaves out a window with just a thin border.
        if (vytvoreni && (vytvoreni->style & WS_CAPTION) == WS_CAPTION)
            zapniDpiRamecku(m->hwnd);
        break;
    }
    case WM_SETTINGCHANGE: {
        const auto *oblast = reinterpret_cast<const wchar_t *>(m->lParam);
        // lParam may be null or name another setting; GA_ROOT gives back the window itself only
        // for a top-level one, so child windows are skipped.
        if (oblast && std::wcscmp(oblast, L"ImmersiveColorSet") == 0 && GetAncestor(m->hwnd, GA_ROOT) == m->hwnd)
            pouzijMotiv(m->hwnd);
        break;
    }
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        if (GetAncestor(m->hwnd, GA_ROOT) == m->hwnd)
            pouzijMotiv(m->hwnd);
        break;
    default: break;
    }
}

} // namespace OknoWin
