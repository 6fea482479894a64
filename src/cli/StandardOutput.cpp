#include "cli/StandardOutput.h"

#include <cstdio>

namespace {
constexpr qsizetype FlushSize = 1 << 16;
}

StandardOutput::~StandardOutput() {
    flush();
}

void StandardOutput::result(const QByteArray& bytes) {
    m_pending += bytes;
    if (m_pending.size() >= FlushSize)
        flush();
}

void StandardOutput::failure(const QString& message) {
    flush();
    const QByteArray line = QStringLiteral("voltrix-calc: %1\n").arg(message).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void StandardOutput::flush() {
    if (!m_pending.isEmpty())
        std::fwrite(m_pending.constData(), 1, static_cast<size_t>(m_pending.size()), stdout);
    std::fflush(stdout);
    m_pending.clear();
}
