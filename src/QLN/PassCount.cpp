/*
 * Claims and releases the running slot by compare-and-exchange, so an ending claim cannot clear a
 * newer pass's token.
 */
#include "QLN/PassCount.h"

PassCount::Claim::Claim(PassCount& count) : m_count(count), m_token(++count.m_lastToken)
{
    uint64_t expected = kNone;
    m_granted = m_count.m_running.compare_exchange_strong(expected, m_token);
}

PassCount::Claim::~Claim()
{
    uint64_t expected = m_token;
    m_count.m_running.compare_exchange_strong(expected, kNone);
}
