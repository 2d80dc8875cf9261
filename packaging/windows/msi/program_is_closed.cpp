// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows Installer package's first step when it removes Rettangolo (an
// uninstall, or an upgrade replacing the installed copy): nothing is removed
// while the program runs. Windows lets no one write to a running program,
// so opening it for writing fails then; the step fails, and with it the
// removal, before anything changed. The message is shown when the package
// runs with a window, and logged in any case.
// windows.h first: the installer's headers need its types.
// clang-format off
#include <windows.h>
#include <msi.h>
#include <msiquery.h>
// clang-format on

namespace {

constexpr DWORD longest = 32768;

// A property of the running installation, or an empty text.
void property(MSIHANDLE installation, const wchar_t *name, wchar_t *value)
{
    DWORD length = longest;
    if (MsiGetPropertyW(installation, name, value, &length) != ERROR_SUCCESS)
        value[0] = L'\0';
}

bool programRuns(const wchar_t *program)
{
    const HANDLE file =
        CreateFileW(program, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall ProgramIsClosed(MSIHANDLE installation)
{
    static wchar_t program[longest + 16];
    property(installation, L"INSTALLDIR", program);
    if (program[0] == L'\0' || lstrlenW(program) > static_cast<int>(longest) - 1)
        return ERROR_SUCCESS;
    lstrcatW(program, L"rettangolo.exe");
    if (!programRuns(program))
        return ERROR_SUCCESS;

    static wchar_t text[longest + 64];
    property(installation, L"ProductName", text);
    lstrcatW(text, L" è aperto: chiudilo, poi disinstallalo di nuovo.");
    const MSIHANDLE message = MsiCreateRecord(0);
    MsiRecordSetStringW(message, 0, text);
    MsiProcessMessage(installation, INSTALLMESSAGE_ERROR, message);
    MsiCloseHandle(message);
    return ERROR_INSTALL_FAILURE;
}
