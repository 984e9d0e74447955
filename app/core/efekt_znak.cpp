/*
 * Maps effect ids to the glyphs shown for them and tells lettering from emoji.
 */
#include "efekt_znak.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <utility>

QString efektZnak(const QString &id)
{
    // Built on the first call and kept, so later calls only look up; C++ makes this initialisation
    // safe across threads.
    static const QHash<QString, QString> znaky = [] {
        const QList<std::pair<QStringList, QString>> skupiny = {
            {{QStringLiteral("ohnostroj_gold"), QStringLiteral("kv_logo_bum")}, QStringLiteral("🎆")},
            {{QStringLiteral("koruna_dosedne"), QStringLiteral("blesk_ace")}, QStringLiteral("👑")},
            {{QStringLiteral("gg_zlate"), QStringLiteral("gg_razitko")}, QStringLiteral("GG")},
            {{QStringLiteral("srdce_klubu"), QStringLiteral("srdce_gold"), QStringLiteral("srdce_koi")},
             QStringLiteral("❤")},
            {{QStringLiteral("sakura_dest"), QStringLiteral("nyra_mrk")}, QStringLiteral("🌸")},
            {{QStringLiteral("mince_vodopad"), QStringLiteral("dest_minci"), QStringLiteral("mince_fontana")},
             QStringLiteral("◈")},
            {{QStringLiteral("nyra_tlesk"), QStringLiteral("potlesk_gold")}, QStringLiteral("👏")},
            {{QStringLiteral("bomba_konfety"), QStringLiteral("bomba_tik")}, QStringLiteral("💣")},
            {{QStringLiteral("trofej_vjede")}, QStringLiteral("🏆")},
            {{QStringLiteral("clutch_blesk")}, QStringLiteral("⚡")},
            {{QStringLiteral("stit_gold")}, QStringLiteral("🛡")},
            {{QStringLiteral("hodiny")}, QStringLiteral("⏳")},
            {{QStringLiteral("rip_nahrobek")}, QStringLiteral("🪦")},
            {{QStringLiteral("sul")}, QStringLiteral("🧂")},
            {{QStringLiteral("koi_proplave"), QStringLiteral("koi_kruh")}, QStringLiteral("🐟")},
        };
        QHash<QString, QString> h;
        // Flattens the groups into one entry per id, so "koi_proplave" and "koi_kruh" both lead to
        // the fish. An id listed in two groups would take the glyph of the later one.
        for (const auto &[ids, znak] : skupiny)
            for (const QString &id : ids)
                h.insert(id, znak);
        return h;
    }();
    return znaky.value(id, QStringLiteral("◈"));
}

bool znakJeText(const QString &znak)
{
    // The empty check is needed because all_of is true for an empty string. "GG" passes, as G is
    // 71; "◈" is U+25C8 and fails, and an emoji outside the basic plane is stored as surrogates,
    // far above 128.
    return !znak.isEmpty() && std::all_of(znak.cbegin(), znak.cend(), [](QChar c) { return c.unicode() < 128; });
}
