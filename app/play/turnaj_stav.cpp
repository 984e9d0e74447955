/*
 * Turns the hub's tournament reply into the map the block shows, and runs sign-up, check-in, the
 * ceremony, its audio and the sharing of its poster. nactiTask stores the reply in m_odpoved, and
 * popis works the view out afresh on each read. Sign-up and check-in share m_pracuje and end in
 * poAkci, which reloads the tournament. A finished tournament with a winner leads on to the
 * ceremony, whose reply supplies the poster and audio addresses. Replies can arrive after the
 * object is gone, hence the QPointer checks after a co_await.
 */
#include "turnaj_stav.h"
#include "tab_hrat.h"
#include "../core/adresy.h"
#include "../core/zvuk.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/slova.h"
#include "../core/soukroma_slozka.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QMimeData>
#include <QTemporaryFile>
#include <QUrl>

namespace Turnaj {

// The two parts are joined as they are: no slash is added, so one of them has to bring it.
QString hubSoubor(const QString &cesta)
{
    if (cesta.startsWith(QLatin1String("http")))
        return cesta;
    return Adresy::apiRoot() + cesta;
}

QVariantMap popis(const QJsonObject &odpoved, const QString &mojeId)
{
    const QJsonObject t = odpoved.value(QLatin1String("turnaj")).toObject();
    if (t.isEmpty())
        return {{"ma", false}};
    const QString stav = t.value(QLatin1String("stav")).toString();
    const bool checkinOtevren = odpoved.value(QLatin1String("checkinOtevren")).toBool();
    // The member's team is the one they captain. An empty id is never compared, otherwise it would
    // match a team whose captain is missing and so reads as empty too.
    QJsonObject tym;
    for (const QJsonValue &v : odpoved.value(QLatin1String("tymy")).toArray())
        if (!mojeId.isEmpty() && v.toObject().value(QLatin1String("kapitan")).toString() == mojeId)
            tym = v.toObject();
    const bool maTym = !tym.isEmpty();
    const bool checkinHotov = tym.value(QLatin1String("checkin")) == QJsonValue(true);
    // At most one of the button and the signed-up mark is set. With a team and stav "vypsan", an
    // open check-in not yet done gives "checkin", while a closed or finished one gives prihlaseno.
    // Without a team, "vypsan" gives "prihlasit" even if check-in is open. In any other state with
    // check-in closed, both stay unset.
    QString tlacitko;
    bool prihlaseno = false;
    if (stav == QLatin1String("vypsan") && !maTym)
        tlacitko = QStringLiteral("prihlasit");
    else if (checkinOtevren && maTym && !checkinHotov)
        tlacitko = QStringLiteral("checkin");
    else if (maTym && (checkinOtevren || stav == QLatin1String("vypsan")))
        prihlaseno = true;

    QString moje;
    if (odpoved.value(QLatin1String("mojeDalsiKolo")).isObject()) {
        const QJsonValue pin = odpoved.value(QLatin1String("mojeDalsiKolo")).toObject().value(QLatin1String("pin"));
        // The PIN may come as a number or a string, so it goes through QVariant; "?" stands in
        // while the round has none yet.
        const QString p = pin.isUndefined() || pin.isNull() ? QStringLiteral("?") : pin.toVariant().toString();
        moje = S::t(QStringLiteral("turnaj_moje")).replace(QLatin1String("{p}"), p);
    }
    const QString vitez = t.value(QLatin1String("vitez")).toString();
    const bool maViteze = stav == QLatin1String("dokoncen") && !vitez.isEmpty();

    QVariantList kola;
    for (const QJsonValue &k : odpoved.value(QLatin1String("kola")).toArray()) {
        QVariantList zapasy;
        for (const QJsonValue &z : k.toObject().value(QLatin1String("zapasy")).toArray()) {
            const QJsonObject o = z.toObject();
            const QString a = o.value(QLatin1String("tymA")).toString();
            const QString b = o.value(QLatin1String("tymB")).toString();
            const QString zs = o.value(QLatin1String("stav")).toString();
            const bool bezi = zs == QLatin1String("bezi");
            // A running match leaves the right side empty and is marked by bezi instead; "wo"
            // shows the bye text, and any other state shows the score.
            QString vpravo;
            if (zs == QLatin1String("wo"))
                vpravo = S::t(QStringLiteral("turnaj_bye"));
            else if (!bezi)
                vpravo = o.value(QLatin1String("skore")).toVariant().toString();
            zapasy << QVariantMap{
                {"text", b.isEmpty() ? a : a + QStringLiteral("  ×  ") + b}, {"vpravo", vpravo}, {"bezi", bezi}};
        }
        kola << QVariantMap{
            {"nadpis",
             S::t(QStringLiteral("turnaj_kolo"))
                 .replace(QLatin1String("{k}"), k.toObject().value(QLatin1String("kolo")).toVariant().toString())},
            {"zapasy", zapasy}};
    }
    // Ids pass through double, which is exact for whole numbers up to 2^53. A missing team id
    // becomes 0, which checkin() takes as no team.
    return {
        {"ma", true},
        {"id", qint64(t.value(QLatin1String("id")).toDouble())},
        {"nazev", t.value(QLatin1String("nazev")).toString()},
        {"stav", stav},
        {"stavText", S::t(QStringLiteral("turnaj_stav_") + stav)},
        {"tymu",
         S::t(QStringLiteral("turnaj_tymu"))
             .replace(QLatin1String("{n}"), QString::number(odpoved.value(QLatin1String("tymu")).toInt()))},
        {"tym", qint64(tym.value(QLatin1String("id")).toDouble())},
        {"tlacitko", tlacitko},
        {"prihlaseno", prihlaseno},
        {"moje", moje},
        {"vitez", maViteze ? vitez : QString()},
        {"vitezText", maViteze ? S::t(QStringLiteral("turnaj_vitez")).replace(QLatin1String("{v}"), vitez) : QString()},
        {"kola", kola}};
}

} // namespace Turnaj

