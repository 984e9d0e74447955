#pragma once
// Reads QML sources well enough to check the rules every screen keeps: each object with its type, line and its
// own bindings (nested objects and script blocks left out), and the faults of one file: a text element that
// does not state its text format or shows rich text outside the files allowed to, a picture without a decode
// size or with a remote source that does not go through Prvky.jenWeb, a link opened past Prohlizec.
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace QmlPravidla {

struct Objekt
{
    QString typ; // the last part of the type name ("Label" for QQC2.Label)
    int radek = 0; // 1-based line of the opening brace
    QString vlastni; // the body without nested braces
};

// Comments blanked out (line breaks kept), strings left as they are.
inline QString bezKomentaru(const QString &s)
{
    QString v = s;
    QChar uvozovka;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (!uvozovka.isNull()) {
            if (c == u'\\')
                ++i;
            else if (c == uvozovka)
                uvozovka = QChar();
        } else if (c == u'"' || c == u'\'' || c == u'`') {
            uvozovka = c;
        } else if (s.mid(i, 2) == QLatin1String("//")) {
            while (i < s.size() && s.at(i) != u'\n')
                v[i++] = u' ';
            --i;
        } else if (s.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype konec = s.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype k = konec < 0 ? s.size() : konec + 2;
            for (; i < k; ++i)
                if (v.at(i) != u'\n')
                    v[i] = u' ';
            --i;
        }
    }
    return v;
}

// Every object declaration: a capitalised (possibly qualified) type name, or "Type on property", before a brace.
inline QList<Objekt> objekty(const QString &zdroj)
{
    static const QRegularExpression typ(
        QStringLiteral(R"((?:^|[\s;{}:\[,(])([A-Z]\w*(?:\.[A-Z]\w*)*)(?:\s+on\s+[a-z][\w.]*)?\s*$)"));
    const QString kod = bezKomentaru(zdroj);
    struct Ramec
    {
        qsizetype objekt;
        QString text;
    }; // objekt: index into v, or -1 for a script or group block
    QList<Objekt> v;
    QList<Ramec> zasobnik;
    QChar uvozovka;
    int radek = 1;
    for (qsizetype i = 0; i < kod.size(); ++i) {
        const QChar c = kod.at(i);
        const bool vObjektu = !zasobnik.isEmpty() && zasobnik.constLast().objekt >= 0;
        if (c == u'\n')
            ++radek;
        if (!uvozovka.isNull()) {
            if (c == u'\\' && i + 1 < kod.size()) {
                if (vObjektu)
                    zasobnik.last().text += kod.mid(i, 2);
                ++i;
                continue;
            }
            if (c == uvozovka)
                uvozovka = QChar();
        } else if (c == u'"' || c == u'\'' || c == u'`') {
            uvozovka = c;
        } else if (c == u'{') {
            if (vObjektu)
                zasobnik.last().text += QLatin1String("{}");
            const qsizetype od = std::max<qsizetype>(0, i - 200);
            const auto m = typ.match(kod.mid(od, i - od));
            if (m.hasMatch()) {
                v.append(Objekt{m.captured(1).section(u'.', -1), radek, {}});
                zasobnik.append(Ramec{v.size() - 1, {}});
            } else {
                zasobnik.append(Ramec{-1, {}});
            }
            continue;
        } else if (c == u'}') {
            if (zasobnik.isEmpty())
                continue;
            const Ramec r = zasobnik.takeLast();
            if (r.objekt >= 0)
                v[r.objekt].vlastni = r.text;
            continue;
        }
        if (vObjektu)
            zasobnik.last().text += c;
    }
    return v;
}

// The value of an own binding `nazev: ...` up to the end of its line or statement; null when not bound.
inline QString vazba(const Objekt &o, const QString &nazev)
{
    const QRegularExpression re(QStringLiteral(R"((?:^|[\s;])%1\s*:\s*([^;\n]*))").arg(nazev));
    const auto m = re.match(o.vlastni);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

inline bool maVazbu(const Objekt &o, const QString &nazev)
{
    const QRegularExpression re(QStringLiteral(R"((?:^|[\s;])%1\s*[:.{])").arg(nazev));
    return re.match(o.vlastni).hasMatch();
}

// Files whose rich text is built from escaped parts in C++, and why.
inline const QStringList &souboryBohatehoTextu()
{
    static const QStringList s = {
        QStringLiteral("voice/TitulkyBlok.qml"), // Titulky::radek escapes the name and the text
        QStringLiteral("chat/TextSEmoji.qml"), // Katalog::bohatyText escapes every piece of the member's text
    };
    return s;
}

// Picture sources that pass an element's own icon property through: callers give only the app's own pictures.
inline const QStringList &vlastniObrazky()
{
    static const QStringList s = {
        QStringLiteral("core/prvky/IkonaDlazdice.qml: dlazdice.ikona"),
        QStringLiteral("core/prvky/TlacitkoPas.qml: tlacitko.ikona"),
    };
    return s;
}

// `soubor` is the path under app/ (for the lists above and for the messages).
inline QStringList chyby(const QString &soubor, const QString &zdroj)
{
    static const QStringList textove = {QStringLiteral("Text"), QStringLiteral("Label"), QStringLiteral("TextEdit"),
                                        QStringLiteral("TextArea")};
    static const QStringList obrazky = {QStringLiteral("Image"), QStringLiteral("AnimatedImage"),
                                        QStringLiteral("BorderImage")};
    static const QRegularExpression prostyFormat(QStringLiteral(R"(^(Text|TextEdit)\.PlainText$)"));
    static const QRegularExpression mistni(QStringLiteral(R"(^("qrc:|Qt\.resolvedUrl\("))"));
    // Links leave the app only through Prohlizec, which opens web addresses alone and asks about members' links.
    static const QRegularExpression otevreni(QStringLiteral(R"(Qt\.openUrlExternally\s*\()"));
    QStringList v;
    const auto kde = [&](const Objekt &o) {
        return soubor + QLatin1Char(':') + QString::number(o.radek) + QLatin1Char(' ') + o.typ;
    };
    for (const Objekt &o : objekty(zdroj)) {
        if (textove.contains(o.typ)) {
            const QString format = vazba(o, QStringLiteral("textFormat"));
            if (format.isEmpty())
                v << kde(o) + QLatin1String(" does not state its textFormat");
            else if (!prostyFormat.match(format).hasMatch() && !souboryBohatehoTextu().contains(soubor))
                v << kde(o) + QLatin1String(" shows rich text (") + format +
                        QLatin1String(") outside the allowed files");
        }
        if (obrazky.contains(o.typ)) {
            if (!maVazbu(o, QStringLiteral("sourceSize")))
                v << kde(o) + QLatin1String(" has no sourceSize");
            const QString zdrojObrazku = vazba(o, QStringLiteral("source"));
            if (!zdrojObrazku.isEmpty() && !mistni.match(zdrojObrazku).hasMatch() &&
                !zdrojObrazku.contains(QLatin1String("Prvky.jenWeb(")) &&
                !vlastniObrazky().contains(soubor + QLatin1String(": ") + zdrojObrazku))
                v << kde(o) + QLatin1String(" loads ") + zdrojObrazku + QLatin1String(" without Prvky.jenWeb");
        }
    }
    const QString kod = bezKomentaru(zdroj);
    for (auto it = otevreni.globalMatch(kod); it.hasNext();) {
        const auto m = it.next();
        v << soubor + QLatin1Char(':') + QString::number(kod.left(m.capturedStart()).count(u'\n') + 1) +
                QLatin1String(" opens a link past Prohlizec");
    }
    return v;
}

} // namespace QmlPravidla
