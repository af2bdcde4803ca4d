/*
 * Offers no faces, so the theme gets no candidate from here.
 */
#include "platform/desktop/ui_faces.h"

namespace vantrel {

QStringList uiFaceCandidates()
{
    return {};
}

} // namespace vantrel
