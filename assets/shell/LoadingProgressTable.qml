// The same loading screen laid out for a landscape table (1920 by 1080), for a table that loads
// behind the shell's own clip. States, children and texts are those of LoadingProgress.
import Rummy.Look

Loading {
    wide: true
}
