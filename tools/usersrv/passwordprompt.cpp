/*
 * Reads one line from stdin as a password: on a terminal it prompts on stderr and turns echo off
 * during the read, otherwise it just takes the line.
 */
#include "passwordprompt.h"

#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace zel {

namespace {

std::optional<std::string> readLine()
{
    std::string line;
    int c = 0;
    while ((c = std::getchar()) != EOF && c != '\n')
        line += char(c);
    // Text cut short by the end of input still counts as a line; nullopt means that nothing was
    // left, while a blank line gives an empty string.
    if (c == EOF && line.empty())
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

std::optional<QString> readPassword(const char *prompt)
{
    const bool terminal = isatty(STDIN_FILENO) == 1;
    termios saved {};
    if (terminal) {
        std::fputs(prompt, stderr);
        std::fflush(stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::optional<std::string> line = readLine();
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    if (!line)
        return std::nullopt;
    QString password = QString::fromLocal8Bit(line->data(), qsizetype(line->size()));
    std::fill(line->begin(), line->end(), '\0');
    return password;
}

} // namespace zel
