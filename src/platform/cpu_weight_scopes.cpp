#include "platform/cpu_weight_scopes.h"

#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// StartTransientUnit and SetUnitProperties take properties as a(sv) and
// auxiliary units as a(sa(sv)).
struct UnitProperty {
    QString name;
    QDBusVariant value;
};
using UnitProperties = QList<UnitProperty>;
struct AuxiliaryUnit {
    QString name;
    UnitProperties properties;
};
using AuxiliaryUnits = QList<AuxiliaryUnit>;

}  // namespace

Q_DECLARE_METATYPE(UnitProperty)
Q_DECLARE_METATYPE(AuxiliaryUnit)

namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const UnitProperty& property) {
    argument.beginStructure();
    argument << property.name << property.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, UnitProperty& property) {
    argument.beginStructure();
    argument >> property.name >> property.value;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const AuxiliaryUnit& unit) {
    argument.beginStructure();
    argument << unit.name << unit.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AuxiliaryUnit& unit) {
    argument.beginStructure();
    argument >> unit.name >> unit.properties;
    argument.endStructure();
    return argument;
}

}  // namespace

namespace ostrel {

namespace {

constexpr char kService[] = "org.freedesktop.systemd1";
constexpr char kPath[] = "/org/freedesktop/systemd1";
constexpr char kManager[] = "org.freedesktop.systemd1.Manager";
// The manager answers in milliseconds; a job must not wait long for one
// that hangs.
constexpr int kCallTimeoutMs = 2000;
// How long a scope may take to hold its processes, and how often to look.
constexpr int kStartWaitMs = 1000;
constexpr int kStartPollMs = 10;

void RegisterTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qDBusRegisterMetaType<UnitProperty>();
        qDBusRegisterMetaType<UnitProperties>();
        qDBusRegisterMetaType<AuxiliaryUnit>();
        qDBusRegisterMetaType<AuxiliaryUnits>();
    });
}

UnitProperty Property(const char* name, const QVariant& value) {
    return UnitProperty{QString::fromLatin1(name), QDBusVariant(value)};
}

UnitProperty Weight(uint64_t weight) {
    return Property("CPUWeight", QVariant::fromValue(static_cast<qulonglong>(weight)));
}

std::optional<QDBusMessage> Call(const QDBusConnection& bus, const QDBusMessage& message,
                                 std::string* error) {
    QDBusMessage reply = bus.call(message, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return reply;
    }
    if (error != nullptr) {
        *error = (reply.errorName() + ": " + reply.errorMessage()).toStdString();
    }
    return std::nullopt;
}

// The unit's ActiveState ("active", "activating", "failed", ...); nothing
// when the manager no longer knows the unit.
std::optional<QString> ActiveState(const QDBusConnection& bus, const QString& unit,
                                   std::string* error) {
    QDBusMessage find = QDBusMessage::createMethodCall(kService, kPath, kManager, "GetUnit");
    find << unit;
    const std::optional<QDBusMessage> found = Call(bus, find, error);
    if (!found || found->arguments().isEmpty()) {
        return std::nullopt;
    }
    const QString path = found->arguments().first().value<QDBusObjectPath>().path();
    QDBusMessage get =
        QDBusMessage::createMethodCall(kService, path, "org.freedesktop.DBus.Properties", "Get");
    get << QStringLiteral("org.freedesktop.systemd1.Unit") << QStringLiteral("ActiveState");
    const std::optional<QDBusMessage> state = Call(bus, get, error);
    if (!state || state->arguments().isEmpty()) {
        return std::nullopt;
    }
    return state->arguments().first().value<QDBusVariant>().variant().toString();
}

}  // namespace

uint64_t CpuWeightOfPriorityClass(int priorityClass) {
    switch (priorityClass) {
        case 64:
            return kCpuWeightIdle;
        case 128:
            return kCpuWeightHigh;
        default:
            return kCpuWeightNormal;
    }
}

CpuWeightScopes::CpuWeightScopes(QDBusConnection bus) : bus_(std::move(bus)) {
    RegisterTypes();
}

bool CpuWeightScopes::Available() const {
    if (!bus_.isConnected() || bus_.interface() == nullptr) {
        return false;
    }
    const QDBusReply<bool> owned = bus_.interface()->isServiceRegistered(kService);
    return owned.isValid() && owned.value();
}

bool CpuWeightScopes::StartScope(const std::string& unit, std::span<const pid_t> pids,
                                 uint64_t weight, std::string* error) const {
    QList<uint> members;
    for (const pid_t pid : pids) {
        if (pid > 0) {
            members.append(static_cast<uint>(pid));
        }
    }
    const UnitProperties properties{
        Property("Description", QStringLiteral("Ostrel conversion")),
        Property("PIDs", QVariant::fromValue(members)),
        // A scope that failed is not kept around under its name.
        Property("CollectMode", QStringLiteral("inactive-or-failed")),
        Weight(weight),
    };
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kManager, "StartTransientUnit");
    const QString name = QString::fromStdString(unit);
    message << name << QStringLiteral("fail") << QVariant::fromValue(properties)
            << QVariant::fromValue(AuxiliaryUnits{});
    if (!Call(bus_, message, error)) {
        return false;
    }
    // The manager moves the processes after it has answered, and that can
    // still fail (a process outside its part of the cgroup tree, as under a
    // login over ssh): only an active scope holds them.
    for (int waited = 0; waited < kStartWaitMs; waited += kStartPollMs) {
        const std::optional<QString> state = ActiveState(bus_, name, error);
        if (state == QStringLiteral("active")) {
            return true;
        }
        if (!state || *state != QStringLiteral("activating")) {
            if (state && error != nullptr) {
                *error = unit + " is " + state->toStdString();
            }
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kStartPollMs));
    }
    if (error != nullptr) {
        *error = unit + " did not start";
    }
    return false;
}

bool CpuWeightScopes::SetWeight(const std::string& unit, uint64_t weight,
                                std::string* error) const {
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kManager, "SetUnitProperties");
    // Runtime only: the scope goes with the job.
    message << QString::fromStdString(unit) << true
            << QVariant::fromValue(UnitProperties{Weight(weight)});
    return Call(bus_, message, error).has_value();
}

CpuWeightScopes* UserManagerScopes() {
    static std::once_flag once;
    static std::unique_ptr<CpuWeightScopes> scopes;
    std::call_once(once, [] {
        auto candidate = std::make_unique<CpuWeightScopes>(QDBusConnection::sessionBus());
        if (candidate->Available()) {
            scopes = std::move(candidate);
        }
    });
    return scopes.get();
}

std::string JobScopeName(pid_t relay) {
    static std::atomic<unsigned> counter{0};
    return "app-ostrel-" + std::to_string(getpid()) + "-job" + std::to_string(relay) + "_" +
           std::to_string(++counter) + ".scope";
}

}  // namespace ostrel
