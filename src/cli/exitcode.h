#pragma once

// What glowtag-cli's exit status means: the same for every subcommand, and stable.
enum class ExitCode {
    Done = 0,
    BadgeFailed = 1, // a read or write failed, or verify found a difference
    BadInput = 2,    // bad usage or bad input; nothing was written
    NoBadge = 3,     // no usable badge (in use by another program too), or `wait` timed out
    NoAccess = 4,    // the badge is there but its device node cannot be opened
    WriteFailed = 5, // the result could not be written (a file, a device, standard output)
};

// A command ended by a termination signal exits as the shell says a program killed by it would,
// where the signal itself cannot end the program.
inline ExitCode signalExit(int signalNumber)
{
    return static_cast<ExitCode>(128 + signalNumber);
}

// The signal behind a code of signalExit; 0 for any other code.
inline int signalBehind(ExitCode code)
{
    constexpr int firstSignalExit = 129;
    const int value = static_cast<int>(code);
    return value >= firstSignalExit ? value - 128 : 0;
}

// The exit codes as every --help lists them.
inline constexpr char ExitCodeHelp[] = "Exit codes: 0 done; 1 the badge failed (a read or write "
                                       "failed, or verify found a difference); 2 bad usage or bad "
                                       "input, nothing written; 3 no usable badge (one in use by "
                                       "another program among them, or wait timed out); 4 no "
                                       "access to the device; 5 "
                                       "the result could not be written; 129, 130, 143 send or "
                                       "batch was ended by SIGHUP, SIGINT, SIGTERM.";
