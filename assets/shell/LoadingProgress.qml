// Start-up loading screen, portrait (1080 by 1920). States 1 to 101: the bar shows the state number as
// a percentage; played from 2 it fills and stops at 101. Texts: `loading_txt` (its caption, "Loading..."
// already) and `loadingPercent_txt` (the percentage, written from C++).
import Rummy.Look

Loading {
    wide: false
}
