#include "Zorvik/Shell/Section.h"

#include "Zorvik/Theme/Neon.h"
#include "ZorvikCore/Text/L10n.h"

namespace {

struct Description {
    const char *rawValue;
    L10n::Key displayName;
    const char *icon;
    QColor color;
    L10n::Key explanation;
};

constexpr QColor pink(244, 114, 182);
constexpr QColor slate(148, 163, 184);

/// In the order of Sections::Id.
constexpr Description descriptions[] = {
    {"Inicio", "Resumen"_key, "house.fill", Neon::blue, "¿Qué quieres hacer hoy?"_key},
    {"Estado del equipo", "Estado del equipo"_key, "gauge.with.dots.needle.67percent", Neon::green,
     "Batería, procesador, memoria y disco de un vistazo."_key},
    {"Energía", "Energía"_key, "bolt.fill", Neon::gold, "Cuánta electricidad consume tu Mac, en kWh."_key},
    {"Acelerar con IA", "Optimizaciones"_key, "sparkles", Neon::violet,
     "Descubre por qué tu Mac va lenta y qué puedes hacer."_key},
    {"Ordenar con IA", "Ordenar con IA"_key, "folder.fill.badge.gearshape", Neon::violet,
     "Ordena tus Descargas y Documentos en carpetas, por tema, tipo, fecha o tamaño."_key},
    {"Limpiar fotos", "Fotos con IA"_key, "photo.stack.fill", Neon::violet,
     "Encuentra fotos repetidas, parecidas o borrosas, y quédate con la mejor."_key},
    {"Contactos", "Higiene de contactos"_key, "person.2.fill", Neon::gold,
     "Une contactos repetidos de iCloud, Google y Outlook, con copia de seguridad."_key},
    {"Mantenimiento", "Mantenimiento"_key, "wrench.and.screwdriver.fill", Neon::cyan,
     "Deja que la app cuide tu Mac sola, con ayuda de la IA."_key},
    {"Monitor en vivo", "Monitor en vivo"_key, "waveform.path.ecg", Neon::cyan,
     "Procesador, memoria y disco en tiempo real."_key},
    {"Red", "Monitor de red"_key, "network", Neon::cyan,
     "Velocidad, consumo de datos, conexiones y diagnóstico de tu red."_key},
    {"Arranque", "Arranque"_key, "power", pink, "Qué se pone en marcha solo cuando enciendes la Mac."_key},
    {"Limpiar basura", "Basura del sistema"_key, "trash.fill", Neon::green,
     "Cachés, registros, descargas viejas y más. Cierra tus apps antes de limpiar."_key},
    {"Temporales", "Temporales"_key, "clock.arrow.circlepath", Neon::gold,
     "Borra archivos de trabajo que ya nadie usa desde hace más de un día."_key},
    {"Mapa del disco", "Lente de disco"_key, "square.grid.3x3.fill", Neon::blue,
     "Un mapa visual para ver qué carpetas ocupan más."_key},
    {"Archivos grandes", "Archivos grandes"_key, "doc.badge.ellipsis", pink,
     "Encuentra los archivos de más de 100 MB que ocupan tu disco."_key},
    {"Duplicados", "Duplicados"_key, "doc.on.doc.fill", Neon::violet,
     "Encuentra archivos idénticos y quédate con uno."_key},
    {"Instaladores", "Instaladores"_key, "shippingbox.fill", pink,
     "Instaladores y comprimidos olvidados en Descargas y el Escritorio."_key},
    {"Proyectos", "Proyectos"_key, "hammer.fill", Neon::cyan,
     "Libera carpetas de compilación que se pueden volver a generar."_key},
    {"Discos externos", "Discos externos"_key, "externaldrive.fill", Neon::blue,
     "Discos, USB y tarjetas SD: mira su espacio y límpialos antes de expulsarlos."_key},
    {"Desinstalar apps", "Desinstalador inteligente"_key, "xmark.app.fill", Neon::red,
     "Quita una app por completo, incluidos los archivos que deja escondidos."_key},
    {"Mi nube", "Mi nube"_key, "icloud.fill", Neon::cyan, "Libera espacio de iCloud, Google Drive y OneDrive."_key},
    {"Historial", "Historial"_key, "list.bullet.rectangle.fill", slate,
     "Cuánto espacio has recuperado y qué se borró."_key},
    {"Permisos", "Ajustes"_key, "gearshape.fill", Neon::blue, "Controla a qué puede acceder la app."_key},
};
static_assert(std::size(descriptions) == Section::Permissions + 1);

} // namespace

QList<int> Sections::allCases()
{
    QList<int> sections(std::size(descriptions));
    std::iota(sections.begin(), sections.end(), 0);
    return sections;
}

QList<int> Sections::main()
{
    return {Home, Caches, Uninstall, DiskMap, Photos, Contacts, Network, Optimize};
}

QList<int> Sections::tools()
{
    QList<int> sections = allCases();
    sections.removeIf([main = main()](int section) { return section == Permissions || main.contains(section); });
    return sections;
}

QString Sections::rawValue(Id section)
{
    return descriptions[section].rawValue;
}

QString Sections::displayName(Id section)
{
    return L10n::tr(descriptions[section].displayName);
}

QString Sections::explanation(Id section)
{
    return L10n::tr(descriptions[section].explanation);
}

QString Sections::icon(Id section)
{
    return descriptions[section].icon;
}

QColor Sections::color(Id section)
{
    return descriptions[section].color;
}
