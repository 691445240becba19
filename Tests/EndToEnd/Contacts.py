#!/usr/bin/python3
"""Against the desktop's own address book: scan, merge a pair, delete an empty card, and find all three in the backups."""
import gi
import vobject
from desktop import HOME, Desktop

gi.require_versions({"EBook": "1.2", "EBookContacts": "1.2", "EDataServer": "1.2"})
from gi.repository import EBook, EBookContacts, EDataServer, Gio

ODD = "<b>Ana %@ &Ruiz"
CARDS = {"full": f"FN:{ODD}\nTEL:600123456\nEMAIL:a@x.es", "twin": f"FN:{ODD}\nTEL:+34 600 12 34 56\nNOTE:hola", "empty": "FN:"}

with Desktop() as desktop:
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.set_exit_on_close(False)
    source = EDataServer.SourceRegistry.new_sync(None).ref_builtin_address_book()
    book = EBook.BookClient.connect_sync(source, 2**32 - 1, None)
    for uid, lines in CARDS.items():
        card = EBookContacts.Contact.new_from_vcard(f"BEGIN:VCARD\nVERSION:3.0\nUID:{uid}\n{lines}\nEND:VCARD")
        book.add_contact_sync(card, 0, None)

    desktop.press("Higiene de contactos")
    desktop.click("Revisar mis contactos")
    desktop.wait("3 fichas en En mi Mac")
    desktop.click("Revisar y combinar…")
    desktop.click("Borrar contacto")
    desktop.wait(f"¿Borrar {ODD}?")
    desktop.key("Escape")
    desktop.gone(f"¿Borrar {ODD}?")
    desktop.click("Guardar copia y combinar")
    desktop.wait("No hay contactos repetidos")

    desktop.click("Incompletos (1)")
    desktop.click("Marcar lo recomendado")
    desktop.click("Borrar 1…")
    desktop.click("Guardar copia y borrar")
    desktop.wait("Todas tus fichas están completas")

    _, (left,) = book.get_contacts_sync("", None)
    assert (left.props.id, left.props.note) == ("full", "hola")
    backups = "".join(file.read_text() for file in HOME.glob("Doc*/Zorvik Backups/*.vcf"))
    assert sorted(card.uid.value for card in vobject.readComponents(backups)) == sorted(CARDS)
