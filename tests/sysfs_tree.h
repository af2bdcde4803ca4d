#pragma once

#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>
#include <vector>

namespace testing_support {

// A throw-away folder laid out like /sys: power_supply folders with one file per attribute, and the
// machine's product name.
class SysfsTree {
public:
    using Attributes = std::initializer_list<std::pair<const char*, const char*>>;
    // For tables of cases, whose lists must outlive the statement that wrote them.
    using AttributeList = std::vector<std::pair<const char*, const char*>>;

    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and a
    // constructor does not allow that.
    SysfsTree() { EXPECT_TRUE(dir_.isValid()); }

    [[nodiscard]] QString root() const { return dir_.path(); }

    [[nodiscard]] QString supplyFolder(const char* name) const
    {
        return root() + QStringLiteral("/class/power_supply/") + QString::fromUtf8(name);
    }

    void supply(const char* name, Attributes attributes) const { supply(name, AttributeList(attributes)); }

    void supply(const char* name, const AttributeList& attributes) const
    {
        const QString folder = supplyFolder(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto& [attribute, value] : attributes) {
            writeFile(folder + u'/' + QString::fromUtf8(attribute), QByteArray(value) + '\n');
        }
    }

    void product(const QByteArray& name) const
    {
        const QString folder = root() + QStringLiteral("/class/dmi/id");
        ASSERT_TRUE(QDir().mkpath(folder));
        writeFile(folder + QStringLiteral("/product_name"), name + '\n');
    }

private:
    QTemporaryDir dir_;
};

} // namespace testing_support
