#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace zr::afmclient {

/// The top-level windows of all programs on the X display, through a connection of its own.
/// Without such a display there are none. A window may vanish at any time; requests for it then do nothing.
class TDesktop {
public:
    using TWindow = quint32;

    TDesktop();
    ~TDesktop();
    Q_DISABLE_COPY_MOVE(TDesktop)

    /// The first window with exactly this title.
    std::optional<TWindow> FindWindow(const QString& title) const;
    /// Also restores a minimised window.
    void BringToFront(TWindow window) const;
    void KeepOnTop(TWindow window) const;

    TWindow Root() const { return FRoot; }
    quint32 Atom(const char* name) const;
    /// A property that lists windows or atoms.
    std::vector<quint32> ListProperty(TWindow window, const char* name) const;

private:
    struct TProperty {
        quint32 Type = 0;
        QByteArray Bytes;
    };

    /// Nothing for a window that is gone.
    std::optional<TProperty> Property(TWindow window, const char* name) const;
    std::optional<QString> Title(TWindow window) const;
    std::vector<TWindow> TopLevelWindows() const;
    void AskWindowManager(TWindow window, const char* request, const std::array<quint32, 5>& arguments) const;

    xcb_connection_t* FConnection;
    TWindow FRoot = 0;
};

} // namespace zr::afmclient
