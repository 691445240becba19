#include "Support/Photos.h"

#include "Support/Home.h"

namespace {

QByteArray word(const Path &path)
{
    return " '" + QByteArray(path.c_str()) + "' ";
}

} // namespace

Path Photos::photograph(const QByteArray &name)
{
    return ("/usr/share/backgrounds/mate/nature/" + name + ".jpg").toStdString();
}

QByteArrayList Photos::photographNames()
{
    return {"Aqua",     "Blinds",    "Dune",  "FreshFlower", "Garden", "GreenMeadow",
            "LadyBird", "RainDrops", "Storm", "TwoWings",    "Wood",   "YellowFlower"};
}

Path Photos::portrait()
{
    return "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
}

Path Photos::path(const Path &name)
{
    return Home::path("Pictures" / name);
}

Path Photos::make(const Path &name, const QByteArray &recipe)
{
    Home::folder(path(name).parent_path());
    Home::shell("convert -quiet -limit thread 1 " + recipe + word(path(name)));
    return path(name);
}

Path Photos::add(const Path &name, const QByteArray &photograph, const QByteArray &changes)
{
    return make(name,
                "-define jpeg:size=400x300" + word(Photos::photograph(photograph)) + "-strip -resize 400x " + changes);
}

Path Photos::copy(const Path &from, const Path &to)
{
    return Home::write(path(to), Home::read(path(from)));
}

void Photos::tag(const Path &name, const QByteArrayList &commands)
{
    Home::shell("exiv2 -k -M '" + commands.join("' -M '") + "'" + word(path(name)));
}
