#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, the process may write no file beyond `bytes`: a write
// past that fails as on a full disk. The system's signal for such a write,
// which ends a process by default, is ignored meanwhile, or left as it is
// for a test of what the program itself does with it.
class FileSizeLimit
{
public:
    enum class Signal { Ignored, LeftAsItIs };

    explicit FileSizeLimit(rlim_t bytes, Signal signal = Signal::Ignored) : m_signal(signal)
    {
        if (m_signal == Signal::Ignored)
            m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        if (m_signal == Signal::Ignored)
            std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    Signal m_signal;
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};
