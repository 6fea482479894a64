#include "core/HttpAddress.h"

QUrl httpUrlFor(const QString& address) {
    if (address.isEmpty())
        return {};
    const QUrl url(QStringLiteral("http://") + address);
    if (!url.isValid() || url.scheme() != QStringLiteral("http") || url.host().isEmpty())
        return {};
    return url;
}
