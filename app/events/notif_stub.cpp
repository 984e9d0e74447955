// The platform's default notification service: the session bus where there is one, else nothing (alerts then
// only play their sound).
#include "upozorneni.h"
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
#include "notif_nativni.h"
#endif

std::unique_ptr<SluzbaUpozorneni> vychoziSluzbaUpozorneni()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return std::make_unique<NotifikaceDBus>();
#else
    return nullptr;
#endif
}
