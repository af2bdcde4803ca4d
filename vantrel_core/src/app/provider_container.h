#pragma once

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantrel {

class ProviderContainer;

// A provider that must be filled in at start-up was used without its override.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A typed handle to one shared value; the container creates the value on first use.
// Providers are program-wide constants and are told apart by their address.
template <typename T> class Provider {
public:
    using Create = std::shared_ptr<T> (*)(ProviderContainer&);

    constexpr explicit Provider(Create factory) : create_(factory) {}
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    [[nodiscard]] std::shared_ptr<T> create(ProviderContainer& c) const { return create_(c); }

private:
    Create create_;
};

// Owns every provider's value for the whole run; nothing is disposed before the container goes.
class ProviderContainer {
public:
    class Override {
    public:
        template <typename T>
        Override(const Provider<T>& provider, std::shared_ptr<T> value)
            : key_(&provider), value_(std::move(value))
        {}

    private:
        friend class ProviderContainer;
        const void* key_;
        std::shared_ptr<void> value_;
    };

    explicit ProviderContainer(std::vector<Override> overrides = {})
    {
        for (auto& o : overrides) {
            values_.insert_or_assign(o.key_, std::move(o.value_));
        }
    }
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;

    // The provider's value, created now if this is its first use; a failed creation is not kept.
    template <typename T> [[nodiscard]] std::shared_ptr<T> get(const Provider<T>& provider)
    {
        if (const auto it = values_.find(&provider); it != values_.end()) {
            return std::static_pointer_cast<T>(it->second);
        }
        std::shared_ptr<T> value = provider.create(*this);
        values_.emplace(&provider, value);
        return value;
    }

    template <typename T> [[nodiscard]] T& read(const Provider<T>& provider) { return *get(provider); }

private:
    std::unordered_map<const void*, std::shared_ptr<void>> values_;
};

} // namespace vantrel