TurnajStav::TurnajStav(QObject *parent) : QObject(parent)
{
    connect(S::ja(), &S::jazykChanged, this, &TurnajStav::zmena);
}

TurnajStav::~TurnajStav()
{
    // The player and its subscription go with the block.
    if (m_prehravac) {
        // Disconnected first, so that a signal sent while the player is being destroyed cannot run
        // the lambdas on this half-destroyed object. The player has no parent and must be deleted
        // here.
        m_prehravac->disconnect(this);
        delete m_prehravac;
    }
}

// Sign-up sends this same id, and popis later looks for it among the captains, so both have to
// come from one source.
QString TurnajStav::mojeId() { return TabHratStav::kdo(); }

QString TurnajStav::plakat() const
{
    // An empty path stays empty rather than turning into the bare root address, because
    // sdilejPlakat uses emptiness to tell that there is no poster.
    const QString p = m_ceremonie.value(QLatin1String("plakat")).toString();
    return p.isEmpty() ? QString() : Turnaj::hubSoubor(p);
}

QString TurnajStav::audio() const
{
    const QString a = m_ceremonie.value(QLatin1String("audio")).toString();
    return a.isEmpty() ? QString() : Turnaj::hubSoubor(a);
}

// Gives 0 before the first reply or without a tournament, which stops prihlasit().
qint64 TurnajStav::turnajId() const
{
    return qint64(m_odpoved.value(QLatin1String("turnaj")).toObject().value(QLatin1String("id")).toDouble());
}

void TurnajStav::nacti() { nactiTask(); }

QCoro::Task<> TurnajStav::nactiTask()
{
    QPointer<TurnajStav> self(this);
    const Odpoved o = co_await Hub::turnaj(mojeId());
    // After a failed load the former reply stays on show.
    if (!self || !o.ok())
        co_return;
    m_odpoved = o.mapa;
    emit zmena();
    const QJsonObject t = o.mapa.value(QLatin1String("turnaj")).toObject();
    if (t.value(QLatin1String("stav")).toString() == QLatin1String("dokoncen") &&
        !t.value(QLatin1String("vitez")).toString().isEmpty())
        nactiCeremonii(turnajId());
}

