#pragma once

#include <cstdlib>
#include <string>

#include "support/process.h"

/// An X server without a screen, which this process and its children use for as long as the object lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::string number = server_.readLine();
        while (!number.empty() && !std::isdigit(number.front())) number = server_.readLine();
        setenv("DISPLAY", (":" + number).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }

    /// Waits for the window of that title, and has xdotool do `actions`, in which "%1" stands for it.
    static Process::Result act(const std::string& title, const std::string& actions) {
        return Process("timeout 20 xdotool search --sync --name '^" + title + "$' " + actions).finish();
    }

private:
    Process server_{"Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset"};
};
