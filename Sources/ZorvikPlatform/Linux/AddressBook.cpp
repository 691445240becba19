#include "ZorvikPlatform/AddressBook.h"

#include "ZorvikPlatform/Linux/Module.h"

AddressBook *AddressBook::system()
{
    static auto *const addressBook = Module::load<AddressBook>("AddressBook");
    return addressBook;
}
