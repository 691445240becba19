#!/usr/bin/python3
"""By keyboard alone: the window's menus, a picker's choice, a search and the confirmation sheet, after each of which
the focus is on a control, and is told to a screen reader as it goes."""
from desktop import HOME, Desktop, eventually, make_file, trashed

# Large enough to head the list, whatever the libraries leave in the same folder.
make_file(".cache/app/data", size=4096000, days_old=10)

with Desktop(tray=False) as desktop:
    def focused():
        """The innermost of what says it has the focus."""
        return (desktop.focused() or [None])[-1]

    def expect_focus(name):
        eventually(lambda: focused() == name, f"the focus on «{name}», not «{focused()}»")

    def tab_to(pattern):
        for _ in range(60):
            if desktop.find(pattern) and focused() in [node.name for node in desktop.find(pattern)]:
                return
            before = focused()
            desktop.key("Tab")
            eventually(lambda: focused() != before, "Tab to move the focus")
        raise AssertionError(f"Tab never reached «{pattern}»")

    def parent_of_focus():
        node = next(node for name, node in reversed(desktop.nodes()) if name == focused())
        return node.parent.name, node.parent.getRoleName()

    # F10 opens the first menu and Right the next, each named for a screen reader, on its first item.
    tab_to("Ayuda de Zorvik")
    desktop.key("F10")
    expect_focus("Salir de Zorvik")
    assert parent_of_focus() == ("Zorvik", "popup menu")
    desktop.key("Right")
    expect_focus("Resumen")
    assert parent_of_focus() == ("Ir", "popup menu")
    assert any(node.getState().contains(desktop.atspi.STATE_SELECTED) for node in desktop.find("Ir")
               if node.getRoleName() == "menu item")
    # The eleventh section has no Ctrl and digit.
    desktop.key(*["Down"] * 10)
    expect_focus("Arranque")
    desktop.key("Return")
    desktop.wait("Qué se pone en marcha solo cuando enciendes la Mac.")
    expect_focus("Ayuda de Zorvik")
    desktop.key("F10")
    expect_focus("Salir de Zorvik")
    desktop.key("Escape")
    desktop.gone("Salir de Zorvik")
    expect_focus("Ayuda de Zorvik")

    # A frequency chosen in its menu, and one Tab on to the next task.
    desktop.key("ctrl+8")
    tab_to("Limpiar registros viejos")
    desktop.key("Tab")
    expect_focus("Frecuencia")
    desktop.key("space")
    expect_focus("Cada semana")
    desktop.key("Down", "Return")
    expect_focus("Frecuencia")
    desktop.wait("Cada mes")
    desktop.key("Tab")
    expect_focus("Limpiar cachés sin usar")

    # The confirmation sheet: the reported focus follows Tab, and Escape leaves the marks and the files as they were.
    desktop.key("F10", "Right", *["Down"] * 11)
    expect_focus("Basura del sistema")
    desktop.key("Return")
    # The button goes once pressed, and the focus to the nearest control still there: none follows it while searching.
    tab_to("Buscar ahora")
    desktop.key("space")
    expect_focus("Desarrollo")
    tab_to("app")
    desktop.key("space")
    tab_to("Borrar lo marcado (4,1 MB)")
    desktop.key("space")
    question = "¿Mover a la Papelera?"
    for name in [question, str(HOME / ".cache/app"), "Cancelar", "Mover a la Papelera", str(HOME / ".cache/app")]:
        if name != question:
            desktop.key("Tab")
        # The sheet says it has the focus only while none of its controls has it.
        def reports():
            roles = [role for _, role in desktop.focus_holders()]
            return focused() == name and ("dialog" in roles) == (name == question)

        eventually(reports, f"«{name}» to report the focus, not {desktop.focus_holders()}")
    desktop.key("Escape")
    desktop.gone("¿Mover a la Papelera?")
    expect_focus("Borrar lo marcado (4,1 MB)")
    assert desktop.control("app").getState().contains(desktop.atspi.STATE_CHECKED)
    assert trashed() == []
