#include "Zorvik/Help/HelpTopic.h"

#include "Zorvik/Shell/Section.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Unicode.h"

namespace {

/// In the order of the sections.
constexpr L10n::Key howTo[] = {
    "Mira el medidor y pulsa Escanear sistema. Las tarjetas te llevan a cada sección."_key,
    "Revisa la salud de la batería, el procesador, la memoria y el disco. Aquí no se borra nada."_key,
    "Mira cuántos vatios usa tu Mac ahora y el historial por día."_key,
    "Pulsa Analizar con IA para saber por qué va lenta. Puedes cerrar las apps que más memoria usan."_key,
    "Elige la carpeta y cómo ordenar, revisa la vista previa y confirma. Se puede deshacer."_key,
    "Pulsa Analizar mis fotos. Compara cada grupo, deja la mejor marcada y borra las demás."_key,
    "Revisa los repetidos y combínalos. Antes se guarda una copia de seguridad."_key,
    "Activa las tareas que quieras y cada cuánto. Se hacen de noche, con la Mac encendida."_key,
    "Mira qué procesos usan más procesador y memoria en este momento."_key,
    "Mira la velocidad, cuántos datos usas y qué aparatos hay en tu red. Si algo falla, usa Diagnóstico."_key,
    "Revisa qué arranca solo y quita lo que no reconozcas o no uses."_key,
    "Cierra tus apps, revisa la lista, marca lo que quieras y muévelo a la Papelera."_key,
    "Marca los archivos temporales y muévelos a la Papelera."_key,
    "Elige una carpeta y haz clic en los bloques grandes para ver qué hay dentro."_key,
    "Filtra por tamaño, tipo o antigüedad. Usa la vista rápida antes de borrar."_key,
    "Elige carpetas y busca. De cada grupo siempre queda un archivo."_key,
    "Borra los instaladores de apps que ya instalaste."_key,
    "Solo para programadores: borra carpetas de compilación de proyectos que no uses."_key,
    "Conecta el disco, mira qué ocupa, límpialo y expúlsalo."_key,
    "Elige la app y pulsa Desinstalar. Se quitan también sus archivos escondidos."_key,
    "Elige la cuenta. Liberar espacio quita solo la copia de la Mac; Borrar de la nube lo quita de todas partes."_key,
    "Consulta cuánto espacio has recuperado y exporta un informe."_key,
    "Da o quita permisos, autoriza carpetas y cambia el idioma."_key,
};
static_assert(std::size(howTo) == Section::Permissions + 1);

HelpTopic guideTopic(const char *id, const char *icon, L10n::Key title, std::initializer_list<L10n::Key> lines)
{
    HelpTopic topic{.id = id, .icon = icon, .title = L10n::tr(title)};
    for (const L10n::Key line : lines)
        topic.lines.append(L10n::tr(line));
    return topic;
}

} // namespace

std::vector<HelpTopic> HelpTopic::guide()
{
    return {
        guideTopic("start", "flag.fill", "Primeros pasos"_key,
                   {
                       "Empieza en Resumen y pulsa Escanear sistema. Escanear solo mira: no borra nada."_key,
                       "Abre una sección en la barra lateral, marca lo que quieras quitar y confirma."_key,
                       "Lo borrado va a la Papelera. El espacio se libera cuando la vacías."_key,
                       "En Historial puedes ver todo lo que se ha borrado."_key,
                   }),
        guideTopic(
            "assistant", "sparkles", "Asistente de IA"_key,
            {
                "Pulsa el botón ✨ de arriba (o ⇧⌘A) en cualquier pantalla y haz una pregunta."_key,
                "Funciona dentro de tu Mac, sin enviar nada a internet. Necesita macOS 26 y Apple Intelligence activado."_key,
                "Puede equivocarse: tú decides qué se borra."_key,
            }),
        guideTopic("commands", "text.bubble.fill", "Órdenes a la IA"_key,
                   {
                       "«escanea mi Mac»: busca basura, sin borrar nada."_key,
                       "«limpia las cachés» o «borra los temporales»: te pregunta antes y los mueve a la Papelera."_key,
                       "«analiza mis fotos»: busca fotos repetidas."_key,
                       "«borra las fotos repetidas»: te pregunta antes; quedan 30 días en Eliminado."_key,
                       "«abre contactos», «muéstrame la red», «busca archivos grandes»: abre esa sección."_key,
                       "Una pregunta, o una frase como «no borres nada», nunca ejecuta nada."_key,
                   }),
        guideTopic(
            "safety", "lock.shield.fill", "Seguridad y recuperación"_key,
            {
                "Antes de borrar siempre se te pide confirmación."_key,
                "Archivos: abre la Papelera del Dock, haz clic derecho sobre el archivo y elige Sacar de la Papelera. Después de vaciarla no se puede recuperar."_key,
                "Fotos: en la app Fotos, abre Eliminado. Tienes 30 días."_key,
                "Contactos: antes de combinar o borrar se guarda una copia en Documentos, carpeta Zorvik Backups."_key,
                "Cuidado con Mi nube: borrar de la nube afecta a todos tus dispositivos."_key,
                "La app no deja borrar archivos del sistema. No es un antivirus."_key,
            }),
        guideTopic(
            "problems", "questionmark.circle.fill", "Si algo no funciona"_key,
            {
                "No encuentra archivos: en Ajustes, activa el acceso total al disco."_key,
                "No ve fotos o contactos: dale permiso en Ajustes del Sistema, Privacidad y seguridad."_key,
                "La IA no responde: activa Apple Intelligence en Ajustes del Sistema."_key,
                "La ventana se cerró pero sigue el icono arriba: es normal. Para salir del todo, haz clic derecho en el icono."_key,
            }),
    };
}

std::vector<HelpTopic> HelpTopic::sections()
{
    std::vector<HelpTopic> topics;
    for (const int index : Sections::allCases()) {
        const auto section = Section(index);
        topics.push_back({
            .id = Sections::rawValue(section),
            .icon = Sections::icon(section),
            .title = Sections::displayName(section),
            .lines = {Sections::explanation(section), L10n::tr(howTo[section])},
            .section = section,
        });
    }
    return topics;
}

QString HelpTopic::group() const
{
    return L10n::tr(section < 0 ? "Guía" : "Secciones");
}

bool HelpTopic::contains(const QString &search) const
{
    const auto matches = [wanted = Unicode::folded(search)](const QString &text) {
        return Unicode::folded(text).contains(wanted);
    };
    return matches(title) || std::ranges::any_of(lines, matches);
}