void TurnajStav::prihlasit()
{
    if (m_pracuje || turnajId() <= 0)
        return;
    prihlasitTask();
}

QCoro::Task<> TurnajStav::prihlasitTask()
{
    QPointer<TurnajStav> self(this);
    m_pracuje = true;
    emit zmena();
    const QString id = mojeId();
    const Odpoved o = co_await Hub::turnajPrihlaska(turnajId(), Ja::jmeno, id);
    const QString uspech = S::t(QStringLiteral("turnaj_prihlaseno"));
    if (self)
        co_await poAkci(o, uspech);
}

QCoro::Task<> TurnajStav::poAkci(Odpoved o, QString uspech)
{
    // Freed before the reload, so the buttons do not wait for it. The callers have checked that
    // the object still exists, and nothing here touches it after the last co_await.
    m_pracuje = false;
    if (o.ok())
        Navigace::ja()->zprava(uspech);
    else if (o.selhalo())
        Navigace::ja()->zprava(S::t(QStringLiteral("server_neodpovida")));
    else
        Navigace::ja()->zprava(o.mapa.value(QLatin1String("chyba")).toString());
    emit zmena();
    co_await nactiTask();
}

void TurnajStav::checkin()
{
    // Taken from the same map the block shows, so only a team captained by this member can be
    // checked in.
    const qint64 tym = blok().value(QStringLiteral("tym")).toLongLong();
    if (m_pracuje || tym <= 0)
        return;
    checkinTask(tym);
}

QCoro::Task<> TurnajStav::checkinTask(qint64 tym)
{
    QPointer<TurnajStav> self(this);
    m_pracuje = true;
    emit zmena();
    const Odpoved o = co_await Hub::turnajCheckin(turnajId(), tym);
    if (!self)
        co_return;
    // Named before the co_await: GCC 12 destroys a conditional's temporary twice inside a co_await operand.
    const QString hlaska = o.mapa.value(QLatin1String("hlaska")).toString();
    const QString uspech = hlaska.isEmpty() ? QStringLiteral("✓") : hlaska;
    co_await poAkci(o, uspech);
}

void TurnajStav::nactiCeremonii(qint64 id)
{
    // One request at a time, and none for the ceremony already held; reloads after each action
    // would otherwise fetch it again.
    if (m_ceremonieNacita || id == m_ceremonieId)
        return;
    nactiCeremoniiTask(id);
}

QCoro::Task<> TurnajStav::nactiCeremoniiTask(qint64 id)
{
    QPointer<TurnajStav> self(this);
    m_ceremonieNacita = true;
    ++m_nacteniCeremonie;
    emit zmena();
    const QString jazyk = S::jazyk();
    const Odpoved o = co_await Hub::ceremonie(jazyk, id);
    if (!self)
        co_return;
    m_ceremonieNacita = false;
    // m_ceremonieId is set only on success, so after a failure a later call for the same id may
    // try again.
    if (o.ok()) {
        m_ceremonie = o.mapa;
        m_ceremonieId = id;
    }
    emit zmena();
}

void TurnajStav::prehrajLaudatio()
{
    // The same call starts and stops. The flag is cleared here as well, so the button changes
    // without waiting for the player's signal.
    if (m_hraje) {
        if (m_prehravac)
            m_prehravac->zastav();
        m_hraje = false;
        emit zmena();
        return;
    }
    if (audio().isEmpty())
        return;
    if (!m_prehravac) {
        // Created on first use and then kept, so the signals are connected just once.
        m_prehravac = new Zvuk;
        connect(m_prehravac, &Zvuk::zastaveno, this, [this] {
            if (m_hraje) {
                m_hraje = false;
                emit zmena();
            }
        });
        connect(m_prehravac, &Zvuk::chyba, this, [this] {
            m_hraje = false;
            emit zmena();
            Navigace::ja()->zprava(S::t(QStringLiteral("server_neodpovida")));
        });
    }
    m_hraje = true;
    emit zmena();
    m_prehravac->prehraj(QUrl(audio()));
}

