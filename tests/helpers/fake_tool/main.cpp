// fake-tool STEP...  Runs its steps in order:
//   line TEXT          prints TEXT and a line feed
//   raw TEXT           prints TEXT with \n, \r and \\ turned into their bytes
//   bytes N            prints N letters 'a' without a line break
//   every MS N TEXT    prints TEXT and a line feed N times, MS ms apart
//   sleep MS           waits
//   await FILE         waits until FILE exists (ten seconds at most)
//   pidfile FILE       writes its own pid to FILE
//   record FILE ARG... writes every ARG to FILE, each followed by a zero
//                      byte, and ends with code 0
//   read FILE N        reads the first N bytes of FILE (a tool at work)
//   hang               waits until a signal ends it
//   kill-self SIG      ends itself by signal number SIG
//   raise SIG          sends itself signal SIG and goes on (a blocked signal
//                      stays pending, also across exec)
//   exit N             ends with code N
//   exec PROGRAM ARG...  becomes PROGRAM (a stand-in terminal emulator)
//   spawn PROGRAM ARG... starts PROGRAM 200 ms later in a child left behind
//                      and ends at once (a terminal that detaches)
// Output goes straight to the descriptor, unbuffered, so the pace is real.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

void Print(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(1, text.data() + done, text.size() - done);
        if (n <= 0) {
            std::exit(3);
        }
        done += static_cast<size_t>(n);
    }
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

void Sleep(long ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

int main(int argc, char** argv) {
    auto arg = [&](int i) -> std::string {
        if (i >= argc) {
            Print("fake-tool: missing argument\n");
            std::exit(2);
        }
        return argv[i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "line") {
            Print(arg(++i) + "\n");
        } else if (step == "raw") {
            Print(Unescape(arg(++i)));
        } else if (step == "bytes") {
            Print(std::string(std::stoul(arg(++i)), 'a'));
        } else if (step == "every") {
            const long ms = std::stol(arg(++i));
            const long count = std::stol(arg(++i));
            const std::string text = arg(++i) + "\n";
            for (long k = 0; k < count; ++k) {
                Print(text);
                Sleep(ms);
            }
        } else if (step == "sleep") {
            Sleep(std::stol(arg(++i)));
        } else if (step == "await") {
            const std::string file = arg(++i);
            for (int n = 0; n < 1000 && access(file.c_str(), F_OK) != 0; ++n) {
                Sleep(10);
            }
        } else if (step == "pidfile") {
            std::ofstream(arg(++i)) << getpid() << "\n";
        } else if (step == "record") {
            std::ofstream file(arg(++i), std::ios::binary);
            for (++i; i < argc; ++i) {
                file << argv[i] << '\0';
            }
            return 0;
        } else if (step == "read") {
            std::ifstream file(arg(i + 1), std::ios::binary);
            std::string chunk(std::stoul(arg(i + 2)), '\0');
            file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            i += 2;
        } else if (step == "hang") {
            for (;;) {
                pause();
            }
        } else if (step == "kill-self") {
            kill(getpid(), std::stoi(arg(++i)));
            Sleep(10000);
        } else if (step == "raise") {
            kill(getpid(), std::stoi(arg(++i)));
        } else if (step == "exec") {
            execv(arg(i + 1).c_str(), argv + i + 1);
            Print("fake-tool: cannot exec\n");
            return 127;
        } else if (step == "spawn") {
            if (fork() == 0) {
                Sleep(200);
                execv(arg(i + 1).c_str(), argv + i + 1);
                _exit(127);
            }
            return 0;
        } else if (step == "exit") {
            return std::stoi(arg(++i));
        } else {
            Print("fake-tool: unknown step " + step + "\n");
            return 2;
        }
    }
    return 0;
}
