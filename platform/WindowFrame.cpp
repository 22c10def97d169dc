// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace velmora {

namespace {

#if QT_CONFIG(xcb)
// Motif window manager hints, as window managers read them.
enum : uint32_t {
    kHintFunctions = 1,
    kHintDecorations = 2,
    kFunctionMove = 4,
    kFunctionClose = 0x20,
    kDecorBorder = 2,
    kDecorTitle = 8,
};

void SetMotifHints(xcb_connection_t *connection, xcb_window_t window)
{
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    const uint32_t hints[5] = {kHintFunctions | kHintDecorations, kFunctionMove | kFunctionClose,
                               kDecorBorder | kDecorTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom->atom, atom->atom, 32, 5,
                        hints);
    xcb_flush(connection);
    std::free(atom);
}
#endif

} // namespace

void AskForTitleOnly(QWidget *window)
{
#if QT_CONFIG(xcb)
    // The offscreen platform answers for X11 too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || !x11 || !x11->connection()
        || !window->windowHandle())
        return;
    SetMotifHints(x11->connection(), xcb_window_t(window->winId()));
#else
    Q_UNUSED(window);
#endif
}

} // namespace velmora
