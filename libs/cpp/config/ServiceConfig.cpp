/*
 * Provides the primary, secondary and usage service addresses from one shared record. The record
 * is filled on first use from an environment variable, or from built-in defaults when that
 * variable is empty or unset, and setServiceAddresses can replace all three at any time.
 */
#include "config/ServiceConfig.h"

namespace TvConfig {

namespace {
struct Addresses
{
    QString primary;
    QString secondary;
    QString usage;
};

Addresses& addresses()
{
    // Built once, on the first call of any accessor, so changing the variable later has no effect.
    static Addresses a = [] {
        const QString base = qEnvironmentVariable("TEMPOVISOR_SERVICE_BASE");
        if (!base.isEmpty())
            return Addresses{base, base, base + "/"};
        return Addresses{QString::fromUtf8(servicePrimaryDefault), QString::fromUtf8(serviceSecondaryDefault),
                         QString::fromUtf8(usageEndpointDefault)};
    }();
    return a;
}
} // namespace

QString servicePrimary()
{
    return addresses().primary;
}

QString serviceSecondary()
{
    return addresses().secondary;
}

QString usageEndpoint()
{
    return addresses().usage;
}

void setServiceAddresses(const QString& primary, const QString& secondary, const QString& usage)
{
    addresses() = Addresses{primary, secondary, usage};
}

} // namespace TvConfig
