#include "prekladac.h"
#include "slova.h"

#include <QCoreApplication>
#include <QThread>

QString SlovaPrekladac::translate(const char *, const char *text, const char *, int) const
{
    // Qt may translate its own messages from any thread; the table belongs to the UI thread.
    if (!text || QThread::currentThread() != QCoreApplication::instance()->thread())
        return {};
    const QString klic = QString::fromUtf8(text);
    // A null string tells Qt to keep the source text, which for an unknown key is the key itself.
    if (!S::ma(klic, S::jazyk()) && !S::ma(klic, QStringLiteral("en")))
        return {};
    return S::t(klic);
}
