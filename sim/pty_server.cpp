/*
 * Serves the simulated logger on a Linux pseudo-terminal in wall-clock time. open() creates the
 * pair in raw mode at 19200 baud, makes the master nonblocking and starts the clock, and it must
 * succeed before run(). run() calls turn() repeatedly: each turn sleeps in poll until input
 * arrives or the logger's next outgoing byte is due, detects the program opening or closing the
 * slave and changing its baud rate, hands received bytes to the logger and writes whatever the
 * logger has sent by then. connected_ and baud_ carry the connection state from one turn to the
 * next.
 */
#include "sim/pty_server.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace lt::sim {

std::string escapedBytes(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else if (c >= 32 && c < 127)
            out += static_cast<char>(c);
        else {
            char hex[8];
            // Two uppercase hex digits, so the byte 0x1B becomes "\x1B"; the 8-byte buffer holds
            // the four characters and the terminator.
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

PtyServer::PtyServer(LoggerModel& logger, std::ostream* log) : logger_(logger), log_(log) {}

PtyServer::~PtyServer() {
    if (master_ >= 0)
        ::close(master_);
}

std::optional<std::string> PtyServer::open() {
    termios raw{};
    // Raw mode turns off echo, line editing and character translation, so bytes pass between the
    // program and the logger unchanged.
    cfmakeraw(&raw);
    cfsetispeed(&raw, B19200);
    cfsetospeed(&raw, B19200);
    int slave = -1;
    char name[256] = {};
    if (openpty(&master_, &slave, name, &raw, nullptr) != 0)
        return std::string("openpty: ") + std::strerror(errno);
    // Until a program opens the device, nobody is connected.
    ::close(slave);
    // A nonblocking master lets read and write return at once; writeAll retries on EAGAIN instead
    // of stalling the loop.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    path_ = name;
    start_ = std::chrono::steady_clock::now();
    // now() counts seconds from start_, so the logger's clock and the server's times share the
    // same zero.
    logger_.startClockAt(0);
    return std::nullopt;
}

double PtyServer::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int PtyServer::slaveBaud() const {
    // On Linux the master reports the terminal settings of its slave side.
    termios t{};
    if (tcgetattr(master_, &t) != 0)
        return 19200;
    // Only 9600 is told apart; any other speed, or a failed query, counts as 19200.
    return cfgetospeed(&t) == B9600 ? 9600 : 19200;
}

void PtyServer::dropUnreadInput() {
    // What the program left unread would greet the next program that opens
    // the device; a real port loses it when closed.
    int slave = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave >= 0) {
        tcflush(slave, TCIFLUSH);
        ::close(slave);
    }
}

void PtyServer::writeAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // EAGAIN means the pseudo-terminal buffer is full, so it waits 1 ms and retries; a zero
        // return or any other error abandons the rest of the bytes.
        ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            return; // the program went away; its bytes are lost like on a real line
        }
    }
}

void PtyServer::logReceived(double time, const std::string& bytes) {
    if (!log_)
        return;
    char stamp[32];
    // Seconds with millisecond precision; the flush after each line keeps the log current if the
    // process stops.
    std::snprintf(stamp, sizeof stamp, "%.3f ", time);
    *log_ << stamp << escapedBytes(bytes) << '\n';
    log_->flush();
}

void PtyServer::turn(int maxWaitMs) {
    double t = now();
    double next = logger_.nextByteTime(t);
    int wait = maxWaitMs;
    // Only a connected program shortens the wait to the logger's next byte, truncated to whole
    // milliseconds and never negative; e.g. t 3.450 and next 3.4567 give a 6 ms wait.
    if (connected_ && next - t < maxWaitMs / 1000.0)
        wait = std::max(0, static_cast<int>((next - t) * 1000));
    pollfd p{master_, POLLIN, 0};
    int ready = poll(&p, 1, wait);
    t = now();
    // A hang-up on the master means no program has the slave open. The logger hears of it only
    // once per close, and the full sleep keeps the loop from spinning, since poll keeps returning
    // at once while the slave stays closed.
    if (ready > 0 && (p.revents & POLLHUP)) {
        if (connected_) {
            logger_.disconnect(t);
            dropUnreadInput();
            if (log_)
                *log_ << "# closed\n" << std::flush;
        }
        connected_ = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(maxWaitMs));
        return;
    }
    int baud = slaveBaud();
    // A baud change counts as a new connection, so the logger gets connect again with the new
    // rate.
    if (!connected_ || baud != baud_) {
        connected_ = true;
        baud_ = baud;
        logger_.connect(t, baud);
        if (log_)
            *log_ << "# opened " << baud << " baud\n" << std::flush;
    }
    if (ready > 0 && (p.revents & POLLIN)) {
        char buffer[4096];
        // One read of at most 4096 bytes per turn; anything beyond is picked up on the next turn.
        ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            std::string bytes(buffer, static_cast<std::size_t>(n));
            logger_.receive(t, bytes);
            logReceived(t, bytes);
        }
    }
    // Time is read again here so bytes that became due during the read are sent in this turn.
    writeAll(logger_.takeSentBy(now()));
}

void PtyServer::run(const std::function<bool()>& stop) {
    // Each turn blocks at most 10 ms in poll, plus a 10 ms sleep after a hang-up, so stop is asked
    // at least every 20 ms or so.
    while (!stop())
        turn(10);
}

} // namespace lt::sim
