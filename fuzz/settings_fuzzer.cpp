// A settings file's bytes through the loader the store uses. The result is always an object; what it holds is
// written back by every later write, so it must encode, and read back as the same map.
#include "fuzz_check.h"
#include "services/settings/json_settings_service.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const nlohmann::ordered_json values = vantrel::parseSettings(bytes);
    FUZZ_CHECK(values.is_object());

    // As the store writes it; the loader let no ill-formed UTF-8 in, so nothing needs replacing.
    const std::string written = values.dump(2, ' ', false, nlohmann::json::error_handler_t::strict);
    FUZZ_CHECK(vantrel::parseSettings(
                   QByteArrayView(written.data(), static_cast<qsizetype>(written.size()))) == values);

    return 0;
}
