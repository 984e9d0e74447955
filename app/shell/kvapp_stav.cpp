/*
 * Chooses the first screen, applies a confirmed language and handles sign-in by token, whether the
 * token comes from a screen or a link. The start calls nastavStart before prvniObrazovka is read.
 * Links flow from Odkazy into zpracujOdkaz between pripojit and odpojit, and one for another
 * account waits in m_cekajiciUcet until zmenitUcet answers. Network work runs in detached
 * coroutines that report back through signals or Navigace messages.
 */
#include "kvapp_stav.h"
#include "../core/api.h"
#include "../core/aplikace.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/odkazy.h"
#include "../core/predvolby.h"
#include "../core/relace.h"
#include "../core/slova.h"
#include "stopa_startu.h"

#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

KvAppStav *KvAppStav::ja()
{
    static KvAppStav *instance = new KvAppStav;
    return instance;
}

KvAppStav *KvAppStav::create(QQmlEngine *, QJSEngine *)
{
    // C++ code keeps using this instance through ja(), so the QML engine must not take ownership
    // and delete it.
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void KvAppStav::nastavStart(bool jazykZvolen, bool maToken)
{
    m_jazykZvolen = jazykZvolen;
    m_maToken = maToken;
}

QString KvAppStav::prvniObrazovka() const
{
    // A missing language wins over a stored token: (false, true) gives the language picker, (true,
    // true) the home screen.
    if (!m_jazykZvolen)
        return QStringLiteral("VolbaJazyka");
    return m_maToken ? QStringLiteral("Domov") : QStringLiteral("Prihlaseni");
}

void KvAppStav::setPracuje(bool p)
{
    if (m_pracuje == p)
        return;
    m_pracuje = p;
    emit pracujeChanged();
}

void KvAppStav::pripojit()
{
    Navigace::ja()->setPripojena(true);
    // The kept connection stops a repeated call from subscribing twice, which would handle each
    // link twice.
    if (!m_odkazy)
        m_odkazy = connect(Odkazy::ja(), &Odkazy::odkaz, this, &KvAppStav::zpracujOdkaz);
    for (const QUrl &u : Odkazy::ja()->prevezmiCekajici())
        zpracujOdkaz(u);
}

void KvAppStav::odpojit()
{
    disconnect(m_odkazy);
    // The empty handle is what lets the next pripojit subscribe again.
    m_odkazy = {};
    Navigace::ja()->setPripojena(false);
}

void KvAppStav::poPrvnimSnimku()
{
    if (m_obnoveno)
        return;
    m_obnoveno = true;
    qCInfo(kvStart, "%.1f ms: first frame", msOdStartu());
    // The lambda captures nothing: the closure is gone after this statement, while a parameter is
    // copied into the coroutine and survives its awaits.
    [](KvAppStav *self) -> QCoro::Task<> {
        co_await obnovProfil();
        emit self->profilObnoven();
    }(this);
    // A turn later, so the profile request is on its way while the root view is built.
    QTimer::singleShot(0, this, [this] {
        m_sestaveno = true;
        qCInfo(kvStart, "%.1f ms: building the root view", msOdStartu());
        emit sestavenoChanged();
    });
}

void KvAppStav::zpracujOdkaz(const QUrl &odkaz)
{
    if (odkaz.scheme().compare(QLatin1String("kv"), Qt::CaseInsensitive) != 0 ||
        odkaz.host().compare(QLatin1String("prihlaseno"), Qt::CaseInsensitive) != 0)
        return;
    const QString t = QUrlQuery(odkaz).queryItemValue(QStringLiteral("t"), QUrl::FullyDecoded);
    if (t.isEmpty())
        return;
    if (!Ja::obcan()) {
        [](QString token) -> QCoro::Task<> {
            const QString klic = co_await prihlasTokenem(token);
            if (!klic.isEmpty())
                Navigace::ja()->zprava(S::t(klic));
        }(t);
        return;
    }
    // Signed in already: a link for the same account only refreshes; a link for another account (from a web
    // page, a chat message) switches only when the member says so.
    [](QPointer<KvAppStav> self, QString token) -> QCoro::Task<> {
        // The link's token is used only to ask whose account it is; the current session stays as
        // it is until the answer is compared.
        const Odpoved o = co_await Hub::meApp(token);
        if (!self)
            co_return;
        if (o.selhalo() || !o.ok()) {
            Navigace::ja()->zprava(
                S::t(o.selhalo() ? QStringLiteral("nedovolano_co") : QStringLiteral("prihlaseni_nepovedlo")));
            co_return;
        }
        const QString cislo = o.mapa.value(QLatin1String("cislo")).toVariant().toString();
        // The number is compared only when present, otherwise a profile without one could match a
        // member whose own number is empty.
        if (token == Relace::ja()->token() || (!cislo.isEmpty() && cislo == Ja::cislo)) {
            Ja::naplnZProfilu(o.mapa, token);
            co_return;
        }
        // Stored before the signal, so a handler may call zmenitUcet at once. A newer link
        // replaces an account still waiting.
        self->m_cekajiciUcet = {token, o.mapa};
        const QString novy = o.mapa.value(QLatin1String("jmeno")).toVariant().toString();
        emit self->zmenaUctu(KvAppStav::popisUctu(Ja::jmeno, Ja::cislo), KvAppStav::popisUctu(novy, cislo));
    }(this, t);
}

QString KvAppStav::popisUctu(const QString &jmeno, const QString &cislo)
{
    // ("Ann", "12") gives "Ann (12)", ("", "12") gives "12" and ("Ann", "") gives "Ann".
    if (jmeno.isEmpty())
        return cislo;
    return cislo.isEmpty() ? jmeno : jmeno + QStringLiteral(" (") + cislo + QLatin1Char(')');
}

void KvAppStav::zmenitUcet(bool zmenit)
{
    // Emptied whatever the answer, so a refusal forgets the token and a second answer does
    // nothing.
    const auto cekajici = std::exchange(m_cekajiciUcet, std::nullopt);
    if (zmenit && cekajici)
        dokonciPrihlaseni(cekajici->profil, cekajici->token);
}

void KvAppStav::prihlas(const QString &token)
{
    setPracuje(true);
    [](KvAppStav *self, QString token) -> QCoro::Task<> {
        const QString klic = co_await prihlasTokenem(token);
        // Lowered before the result is announced, so handlers of prihlaseniSkoncilo already see
        // pracuje false.
        self->setPracuje(false);
        emit self->prihlaseniSkoncilo(klic);
    }(this, token);
}

void KvAppStav::potvrdJazyk(const QString &kod, const QString &rezim, const QString &potom)
{
    S::nastavJazyk(kod);
    Predvolby::store().setValue(QStringLiteral("jazyk"), kod);
    Predvolby::uloz();
    S::nastavJazykZvolen(true);
    m_jazykZvolen = true;
    Hub::zajistiRanky();
    Aplikace::ja()->zvysJazykVerze();

    Navigace *nav = Navigace::ja();
    // `potom` counts only for a signed-in member; otherwise `rezim` decides. "domov" leads home
    // without checking the sign-in, "login" leads to the sign-in screen, and "start" leads home
    // only when signed in.
    if (!potom.isEmpty() && Ja::prihlasen())
        nav->nahradVse(potom, potom == QLatin1String("Domov") ? QVariantMap{{QStringLiteral("tab"), 0}} : QVariantMap{});
    else if (rezim == QLatin1String("domov"))
        nav->nahradVse(QStringLiteral("Domov"), {{QStringLiteral("tab"), 0}});
    else if (Ja::prihlasen())
        nav->nahradVse(rezim == QLatin1String("login") ? QStringLiteral("Prihlaseni") : QStringLiteral("Domov"),
                       {{QStringLiteral("tab"), 0}});
    else
        nav->nahradVse(QStringLiteral("Prihlaseni"));
}
