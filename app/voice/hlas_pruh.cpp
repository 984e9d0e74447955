/*
 * Works out what the voice bar shows on each read from three shared singletons, keeping only the
 * room id and the last join message itself. Their changes are all relayed as the one signal zmena,
 * on which QML reads every property again. stav() picks the case, and titulek() and radek() choose
 * their texts by it.
 */
#include "hlas_pruh.h"
#include "hlas.h"
#include "hlas_stavy.h"
#include "../chat/chat_data.h"
#include "../core/slova.h"

#include <QPointer>

HlasPruhStav::HlasPruhStav(QObject *parent) : QObject(parent)
{
    connect(Hlas::ja(), &Hlas::zmena, this, &HlasPruhStav::zmena);
    connect(HlasStavy::ja(), &HlasStavy::zmena, this, &HlasPruhStav::zmena);
    connect(ChatData::ja(), &ChatData::zmena, this, &HlasPruhStav::zmena);
}

bool HlasPruhStav::maHlas() const
{
    const auto m = ChatData::ja()->podleId(m_mistnost);
    return m && m->maHlas();
}

void HlasPruhStav::setMistnost(int id)
{
    if (id == m_mistnost)
        return;
    m_mistnost = id;
    // The old message was about the room being left, so it must not show under the new one.
    m_chyba.clear();
    emit zmena();
    // A room the list does not know yet (a lobby's match or team room, just made) is looked up at once rather
    // than at the list's next refresh: whether it has voice comes with it.
    if (id > 0 && !ChatData::ja()->podleId(id) && !ChatData::ja()->nacitam())
        ChatData::ja()->nacti(true);
}

QString HlasPruhStav::stav() const
{
    // Room 0 means none is set, so it never counts as the member's call, even if Hlas reports id
    // 0. This test comes before the polled count, which can lag behind the member's own joining.
    if (m_mistnost != 0 && Hlas::ja()->id() == m_mistnost)
        return QStringLiteral("v_hovoru");
    return HlasStavy::ja()->pocet(m_mistnost) < 1 ? QStringLiteral("ticho") : QStringLiteral("bezi");
}

QString HlasPruhStav::titulek() const
{
    const QString s = stav();
    if (s == QLatin1String("v_hovoru"))
        return S::t(QStringLiteral("hlas_jsi_v_hovoru"));
    return S::t(s == QLatin1String("ticho") ? QStringLiteral("hlas_pripojit") : QStringLiteral("hlas_bezi"));
}

QString HlasPruhStav::radek() const
{
    const auto vHovoru = [](qint64 n) {
        return S::t(QStringLiteral("hlas_v_hovoru_n")).replace(QLatin1String("{n}"), QString::number(n));
    };
    const QString s = stav();
    const QString oddel = QStringLiteral(" · ");
    if (s == QLatin1String("v_hovoru")) {
        QString r = vHovoru(Hlas::ja()->lidi().size());
        if (Hlas::ja()->titulky())
            r += oddel + S::t(QStringLiteral("hlas_titulky_jdou"));
        return r;
    }
    if (s == QLatin1String("ticho"))
        return S::t(QStringLiteral("hlas_kazdy_svym"));
    QString r = vHovoru(HlasStavy::ja()->pocet(m_mistnost));
    const QString mluvi = HlasStavy::ja()->mluvi(m_mistnost);
    if (!mluvi.isEmpty())
        r += oddel + S::t(QStringLiteral("hlas_mluvi")).replace(QLatin1String("{j}"), mluvi);
    return r;
}

QString HlasPruhStav::tlacitko() const
{
    return S::t(Hlas::ja()->pripojuji() ? QStringLiteral("hlas_spojuji") : QStringLiteral("hlas_pripojit_kr"));
}

void HlasPruhStav::pripoj() { pripojTask(); }

QCoro::Task<> HlasPruhStav::pripojTask()
{
    if (Hlas::ja()->pripojuji())
        co_return;
    QPointer<HlasPruhStav> self(this);
    const qint64 mistnost = m_mistnost;
    m_chyba.clear();
    emit zmena();
    const QString zprava = co_await Hlas::ja()->pripoj(mistnost);
    // The bar may have been deleted or moved during the join. If it began for room 5 and the bar
    // now shows 7, the result for 5 is dropped.
    if (!self || m_mistnost != mistnost)
        co_return;
    m_chyba = zprava;
    emit zmena();
}
