/*
 * Signs a member in by e-mail in two steps: posliKod has a code sent, and over exchanges it for a
 * token and signs in with that. Both set m_pracuje while they wait and report through
 * nastavZpravu, whose zmena signal also announces the other fields. That is why fields are changed
 * before it is called.
 */
#include "email_prihlaseni.h"
#include "api.h"
#include "relace.h"
#include "slova.h"

#include <QPointer>

EmailPrihlaseni::EmailPrihlaseni(QObject *parent) : QObject(parent)
{
    m_tik.setInterval(1000);
    // Counts down once a second and stops itself at 0; the last tick still signals, so the view
    // sees the 0.
    connect(&m_tik, &QTimer::timeout, this, [this] {
        if (m_odpocet > 0)
            --m_odpocet;
        if (m_odpocet == 0)
            m_tik.stop();
        emit zmena();
    });
}

// Accepts ASCII 0 to 9 only, so spaces, dashes and digits of other scripts drop out: "123 456"
// gives "123456".
QString EmailPrihlaseni::jenCislice(const QString &text)
{
    QString c;
    for (const QChar ch : text)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            c += ch;
    return c;
}

void EmailPrihlaseni::nastavZpravu(const QString &text, bool chyba)
{
    m_zprava = text;
    m_chyba = chyba;
    emit zmena();
}

void EmailPrihlaseni::setKod(const QString &kod)
{
    if (m_kod == kod)
        return;
    m_kod = kod;
    emit zmena();
    // The sixth digit sends the code by itself, unless a request is already under way.
    if (jenCislice(kod).size() == 6 && !m_pracuje)
        over();
}

void EmailPrihlaseni::posliKod()
{
    const QString email = m_email.trimmed();
    const QString nick = m_nick.trimmed();
    if (email.isEmpty() || !email.contains(QLatin1Char('@'))) {
        nastavZpravu(S::t(QStringLiteral("email_spatny")), true);
        return;
    }
    m_pracuje = true;
    nastavZpravu(S::t(QStringLiteral("email_posilam")), false);
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine and outlive this call. The QPointer turns null if the object is deleted during the
    // wait.
    [](QPointer<EmailPrihlaseni> self, QString email, QString nick) -> QCoro::Task<> {
        const Odpoved o = co_await Hub::emailStart(email, nick);
        if (!self)
            co_return;
        self->m_pracuje = false;
        if (o.selhalo()) {
            self->nastavZpravu(S::t(QStringLiteral("nedovolano_co")), true);
        } else if (o.ok()) {
            // A light haptic pulse belongs here; desktops have none.
            self->m_krokKodu = true;
            self->m_odpocet = kOdpocet;
            self->m_tik.start();
            self->nastavZpravu(S::t(QStringLiteral("email_poslano")), false);
        } else {
            self->nastavZpravu(prelozChybu(o.mapa), true);
        }
    }(this, email, nick);
}

void EmailPrihlaseni::over()
{
    const QString kod = jenCislice(m_kod);
    if (kod.size() != 6) {
        nastavZpravu(S::t(QStringLiteral("kod_spatny")), true);
        return;
    }
    m_pracuje = true;
    nastavZpravu(S::t(QStringLiteral("email_overuji")), false);
    [](QPointer<EmailPrihlaseni> self, QString email, QString kod) -> QCoro::Task<> {
        const Odpoved o = co_await Hub::emailVerify(email, kod);
        if (!self)
            co_return;
        if (o.selhalo()) {
            self->m_pracuje = false;
            self->nastavZpravu(S::t(QStringLiteral("nedovolano_co")), true);
            co_return;
        }
        // Here the hub did answer but refused, so its own reason is shown instead of the
        // connection message.
        if (!o.ok()) {
            self->m_pracuje = false;
            self->nastavZpravu(prelozChybu(o.mapa), true);
            co_return;
        }
        const QString token = o.mapa.value(QLatin1String("token")).toVariant().toString();
        const QString klic = co_await prihlasTokenem(token);
        // An empty klic means success. m_pracuje then stays true, so setKod starts no second
        // check.
        if (!self || klic.isEmpty())
            co_return; // on success the route stack was replaced
        self->m_pracuje = false;
        self->nastavZpravu(S::t(klic), true);
    }(this, m_email.trimmed(), kod);
}
