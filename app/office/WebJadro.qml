import QtQuick
import QtWebEngine
import Korvale

// The engine's view of a gate window. Every permission a page asks for is refused, pop-ups and new-tab links
// stay in this view, full screen and protocol handlers are refused, and only web addresses are followed (other
// schemes would hand the address to another program).
WebEngineView {
    id: v
    objectName: "webJadro"
    property WebPohled stav
    backgroundColor: Tema.pozadi

    onUrlChanged: if (stav) stav.adresaZmenena(url)
    onNavigationRequested: function(request) {
        const s = request.url.toString()
        if (!(s.startsWith("http://") || s.startsWith("https://") || s === "about:blank"))
            request.reject()
    }
    onFeaturePermissionRequested: function(origin, feature) {
        v.grantFeaturePermission(origin, feature, false)
        if (stav)
            stav.odmitl()
    }
    onNewWindowRequested: function(request) { v.url = request.requestedUrl }
    onFullScreenRequested: function(request) { request.reject() }
    onRegisterProtocolHandlerRequested: function(request) { request.reject() }
    onRenderProcessTerminated: if (stav) stav.selhal()

    Connections {
        target: v.stav
        function onNacistZnovu() { v.reload() }
    }
}
