/*
 * Gathers result bytes in one buffer and writes them to standard output once 64 KiB have built up,
 * or when flush() or failure() asks. failure() empties the buffer before its message, so standard
 * error follows the results before it. After a failed write, m_failed stops every later write,
 * including the destructor's.
 */
#include "cli/StandardOutput.h"

#include "cli/OutputError.h"
#include "core/QuotedText.h"

#include <cerrno>
#include <cstdio>

namespace {
// 1 << 16 is 65536 bytes; a result that brings the buffer to this size or past it is written at
// once.
constexpr qsizetype FlushSize = 1 << 16;
}

StandardOutput::~StandardOutput() {
    if (m_failed)
        return;
    try {
        flush();
    } catch (const OutputError&) {
        // Only reached when the run ended by another error, which is the one to report.
    }
}

void StandardOutput::result(const QByteArray& bytes) {
    m_pending += bytes;
    if (m_pending.size() >= FlushSize)
        flush();
}

void StandardOutput::failure(const QString& message) {
    flush();
    error(message);
}

void StandardOutput::error(const QString& message) {
    const QByteArray line =
        (QStringLiteral("voltrix-calc: ") + QuotedText::visible(message) + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void StandardOutput::flush() {
    if (m_failed)
        return;
    const size_t size = static_cast<size_t>(m_pending.size());
    // errno is reset so that a nonzero value afterwards is the reason for these writes; otherwise
    // a general text is given.
    errno = 0;
    const bool written =
        std::fwrite(m_pending.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0;
    m_pending.clear();
    if (!written) {
        m_failed = true;
        throw OutputError(errno != 0 ? qt_error_string(errno) : QStringLiteral("the write failed"));
    }
}
