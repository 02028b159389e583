#pragma once

#include <QtGlobal>

// Keyed text cipher for server queries and the template-tab password.
class CStringCipher
{
public:
    CStringCipher() = default;
    explicit CStringCipher(quint64 key) : m_key(key), m_hasKey(true) {}

private:
    quint64 m_key = 0;
    bool m_hasKey = false;
};
