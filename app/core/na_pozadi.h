#pragma once
// Work that would hold up the UI thread for long (decoding a large reply, reading thousands of records) runs on
// the global thread pool; the caller awaits the result, which is moved out to it (nothing of it stays shared
// with the pool). The work must touch nothing that the UI thread changes: it gets copies (implicitly shared
// containers are fine, they are only read), and whoever awaits re-checks after the wait that its object still
// exists and its run is still the current one. Make the task in a statement of its own and then await it:
// temporaries inside a co_await expression are not safe with every compiler.
#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <optional>
#include <qcorofuture.h>
#include <qcorotask.h>
#include <type_traits>

template<typename F>
QCoro::Task<std::invoke_result_t<F &>> naPozadi(F prace)
{
    using Vysledek = std::invoke_result_t<F &>;
    auto slib = std::make_shared<QPromise<void>>();
    auto vysledek = std::make_shared<std::optional<Vysledek>>();
    const QFuture<void> hotovo = slib->future();
    slib->start();
    QThreadPool::globalInstance()->start([slib, vysledek, prace = std::move(prace)]() mutable {
        vysledek->emplace(prace());
        slib->finish();
    });
    co_await hotovo;
    co_return std::move(**vysledek);
}
