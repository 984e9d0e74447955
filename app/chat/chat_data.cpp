#include "chat_data.h"
#include "chat_api.h"
#include "katalog.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/json_cteni.h"
#include "../core/slova.h"
#include "../core/relace.h"
#include "../core/prvky/hodiny.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <qcorosignal.h>
#include <algorithm>

SekceMistnosti sekceMistnosti(const QList<Mistnost> &mistnosti)
{
    SekceMistnosti s;
    for (const Mistnost &m : mistnosti) {
        if (m.typ == QLatin1String("verejna"))
            s.verejne << m;
        else if (m.typ == QLatin1String("zapas"))
            s.zapasy << m;
        else
            s.vlastni << m;
    }
    const auto cerstvost = [](const Mistnost &a, const Mistnost &b) { return a.cas > b.cas; };
    std::stable_sort(s.vlastni.begin(), s.vlastni.end(), cerstvost);
    std::stable_sort(s.zapasy.begin(), s.zapasy.end(), cerstvost);
    return s;
}

QString popisStavu(const QString &stav)
{
    static const QStringList zname = {"hraje", "vysila", "online", "nerusit", "pryc"};
    return S::t(QStringLiteral("chat_stav_") + (zname.contains(stav) ? stav : QStringLiteral("offline")));
}

QString barvaStavu(const QString &stav)
{
    static const QHash<QString, QString> barvy = {{"hraje", "#C5A059"},
                                                  {"vysila", "#FF4D4D"},
                                                  {"online", "#4ADE80"},
                                                  {"nerusit", "#B05C5C"},
                                                  {"pryc", "#8D8878"}};
    return barvy.value(stav, QStringLiteral("#3A3A44"));
}

QString hodina(qint64 cas)
{
    return QDateTime::fromSecsSinceEpoch(cas).toLocalTime().toString(QStringLiteral("HH:mm"));
}

QString kdyKratce(qint64 cas, qint64 ted)
{
    if (cas < 1)
        return {};
    const qint64 d = ted - cas;
    if (d < 60)
        return S::t(QStringLiteral("cas_ted"));
    if (d < 3600)
        return S::cas(QStringLiteral("cas_min"), d / 60);
    if (d > 86399)
        return S::cas(QStringLiteral("cas_den"), d / 86400);
    return S::cas(QStringLiteral("cas_hod"), d / 3600);
}

ChatData::ChatData(QObject *parent) : QObject(parent)
{
    connect(&m_tep, &QTimer::timeout, this, &ChatData::posliTep);
    // Previews name effects from the catalogue: the rows follow when it arrives.
    connect(Katalog::ja(), &Katalog::zmena, this, [this] { m_seznam.nastav(m_mistnosti); });
    connect(&m_nacteni, &QTimer::timeout, this, [this] { nacti(true); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (m_bezi)
            zmenaStavuAplikace(s);
    });
}

ChatData *ChatData::ja() { return Relace::ja()->sluzba<ChatData>(); }

ChatData *ChatData::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

QString ChatData::mujStavV(qint64 ted) const
{
    return m_hrajeOd > 0 && (ted - m_hrajeOd) / 60 < 30 ? QStringLiteral("hraje") : QStringLiteral("online");
}

std::optional<qint64> ChatData::neprectenych() const
{
    if (!m_nacteno)
        return std::nullopt;
    qint64 n = 0;
    for (const Mistnost &m : m_mistnosti)
        if (!m.ztlumena)
            n += m.neprectenych;
    return n > 0 ? std::optional(n) : std::nullopt;
}

std::optional<qint64> ChatData::zminek() const
{
    if (!m_nacteno)
        return std::nullopt;
    qint64 n = 0;
    for (const Mistnost &m : m_mistnosti)
        n += m.zminky;
    return n > 0 ? std::optional(n) : std::nullopt;
}

std::optional<Mistnost> ChatData::podleId(qint64 id) const
{
    for (const Mistnost &m : m_mistnosti)
        if (m.id == id)
            return m;
    return std::nullopt;
}

void ChatData::oznam()
{
    m_seznam.nastav(m_mistnosti);
    emit zmena();
}

void ChatData::nacti(bool znovu)
{
    if (!Ja::obcan()) {
        m_mistnosti.clear();
        m_nacteno = true;
        // Listeners hear of it after the current call has finished.
        QMetaObject::invokeMethod(this, &ChatData::oznam, Qt::QueuedConnection);
        return;
    }
    if (m_nacitam)
        return;
    if (!znovu && m_posledniNacteni && m_posledniNacteni->secsTo(QDateTime::currentDateTime()) < 15)
        return;
    nactiTed();
}

