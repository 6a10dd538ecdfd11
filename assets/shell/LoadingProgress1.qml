// The loading screen of a points table while its module loads, landscape (1920 by 1080).
// States 0 to 100 follow the percentage loaded; texts `loading_txt` ("Loading...") and `preload_txt`
// (the percentage).
import Rummy.Look

Loading {
    wide: true
    percentName: "preload_txt"
    variant: "Points Rummy"
}
