/*
 * Finds other programs' windows on the X display by title and asks for them to be raised or kept
 * above the rest. A search takes the list of top-level windows, reads one title after another
 * through Property, and stops at the first match. Raising uses a stacking request and a message to
 * the root window. Queries wait for their replies on the connection that the constructor opens and
 * the destructor closes. Where that connection fails, replies are null and the results come out
 * empty.
 */
#include "afmclient/camera/core/desktop.h"

#include "platform/system/byte_reader.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zr::afmclient {

namespace {

/// Marks a request as the user's own, which a window manager does not take for focus stealing.
constexpr quint32 OnUsersBehalf = 2;
constexpr quint32 AddState = 1;
constexpr quint32 LongestProperty = 1 << 16;

// xcb allocates replies with malloc and leaves them to the caller, so they go back through free,
// not delete. A null reply gives an empty pointer, which callers test.
template <class T>
auto Owned(T* reply)
{
    return std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>(reply);
}

} // namespace

TDesktop::TDesktop()
{
    int screen = 0;
    FConnection = xcb_connect(nullptr, &screen);
    // xcb_connect gives a connection object even on failure, so the destructor has one to close.
    // FRoot then stays 0.
    if (xcb_connection_has_error(FConnection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(FConnection));
    // The display name may select a screen: with ":0.1" the number is 1, and one step leads to the
    // second screen.
    for (; screen > 0; --screen)
        xcb_screen_next(&screens);
    FRoot = screens.data->root;
}

TDesktop::~TDesktop()
{
    // One round trip, since the server may drop what a departing client has left unread.
    Owned(xcb_get_input_focus_reply(FConnection, xcb_get_input_focus(FConnection), nullptr));
    xcb_disconnect(FConnection);
}

quint32 TDesktop::Atom(const char* name) const
{
    // The false lets the server create a name that it does not know yet, so 0 means that the
    // request itself failed.
    const auto cookie = xcb_intern_atom(FConnection, false, static_cast<quint16>(std::strlen(name)), name);
    const auto reply = Owned(xcb_intern_atom_reply(FConnection, cookie, nullptr));
    return reply ? reply->atom : 0;
}

std::optional<TDesktop::TProperty> TDesktop::Property(TWindow window, const char* name) const
{
    // The length counts units of four bytes, so 65536 of them bring at most 256 KiB; the rest of a
    // longer value is cut off.
    const auto cookie = xcb_get_property(FConnection, false, window, Atom(name), XCB_ATOM_ANY, 0, LongestProperty);
    const auto reply = Owned(xcb_get_property_reply(FConnection, cookie, nullptr));
    if (!reply)
        return std::nullopt;
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return TProperty{reply->type, QByteArray(value, xcb_get_property_value_length(reply.get()))};
}

std::vector<quint32> TDesktop::ListProperty(TWindow window, const char* name) const
{
    const QByteArray bytes = Property(window, name).value_or(TProperty()).Bytes;
    return TByteReader(bytes).ReadArray<quint32>(bytes.size() / sizeof(quint32));
}

std::optional<QString> TDesktop::Title(TWindow window) const
{
    std::optional<TProperty> title = Property(window, "_NET_WM_NAME");
    // A window without the property still gets a reply, of type none and without bytes. Only then
    // is the older name tried; a failed reply means that the window has no title to compare.
    if (title && title->Type == XCB_ATOM_NONE)
        title = Property(window, "WM_NAME");
    if (!title)
        return std::nullopt;
    return title->Type == XCB_ATOM_STRING ? QString::fromLatin1(title->Bytes) : QString::fromUtf8(title->Bytes);
}

std::vector<TDesktop::TWindow> TDesktop::TopLevelWindows() const
{
    if (!ListProperty(FRoot, "_NET_SUPPORTING_WM_CHECK").empty())
        return ListProperty(FRoot, "_NET_CLIENT_LIST");

    // Without a window manager they are the root's visible children.
    const auto tree = Owned(xcb_query_tree_reply(FConnection, xcb_query_tree(FConnection, FRoot), nullptr));
    if (!tree)
        return {};
    const TWindow* children = xcb_query_tree_children(tree.get());
    std::vector<TWindow> windows(children, children + xcb_query_tree_children_length(tree.get()));
    // Drops menus, tooltips and the like, which set override_redirect, as well as unmapped windows
    // and those that vanished after the tree was read.
    std::erase_if(windows, [this](TWindow window) {
        const auto cookie = xcb_get_window_attributes(FConnection, window);
        const auto attributes = Owned(xcb_get_window_attributes_reply(FConnection, cookie, nullptr));
        return !attributes || attributes->override_redirect || attributes->map_state != XCB_MAP_STATE_VIEWABLE;
    });
    return windows;
}

std::optional<TDesktop::TWindow> TDesktop::FindWindow(const QString& title) const
{
    for (const TWindow window : TopLevelWindows()) {
        if (Title(window) == title)
            return window;
    }
    return std::nullopt;
}

void TDesktop::BringToFront(TWindow window) const
{
    const quint32 above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(FConnection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    AskWindowManager(window, "_NET_ACTIVE_WINDOW", {OnUsersBehalf, XCB_CURRENT_TIME});
}

void TDesktop::KeepOnTop(TWindow window) const
{
    AskWindowManager(window, "_NET_WM_STATE", {AddState, Atom("_NET_WM_STATE_ABOVE"), 0, OnUsersBehalf});
}

void TDesktop::AskWindowManager(TWindow window, const char* request, const std::array<quint32, 5>& arguments) const
{
    xcb_client_message_event_t event{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = Atom(request)};
    // Values that the caller leaves out are zero: the pair from BringToFront arrives as 2, 0, 0,
    // 0, 0.
    std::ranges::copy(arguments, event.data.data32);
    // The message names the window but goes to the root, where a window manager selects these
    // events.
    xcb_send_event(FConnection, false, FRoot, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // Requests wait in xcb's buffer until it is flushed; this also sends the stacking request of
    // BringToFront.
    xcb_flush(FConnection);
}

} // namespace zr::afmclient