void TurnajStav::sdilejPlakat()
{
    if (m_sdili || plakat().isEmpty())
        return;
    sdilejTask();
}

namespace {
// The poster last handed to the clipboard. It lives in the app's private folder under a fresh name and goes as
// soon as the clipboard holds something else, the next poster replaces it, or the program ends.
std::unique_ptr<QTemporaryFile> &sdilenyPlakat()
{
    static std::unique_ptr<QTemporaryFile> soubor;
    // A static initialiser runs once, so the hooks are connected on the first call only, however
    // often the holder is fetched.
    static const bool hlida = [] {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { soubor.reset(); });
        if (QClipboard *c = QGuiApplication::clipboard())
            QObject::connect(c, &QClipboard::dataChanged, [c] {
                // Sharing itself also triggers dataChanged; the file survives that because its own
                // URL is then on the clipboard.
                const QMimeData *d = c->mimeData();
                if (soubor && !(d && d->urls().contains(QUrl::fromLocalFile(soubor->fileName()))))
                    soubor.reset();
            });
        return true;
    }();
    Q_UNUSED(hlida);
    return soubor;
}
} // namespace

QCoro::Task<QString> TurnajStav::ulozPlakat()
{
    const QString adresa = plakat();
    const Surova s = co_await Hub::stahni(adresa);
    if (s.selhalo() || s.data.isEmpty())
        co_return QString();
    const QString slozka = SoukromaSlozka::proSoubory();
    if (slozka.isEmpty())
        co_return QString();
    // A fresh name, created exclusively with mode 0600: nothing placed there beforehand is followed or written.
    auto soubor = std::make_unique<QTemporaryFile>(
        QDir(slozka).filePath(QStringLiteral("ceremonie-%1-XXXXXX.png").arg(m_ceremonieId)));
    // Writes are buffered, so a full disk may show only at flush. On an early return the temporary
    // file is removed along with its owner.
    if (!soubor->open() || soubor->write(s.data) != s.data.size() || !soubor->flush())
        co_return QString();
    // On Linux Qt may create the file without a directory entry; asking for its name gives it one,
    // which the clipboard's URL needs.
    const QString cesta = soubor->fileName();
    soubor->close();
    sdilenyPlakat() = std::move(soubor); // the previous poster's file goes
    co_return cesta;
}

QCoro::Task<> TurnajStav::sdilejTask()
{
    QPointer<TurnajStav> self(this);
    m_sdili = true;
    emit zmena();
    const QString soubor = co_await ulozPlakat();
    if (!self)
        co_return;
    if (soubor.isEmpty()) {
        Navigace::ja()->zprava(S::t(QStringLiteral("server_neodpovida")));
    } else {
        const QVariantMap b = blok();
        const QString text = S::t(QStringLiteral("sdileni_champions"))
                                 .replace(QLatin1String("{v}"), b.value(QStringLiteral("vitez")).toString())
                                 .replace(QLatin1String("{n}"), b.value(QStringLiteral("nazev")).toString());
        // Desktops have no share sheet: the poster (as a picture and as the file) and the text go to the
        // clipboard, where sharing falls back to.
        if (QClipboard *c = QGuiApplication::clipboard()) {
            // The clipboard takes ownership of the mime data, so it is not deleted here.
            auto *data = new QMimeData;
            data->setImageData(QImage(soubor));
            data->setUrls({QUrl::fromLocalFile(soubor)});
            data->setText(text);
            c->setMimeData(data);
        }
        Navigace::ja()->zprava(S::t(QStringLiteral("h_zkopirovano")));
        emit sdileno(soubor);
    }
    // Reached after success and failure alike, so that the poster can be shared again.
    m_sdili = false;
    emit zmena();
}
