/*
 * Keeps the message both as Qt text and as the what() text.
 */
#include "cli/CalcError.h"

CalcError::CalcError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}
