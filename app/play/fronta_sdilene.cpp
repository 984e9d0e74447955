/*
 * Keeps one shared record of the queue penalty and the drop notice, owned by the session. The
 * setters report through a single signal, so listeners of any one property are told when another
 * changes. When the session token changes, the record is emptied.
 */
#include "fronta_sdilene.h"
#include "../core/relace.h"
#include "../core/prvky/hodiny.h"

#include <QDateTime>

FrontaSdilene::FrontaSdilene(QObject *parent) : QObject(parent)
{
    // Another member signing in on this run (or signing out): the previous one's penalty and notice are not his.
    if (auto *relace = qobject_cast<Relace *>(parent))
        connect(relace, &Relace::tokenChanged, this, [this] {
            setTrestDo(0);
            setTrestPocetDnes(0);
            setFrontaVyhozen({});
        });
}

FrontaSdilene *FrontaSdilene::ja() { return Relace::ja()->sluzba<FrontaSdilene>(); }

FrontaSdilene *FrontaSdilene::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would take ownership of the singleton and delete it, though C++
    // code still uses it.
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void FrontaSdilene::setTrestDo(qint64 t)
{
    if (m_trestDo == t)
        return;
    m_trestDo = t;
    emit zmena();
}

void FrontaSdilene::setTrestPocetDnes(int n)
{
    if (m_trestPocetDnes == n)
        return;
    m_trestPocetDnes = n;
    emit zmena();
}

void FrontaSdilene::setFrontaVyhozen(const QString &duvod)
{
    if (m_frontaVyhozen == duvod)
        return;
    m_frontaVyhozen = duvod;
    emit zmena();
}

qint64 FrontaSdilene::trestZbyva() const
{
    // An end at 1000 gives 60 at second 940 and 0 at 1010, never a negative number.
    return m_trestDo < 1 ? 0 : std::max<qint64>(0, m_trestDo - Hodiny::tedUnix());
}
