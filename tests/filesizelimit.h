#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>

// Runs `action` as on a full disk: every file write beyond `bytes` fails.
inline void runWithFileSizeLimit(rlim_t bytes, const std::function<void()>& action)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    action();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}
