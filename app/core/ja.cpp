/*
 * Keeps the member's profile in static fields, in step with the token in Relace and with the
 * stored copy. zPameti loads the stored profile, naplnZProfilu replaces it from a reply and odhlas
 * empties it. Each of them changes memory first and then announces it through oznamZmenu; the last
 * two write to the store only after that.
 */
#include "ja.h"
#include "json_cteni.h"
#include "predvolby.h"
#include "relace.h"
#include "trezor.h"

QString Ja::jmeno;
QString Ja::cislo;
int Ja::sakura = 0;
bool Ja::sakuraZnama = false;
QString Ja::rank;
QString Ja::od;

bool Ja::obcan() { return Relace::ja()->maToken(); }

Ja *Ja::ja()
{
    static Ja *instance = new Ja;
    return instance;
}

Ja *Ja::create(QQmlEngine *, QJSEngine *)
{
    // C++ code keeps using this object through ja(), so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void Ja::oznamZmenu() { emit ja()->zmena(); }

void Ja::zPameti(QSettings &store, const QString &t)
{
    Relace::ja()->nastavToken(t);
    jmeno = store.value(QStringLiteral("profil_jmeno")).toString();
    cislo = store.value(QStringLiteral("profil_cislo")).toString();
    sakura = store.value(QStringLiteral("profil_sakura"), 0).toInt();
    // Without the flag, a stored "profil_sakura" counts as known by itself: a stored 0 gives true,
    // no key at all gives false.
    sakuraZnama = store.contains(QStringLiteral("profil_sakura_zna"))
        ? store.value(QStringLiteral("profil_sakura_zna")).toBool()
        : store.contains(QStringLiteral("profil_sakura"));
    rank = store.value(QStringLiteral("profil_rank")).toString();
    od = store.value(QStringLiteral("profil_od")).toString();
    oznamZmenu();
}

void Ja::naplnZProfilu(const QJsonObject &o, const QString &t)
{
    jmeno = Json::text(o.value(QLatin1String("jmeno")));
    cislo = Json::text(o.value(QLatin1String("cislo")));
    rank = Json::text(o.value(QLatin1String("rank")));
    od = Json::text(o.value(QLatin1String("od")));
    const QJsonValue s = o.value(QLatin1String("sakura"));
    // A number sent as text, such as "25", goes through QVariant and gives 25; null or a missing
    // value gives 0, which sakuraZnama below tells apart from a real 0.
    sakura = s.isDouble() ? s.toInt() : s.toVariant().toInt();
    sakuraZnama = !s.isNull() && !s.isUndefined();
    // The token is set before the signal, so that listeners see obcan() and the profile agree.
    Relace::ja()->nastavToken(t);
    oznamZmenu();

    TokenTrezor::uloz(t);
    QSettings &st = Predvolby::store();
    st.setValue(QStringLiteral("profil_jmeno"), jmeno);
    st.setValue(QStringLiteral("profil_cislo"), cislo);
    st.setValue(QStringLiteral("profil_sakura"), sakura);
    st.setValue(QStringLiteral("profil_rank"), rank);
    st.setValue(QStringLiteral("profil_od"), od);
    st.setValue(QStringLiteral("profil_sakura_zna"), sakuraZnama);
    Predvolby::uloz();
}

void Ja::odhlas()
{
    jmeno.clear();
    cislo.clear();
    rank.clear();
    od.clear();
    sakura = 0;
    sakuraZnama = false;
    Relace::ja()->nastavToken(QString());
    oznamZmenu();

    TokenTrezor::smaz();
    QSettings &st = Predvolby::store();
    // The flag has to go together with "profil_sakura": left behind as true, it would make zPameti
    // report a known 0.
    for (const char *klic :
         {"token", "profil_jmeno", "profil_cislo", "profil_sakura", "profil_sakura_zna", "profil_rank", "profil_od"})
        st.remove(QLatin1String(klic));
    Predvolby::uloz();
}
