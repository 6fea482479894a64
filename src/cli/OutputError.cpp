#include "cli/OutputError.h"

OutputError::OutputError(const QString& reason)
    : std::runtime_error(reason.toStdString()), m_reason(reason) {}
