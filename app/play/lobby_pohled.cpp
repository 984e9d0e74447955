/*
 * Flattens a Lobby into one nested QVariantMap that the screen can read without knowing the C++
 * types. pohledLobby builds it anew on each call and keeps no state; player lists, teams and the
 * ready check share hracMapa, so a player has the same keys in all of them. The parameter ja is
 * the member's own number and may be empty, which is why comparisons with it are guarded. Screens
 * look values up by key name, so renaming a key here needs the same change there.
 */
#include "lobby_pohled.h"
#include "../core/slova.h"

#include <cstdlib>

namespace {

QVariantMap hracMapa(const LobbyHrac &h, const QString &ja)
{
    QVariantMap m = h.mapa();
    m.insert(QStringLiteral("tym"), h.tym);
    // An unset QVariant stands for no rating, and maRating states it outright, so a rating of 0
    // stays distinct.
    m.insert(QStringLiteral("rating"), h.rating ? QVariant(*h.rating) : QVariant());
    m.insert(QStringLiteral("maRating"), h.rating.has_value());
    // Once the result is closed the new rating shows with its change: "1025 (+25)".
    QString ratingText = h.rating ? QString::number(*h.rating) : QString();
    int zmena = 0;
    // From 1025 to 1010 the change is -15 and the text "1010 (−15)"; the sign is written
    // separately, hence the absolute value. An unchanged rating shows "(0)" without a sign. With
    // no old rating just the new number appears and the change stays 0.
    if (h.ratingPo) {
        zmena = h.rating ? *h.ratingPo - *h.rating : 0;
        ratingText = QString::number(*h.ratingPo);
        if (h.rating)
            ratingText += QStringLiteral(" (%1%2)")
                              .arg(zmena > 0 ? QStringLiteral("+") : zmena < 0 ? QStringLiteral("\u2212") : QString())
                              .arg(std::abs(zmena));
    }
    m.insert(QStringLiteral("ratingText"), ratingText);
    m.insert(QStringLiteral("ratingZmena"), zmena);
    m.insert(QStringLiteral("potvrdil"), h.potvrdil);
    m.insert(QStringLiteral("hlasoval"), h.hlasoval);
    m.insert(QStringLiteral("kapitan"), !h.kapitan.isEmpty());
    // Without the empty check, a player whose number is missing would be marked as the member
    // himself.
    m.insert(QStringLiteral("ja"), !ja.isEmpty() && h.cislo == ja);
    return m;
}

QVariantList hraciMapa(const QList<LobbyHrac> &l, const QString &ja)
{
    QVariantList v;
    for (const LobbyHrac &h : l)
        v << hracMapa(h, ja);
    return v;
}

QVariantMap tym(const Lobby &l, const QString &t, const QString &ja)
{
    const QList<LobbyHrac> clenove = l.tymem(t);
    const auto prumer = l.prumer(t);
    // A team above the limit also counts as full. The member count and the average both leave out
    // players who have left.
    return {{QStringLiteral("clenove"), hraciMapa(clenove, ja)},
            {QStringLiteral("pocet"), int(clenove.size())},
            {QStringLiteral("prumer"), prumer ? QVariant(*prumer) : QVariant()},
            {QStringLiteral("plny"), clenove.size() >= l.mod}};
}

QVariantMap pripraven(const Lobby &l, const QString &ja)
{
    if (!l.pripraven)
        return {};
    const Pripraven &p = *l.pripraven;
    QVariantList karty;
    for (const LobbyHrac &h : l.hraci) {
        if (h.odesel)
            continue;
        QVariantMap m = hracMapa(h, ja);
        // Replaces the value hracMapa has just stored: during the ready check the check's own list
        // decides who has confirmed, not the player's entry.
        m.insert(QStringLiteral("potvrdil"), p.potvrdilJa(h.cislo));
        karty << m;
    }
    // The total comes from the check and the cards from players still present, so the two numbers
    // need not match.
    return {{QStringLiteral("karty"), karty},
            {QStringLiteral("potvrzeno"), int(p.potvrdili.size())},
            {QStringLiteral("celkem"), p.celkem()},
            {QStringLiteral("kolo"), p.kolo},
            {QStringLiteral("potvrdilJsem"), p.potvrdilJa(ja)}};
}

QVariantMap vysledek(const Lobby &l)
{
    // The text key is put together from the flag, so a flag with no text in the current language
    // would name a missing entry. The lookup below returns an empty key in that case.
    const QString klicVlajky = QStringLiteral("h_overeni_") + l.vlajka;
    QVariantMap mvp;
    // With no best player the map stays empty. A listed player without a name is shown by his
    // number.
    if (!l.mvp.isEmpty()) {
        const LobbyHrac h = l.mvpHrac();
        mvp = {{QStringLiteral("znacka"), h.znacka()},
               {QStringLiteral("jmeno"), h.jmeno.isEmpty() ? h.cislo : h.jmeno},
               {QStringLiteral("cislo"), h.cislo}};
    }
    return {
        {QStringLiteral("vitez"), l.vitez},
        {QStringLiteral("skoreA"), l.skoreA},
        {QStringLiteral("skoreB"), l.skoreB},
        {QStringLiteral("mvp"), mvp},
        {QStringLiteral("navrhKdo"), l.navrhKdo},
        {QStringLiteral("vlajka"), l.vlajka},
        {QStringLiteral("vlajkaKlic"), !l.vlajka.isEmpty() && S::ma(klicVlajky, S::jazyk()) ? klicVlajky : QString()}};
}

} // namespace

