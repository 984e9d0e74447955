import QtQuick
import QtWebEngine
import Korvale

// The engine's view of a gate window. Every permission a page asks for is refused, pop-ups and new-tab links
// stay in this view, full screen and protocol handlers are refused, and the page stays on the site: the main
// frame follows only addresses of the window's own origin (another site is offered outside after the member's
// confirmation; other schemes would hand the address to another program). The profile is the session's own,
// kept in memory only, so nothing of one member's site session outlives his sign-out.
WebEngineView {
    id: v
    objectName: "webJadro"
    property WebPohled stav
    backgroundColor: Tema.pozadi
    profile: WebOkno.profil(vzorProfilu) as WebEngineProfile

    Component {
        id: vzorProfilu
        WebEngineProfile { offTheRecord: true }
    }

    onUrlChanged: if (stav) stav.adresaZmenena(url)
    onNavigationRequested: function(request) {
        const s = request.url.toString()
        if (!(s.startsWith("http://") || s.startsWith("https://") || s === "about:blank"))
            request.reject()
        else if (request.isMainFrame && stav && !stav.smiJit(request.url))
            request.reject()
    }
    onFeaturePermissionRequested: function(origin, feature) {
        v.grantFeaturePermission(origin, feature, false)
        if (stav)
            stav.odmitl()
    }
    onNewWindowRequested: function(request) {
        if (!stav || stav.smiJit(request.requestedUrl))
            v.url = request.requestedUrl
    }
    onFullScreenRequested: function(request) { request.reject() }
    onRegisterProtocolHandlerRequested: function(request) { request.reject() }
    onRenderProcessTerminated: if (stav) stav.selhal()

    Connections {
        target: v.stav
        function onNacistZnovu() { v.reload() }
    }
}