QCoro::Task<> ChatData::nactiAPockej(bool znovu)
{
    if (!Ja::obcan()) {
        nacti(znovu);
        co_return;
    }
    if (m_nacitam) {
        co_await qCoro(this, &ChatData::nacteniSkoncilo);
        co_return;
    }
    if (znovu || !m_posledniNacteni || m_posledniNacteni->secsTo(QDateTime::currentDateTime()) >= 15)
        co_await nactiTed();
}

QCoro::Task<> ChatData::nactiTed()
{
    QPointer<ChatData> self(this);
    m_nacitam = true;
    const Odpoved o = co_await Chat::mistnosti();
    if (!self)
        co_return;
    if (o.ok()) {
        QList<Mistnost> mistnosti;
        for (const QJsonValue &v : o.mapa.value(QLatin1String("mistnosti")).toArray())
            if (v.isObject())
                if (auto m = Mistnost::z(v.toObject()))
                    mistnosti << *m;
        m_mistnosti = mistnosti;
        const QJsonValue pripnute = o.mapa.value(QLatin1String("pripnute"));
        if (pripnute.isArray()) {
            QList<qint64> ids;
            for (const QJsonValue &v : pripnute.toArray())
                if (v.isDouble())
                    ids << qint64(v.toDouble());
            m_pripnuteServer = ids;
        } else {
            m_pripnuteServer.reset();
        }
        m_pripnuteNastaveno = o.mapa.value(QLatin1String("pripnute_nastaveno")) == QJsonValue(true);
        const QJsonValue pinMax = o.mapa.value(QLatin1String("pin_max"));
        m_pinMax = pinMax.isDouble() ? std::optional(int(pinMax.toDouble())) : std::nullopt;
        m_nacteno = true;
        m_posledniNacteni = QDateTime::currentDateTime();
    }
    m_nacitam = false;
    oznam();
    emit nacteniSkoncilo();
}

void ChatData::posliTep()
{
    if (!Ja::obcan())
        return;
    Chat::pritomnost(mujStav()); // the reply does not matter; failures are the timer's to retry
    emit tepOdeslan();
}

void ChatData::nastavCasovace()
{
    m_tep.start(m_naPozadi ? kPozadiMs : kTepMs);
    m_nacteni.start(m_naPozadi ? kPozadiMs : kNacteniMs);
}

void ChatData::start()
{
    if (m_bezi || !Ja::obcan())
        return;
    m_bezi = true;
    posliTep();
    nacti();
    zajistiKamarady();
    nastavCasovace();
}

void ChatData::stop()
{
    if (!m_bezi)
        return;
    m_bezi = false;
    m_tep.stop();
    m_nacteni.stop();
}

void ChatData::zmenaStavuAplikace(Qt::ApplicationState stav)
{
    const bool pozadi = stav != Qt::ApplicationActive;
    if (pozadi == m_naPozadi)
        return;
    m_naPozadi = pozadi;
    if (!m_bezi)
        return;
    nastavCasovace();
    if (!pozadi) {
        posliTep();
        nacti(true);
    }
}

void ChatData::hraje()
{
    m_hrajeOd = Hodiny::tedUnix();
    posliTep();
}

void ChatData::oznacPrectenou(qint64 id)
{
    bool zmeneno = false;
    for (Mistnost &m : m_mistnosti) {
        if (m.id == id && (m.neprectenych >= 1 || m.zminky >= 1)) {
            m.neprectenych = 0;
            m.zminky = 0;
            zmeneno = true;
        }
    }
    if (zmeneno)
        oznam();
}

void ChatData::posledniVOtevrene(qint64 id, const Zprava &z)
{
    if (z.smazana || z.skryta) // the hub's preview skips those; the next reload tells what came before
        return;
    bool zmeneno = false;
    const QString text = textNahledu(z.typ, z.anketa ? z.anketa->otazka : z.text);
    for (Mistnost &m : m_mistnosti) {
        if (m.id != id || z.cas < m.cas || (m.cas == z.cas && m.posledniText == text && m.posledniAutor == z.jmeno))
            continue;
        m.posledniText = text;
        m.posledniAutor = z.jmeno;
        m.cas = z.cas;
        zmeneno = true;
    }
    if (zmeneno)
        oznam();
}

void ChatData::zajistiKamarady()
{
    if (!Ja::obcan())
        return;
    if (m_kamaradiNacteni && m_kamaradiNacteni->secsTo(QDateTime::currentDateTime()) < 300)
        return;
    m_kamaradiNacteni = QDateTime::currentDateTime();
    [](QPointer<ChatData> self) -> QCoro::Task<> {
        const Odpoved o = co_await Hub::pratele();
        if (!self)
            co_return;
        if (!o.ok()) {
            self->m_kamaradiNacteni.reset();
            co_return;
        }
        QSet<QString> kamaradi;
        for (const QString &c : Json::texty(o.mapa.value(QLatin1String("pratele"))))
            if (!c.isEmpty())
                kamaradi.insert(c);
        self->m_kamaradi = kamaradi;
        emit self->zmena();
    }(this);
}