QVariantMap pohledLobby(const Lobby &l, const QString &ja)
{
    QVariantMap m;
    m.insert(QStringLiteral("lobby"), l.lobby);
    m.insert(QStringLiteral("stav"), l.stav);
    m.insert(QStringLiteral("krokIndex"), l.krokIndex());
    // The index counts from 0 and the shown number from 1: step "pin" gives 4 and 5.
    m.insert(QStringLiteral("krokCislo"), l.krokIndex() + 1);
    m.insert(QStringLiteral("mod"), l.mod);
    m.insert(QStringLiteral("zpusob"), l.zpusob);
    m.insert(QStringLiteral("kapitaniNejde"), l.poznamka == QLatin1String("kapitani_nejde"));
    m.insert(QStringLiteral("hraci"), hraciMapa(l.hraci, ja));
    // hraci keeps everyone, while karty holds just those who have not left, in the same order.
    QList<LobbyHrac> zustali;
    for (const LobbyHrac &h : l.hraci)
        if (!h.odesel)
            zustali << h;
    m.insert(QStringLiteral("karty"), hraciMapa(zustali, ja));
    m.insert(QStringLiteral("pocetHracu"), int(l.hraci.size()));
    m.insert(QStringLiteral("zustalo"), l.zustalo());
    m.insert(QStringLiteral("mujTym"), l.mujTym);
    m.insert(QStringLiteral("mujTymVelky"), l.mujTymVelky());
    m.insert(QStringLiteral("jeKonec"), l.jeKonec());
    // Empty when the member's number is empty or not in the list; the checks below then give false
    // without reading the missing entry.
    const auto jaHrac = l.hrac(ja);
    m.insert(QStringLiteral("jaOdesel"), jaHrac && jaHrac->odesel);
    m.insert(QStringLiteral("jaPotvrdil"), jaHrac && jaHrac->potvrdil);
    m.insert(QStringLiteral("jaPripraven"), jaHrac && jaHrac->pripraven);
    m.insert(QStringLiteral("pripraven"), pripraven(l, ja));

    // QVariantMap sorts by key, so the reply's order is lost in this map. The leader is therefore
    // taken from the Lobby, where ties still follow that order.
    QVariantMap hlasy;
    for (const auto &[k, n] : l.pocty)
        hlasy.insert(k, n);
    m.insert(QStringLiteral("hlasy"), hlasy);
    m.insert(QStringLiteral("vede"), l.vedouci());
    m.insert(QStringLiteral("moje"), l.moje);
    m.insert(QStringLiteral("hlasovalo"), l.hlasovalo);
    m.insert(QStringLiteral("zHlasujicich"), l.zHlasujicich);

    m.insert(QStringLiteral("jsemNaTahu"), l.jsemNaTahu(ja));
    // An empty number would otherwise equal a captain field that is not filled yet and make the
    // member a captain.
    m.insert(QStringLiteral("jsemKapitan"), !ja.isEmpty() && (ja == l.kapitanA || ja == l.kapitanB));
    // With nobody on turn the letter falls back to A, while jsemNaTahu stays false, so the letter
    // alone does not prove that a turn is running.
    m.insert(QStringLiteral("naTahuPismeno"), l.naTahu.isEmpty() ? QStringLiteral("A") : l.naTahu.toUpper());
    // One entry per pick: "abba" becomes A, B, B, A. tahuHotovo is limited to this length, so it
    // can mark how many entries are done.
    QStringList poradi;
    for (const QChar c : l.poradi)
        poradi << QString(c).toUpper();
    m.insert(QStringLiteral("poradi"), poradi);
    m.insert(QStringLiteral("tahuHotovo"), l.tahuHotovo());
    m.insert(QStringLiteral("naVyber"), hraciMapa(l.naVyber, ja));
    m.insert(QStringLiteral("tymA"), tym(l, QStringLiteral("a"), ja));
    m.insert(QStringLiteral("tymB"), tym(l, QStringLiteral("b"), ja));

    QVariantList mapy;
    for (const MapaVolby &v : l.mapy)
        mapy << QVariantMap{{QStringLiteral("klic"), v.klic},
                            {QStringLiteral("nazev"), v.nazev.isEmpty() ? v.klic : v.nazev},
                            {QStringLiteral("hlasu"), v.hlasu},
                            {QStringLiteral("moje"), v.moje}};
    m.insert(QStringLiteral("mapy"), mapy);
    m.insert(QStringLiteral("stranaA"), l.stranaA);
    m.insert(QStringLiteral("mojeStrana"), l.mojeStrana());
    m.insert(QStringLiteral("kodOstrova"), l.kodOstrovaNeboVychozi());
    m.insert(QStringLiteral("pin"), l.pin);
    m.insert(QStringLiteral("potvrzeno"), l.potvrzeno);
    m.insert(QStringLiteral("mistnostZapas"), l.zapas);
    m.insert(QStringLiteral("mistnostTym"), l.tymovaMistnost());

    // The proposer flag is added here because vysledek does not receive the member's number. The
    // empty check keeps an unknown member from matching a result that nobody has proposed.
    QVariantMap v = vysledek(l);
    v.insert(QStringLiteral("jsemNavrhovatel"), !ja.isEmpty() && l.navrhKdo == ja);
    m.insert(QStringLiteral("vysledek"), v);

    QVariantList hodnoceni;
    for (const KOhodnoceni &k : l.kOhodnoceni) {
        // A temporary player lends its badge rule to the entry: with no name and the number
        // "KV-2071" the badge is "71".
        LobbyHrac h;
        h.cislo = k.cislo;
        h.jmeno = k.jmeno;
        hodnoceni << QVariantMap{{QStringLiteral("cislo"), k.cislo},
                                 {QStringLiteral("jmeno"), k.jmeno.isEmpty() ? k.cislo : k.jmeno},
                                 {QStringLiteral("znacka"), h.znacka()},
                                 {QStringLiteral("spoluhrac"), k.spoluhrac},
                                 {QStringLiteral("mujHlas"), k.mujHlas}};
    }
    m.insert(QStringLiteral("kOhodnoceni"), hodnoceni);
    return m;
}
