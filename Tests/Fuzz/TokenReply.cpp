#include "Input.h"

#include "ZorvikCore/Contacts/Direct/OAuth.h"

ZORVIK_FUZZ(input)
{
    (void)OAuth::parseToken(input.bytes());
}
