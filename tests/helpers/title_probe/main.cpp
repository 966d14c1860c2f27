// title-probe FOLDER: starts Ostrel's windows as the program does, with FOLDER
// as the program's folder (tool files and a settings file are made there),
// on the X display of $DISPLAY; prints "title=[...]" with the main window's
// _NET_WM_NAME once it is shown, and ends. Exit code 2 when it cannot tell.
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/application_setup.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "engine/tool_set.h"
#include "platform/program_paths.h"
#include "ui/dialogs.h"

namespace {

// Every message box is answered at once.
class Answering final : public ostrel::Dialogs {
  public:
    int Message(const std::string& text, int, unsigned) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        return ostrel::kResultOk;
    }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::optional<std::string> WindowName(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, Atom(connection, "_NET_WM_NAME"),
                         Atom(connection, "UTF8_STRING"), 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(text, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: title-probe FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const ostrel::ToolFile& tool : ostrel::ToolSet()) {
        std::filesystem::create_directories(folder / tool.folder);
        std::ofstream(folder / tool.folder / tool.fileName) << "#!/bin/sh\n";
    }
    std::ofstream(folder / "vorn.ini") << "0 0 0\n";
    ostrel::SetProgramFolderForTesting(folder.string());

    QApplication app(argc, argv);
    ostrel::SetUpApplication();
    Answering answering;
    ostrel::SetDialogs(&answering);
    // A day on which no reminder shows.
    const ostrel::ReminderSources quiet{
        [] { return std::chrono::sys_days(std::chrono::year{2007} / 10 / 1); }, [] { return 0; }};
    const std::unique_ptr<ostrel::Shell> shell = ostrel::StartShell(quiet);
    QWidget& mainForm = *shell->F_MainForm;

    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        std::fprintf(stderr, "not on X11\n");
        return 2;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QWindow* window = mainForm.windowHandle();
        if (window != nullptr && window->isExposed()) {
            xcb_flush(x11->connection());
            if (const auto name =
                    WindowName(x11->connection(), static_cast<xcb_window_t>(window->winId()))) {
                std::printf("title=[%s]\n", name->c_str());
                ostrel::SetDialogs(nullptr);
                return 0;
            }
        }
    }
    std::fprintf(stderr, "the main window was never shown\n");
    return 2;
}
