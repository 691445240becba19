import QtQuick
import Zorvik

Button {
    id: root

    text: L10n.tr("Donar con PayPal")
    hint: L10n.tr("Zorvik es gratis. Si te sirve, puedes apoyarla con una donación.")
    symbol: "heart.fill"
    prominent: true
    size: Theme.large
    radius: 9
    Accessible.role: Accessible.Link
    onClicked: Workspace.openUrl(Workspace.donationUrl)

    background: Surface {
        radius: root.radius
        colors: [Qt.lighter(Neon.blue, root.brightness), Qt.lighter(Neon.violet, root.brightness)]
    }
}
