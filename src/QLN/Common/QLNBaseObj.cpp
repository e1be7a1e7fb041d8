/*
 * Deletes the object in the release that finds the count at 1.
 */
#include "QLN/Common/QLNBaseObj.h"

void QLNBaseObj::Release()
{
    if (m_referenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}
