// Start-up on Windows: Qt's "windows" platform always has its display (Wine
// passes DISPLAY and WAYLAND_DISPLAY on, which mean nothing to it).
#include "Platform.h"

#include <QString>

#include <windows.h>

namespace havlo {

void OpenDisplay(const std::function<void()>& makeApplication) { makeApplication(); }

bool AnswerInABox(const std::string& text, bool refusal)
{
    // Started from a console, or with its handles redirected, the program
    // writes as it does elsewhere.
    STARTUPINFOW start{};
    start.cb = sizeof start;
    ::GetStartupInfoW(&start);
    if (::GetConsoleWindow() || (start.dwFlags & STARTF_USESTDHANDLES))
        return false;
    const std::wstring shown = QString::fromStdString(text).trimmed().toStdWString();
    ::MessageBoxW(nullptr, shown.c_str(), QStringLiteral(HAVLO_PROGRAM).toStdWString().c_str(),
                  MB_OK | (refusal ? MB_ICONERROR : MB_ICONINFORMATION));
    return true;
}

} // namespace havlo
