#pragma once
// Work that would hold up the UI thread for long (decoding a large reply, reading thousands of records) runs on
// the global thread pool; the caller awaits the future. The work must touch nothing that the UI thread changes:
// it gets copies (implicitly shared containers are fine, they are only read), and whoever awaits re-checks after
// the wait that its object still exists and its run is still the current one.
#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <type_traits>

template<typename F>
auto naPozadi(F prace) -> QFuture<std::invoke_result_t<F &>>
{
    using Vysledek = std::invoke_result_t<F &>;
    auto slib = std::make_shared<QPromise<Vysledek>>();
    QFuture<Vysledek> budouci = slib->future();
    slib->start();
    QThreadPool::globalInstance()->start([slib, prace = std::move(prace)]() mutable {
        slib->addResult(prace());
        slib->finish();
    });
    return budouci;
}
