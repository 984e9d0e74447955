/*
 * Hands the site's sign-in address to the browser or the clipboard.
 */
#include "prihlaseni_stav.h"
#include "adresy.h"
#include "prohlizec.h"

#include <QClipboard>
#include <QGuiApplication>

QString PrihlaseniStav::adresaPrihlaseni() { return Adresy::site() + QStringLiteral("/member/appstart.php?cil=win"); }

void PrihlaseniStav::prihlasPresProhlizec()
{
    m_otevira = true;
    emit oteviraChanged();
    // `otevri` stands first in the `||`, so a repeated press still opens the page; an earlier
    // success survives a later failure.
    m_predano = Prohlizec::otevri(adresaPrihlaseni()) || m_predano;
    m_otevira = false;
    emit oteviraChanged();
}

void PrihlaseniStav::kopiruj() const
{
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(adresaPrihlaseni());
}
