/*
 * Ties a syntax highlighter to the document of a QML text field, so Qt reruns it on changed blocks
 * and the text itself stays untouched.
 */
#include "zvyrazneni_zminek.h"
#include "chat_obsah.h"

#include <QTextDocument>

namespace {
class Zvyrazneni : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override
    {
        QTextCharFormat f;
        f.setForeground(QColor(0xC5, 0xA0, 0x59));
        f.setFontWeight(QFont::Bold);
        for (auto it = regZminka().globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            // Colours capture group 2 alone; anything else the pattern matches keeps the field's
            // style.
            setFormat(int(m.capturedStart(2)), int(m.capturedLength(2)), f);
        }
    }
};
} // namespace

void ZvyrazneniZminek::setDokument(QQuickTextDocument *d)
{
    if (d == m_dokument)
        return;
    delete m_zvyrazneni;
    m_dokument = d;
    if (d && d->textDocument())
        m_zvyrazneni = new Zvyrazneni(d->textDocument());
    emit dokumentChanged();
}
