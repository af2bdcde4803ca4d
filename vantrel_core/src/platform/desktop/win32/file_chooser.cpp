#include "platform/desktop/file_chooser.h"

#include <QMetaObject>

namespace vantrel {
namespace {

// The toolkit's dialogs are the system's own here.
class ToolkitFileChooser final : public FileChooser {
public:
    void ask(const Question&) override
    {
        QMetaObject::invokeMethod(this, &FileChooser::unavailable, Qt::QueuedConnection);
    }
};

} // namespace

std::shared_ptr<FileChooser> makePlatformFileChooser()
{
    return std::make_shared<ToolkitFileChooser>();
}

} // namespace vantrel
