#!/usr/bin/env bash
# Regenerates HAVLO's pictures from the sources in this folder:
#   title.png, title@2x.png  <- ship.svg
#   map.png, map@2x.png      <- GMT coastlines (GSHHG) + the routes and labels below
#   map_da.png, map_da@2x.png, map_nb.png, map_nb@2x.png, map_is.png, map_is@2x.png,
#   map_sv.png, map_sv@2x.png
#                            <- the same map with Danish, Norwegian (Bokmål), Icelandic and Swedish words
#   icons/hicolor/<n>x<n>/... <- icons/hicolor/scalable/apps/io.github.havlo.Havlo.svg
#
# Debian packages it needs:
#   gmt gmt-gshhg-low gmt-dcw ghostscript fonts-urw-base35
#   librsvg2-bin imagemagick pngquant
#
# Usage: bash assets/pictures/make-pictures.sh   (from anywhere; writes into this folder)
# The build and the tests never run it; the pictures it makes are committed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export GMT_USERDIR="$tmp" GMT_TMPDIR="$tmp"
cd "$tmp"   # GMT leaves gmt.history and friends in the working folder

IM=/usr/bin/convert   # ImageMagick 6

# Quantise to an indexed PNG (colour type 3) with at most 256 colours.
quantise() { # in.png out.png
    pngquant 256 --speed 1 --strip --force --output "$2" -- "$1"
}

# ---------------------------------------------------------------- title
rsvg-convert --background-color=black -z 1 "$here/ship.svg" -o "$tmp/title-rgb.png"
rsvg-convert --background-color=black -z 2 "$here/ship.svg" -o "$tmp/title2-rgb.png"
quantise "$tmp/title-rgb.png"  "$here/title.png"
quantise "$tmp/title2-rgb.png" "$here/title@2x.png"

# ---------------------------------------------------------------- map
# Lambert conformal conic about 25 W, standard parallels 52 N and 68 N.  The frame
# is a rectangle in projected kilometres, 5000 km wide and shaped 464:292, that
# runs from Labrador and Newfoundland in the west to Norway in the east.
PJ="-Jl-25/60/52/68/1:1000000 -R-90/40/30/85"
LL=$(printf -- '-2850 -1090\n2150 2056.55\n' | gmt mapproject $PJ -C -Fk -I | awk '{printf "%s/%s/", $1, $2}')
R="-R${LL%/}+r"
# 1 pt on the map is 1 pixel of map.png: drawn at 288 dpi (4x), a little larger
# than 464 pt so that the edges can be trimmed away cleanly.
J="-JL-25/60/52/68/6.47i"
# The game shows the map from its top-left corner in a 457 x 289 window: the
# right 7 and the bottom 3 pixels of map.png are never seen. The banner and the
# legend stand about 5 pt inside the edges of the part that is seen.
HIDDEN_RIGHT=7
HIDDEN_BOTTOM=3

# A soft light band of shallow water along every coast: the land mask, blurred.
gmt grdlandmask -R-100/50/32/88 -I0.1 -Di -N0/1 -A100/0/1 -G"$tmp/land.nc"
gmt grdfilter "$tmp/land.nc" -Fg300 -D4 -G"$tmp/near.nc"
cat > "$tmp/sea.cpt" <<'CPT'
0     22/56/98     0.03  30/72/118
0.03  30/72/118    0.1   45/96/142
0.1   45/96/142    0.25  74/128/168
0.25  74/128/168   1     104/156/190
CPT

# Sailing routes: a cubic spline through hand-picked waypoints (lon lat).
route() { # waypoints on stdin -> finely sampled lon lat on stdout
    awk 'BEGIN{OFS="\t"} NF {print n++, $1, $2}' > "$tmp/wp.txt"
    local n; n=$(wc -l < "$tmp/wp.txt")
    gmt sample1d "$tmp/wp.txt" -Fc -T0/$((n - 1))/0.02 -o1,2
}
# Bergen - past the Faroes - south of Iceland - round Cape Farewell - Eastern Settlement
route > "$tmp/r_east.txt" <<'WP'
4.6 60.45
0.5 61.0
-6.6 61.72
-13.5 62.55
-20.0 62.85
-27.5 62.45
-36.0 60.9
-42.3 59.25
-44.6 59.75
-45.45 60.75
WP
# Eastern Settlement - up the west coast - Western Settlement
route > "$tmp/r_west.txt" <<'WP'
-45.45 60.75
-47.6 60.35
-49.6 61.2
-51.2 62.55
-52.3 63.6
-51.6 64.15
WP
# Norway to Iceland, and Iceland (Snaefellsnes) to Greenland
route > "$tmp/r_ice1.txt" <<'WP'
4.6 60.45
-1.5 62.3
-8.5 64.0
-13.4 64.9
WP
route > "$tmp/r_ice2.txt" <<'WP'
-23.8 64.85
-29.0 64.4
-35.0 63.2
-40.0 61.0
-42.3 59.25
WP
# Western Settlement - Helluland (Baffin Island) - Markland (Labrador) - Vinland
route > "$tmp/r_vin.txt" <<'WP'
-51.6 64.15
-55.5 65.0
-60.0 65.0
-63.0 63.6
-63.6 61.6
-61.2 58.6
-58.4 55.6
-55.9 53.1
-55.5 51.7
WP

RED=178/34/34
GOLD=224/150/20
PAPER=246/238/214
INK=90/60/30
HALO="35/35/35=~2p,white@40"

# The map's words, one table per language. A settlement's name may run over
# two lines, split at "|". The legend's width fits its longest line; its left
# edge stays put, clear of the Eastern Settlement's name.
declare -A words_en=(
    [ocean]="Atlantic Ocean"  [greenland]="GREENLAND"  [iceland]="Iceland"
    [faroes]="Faroes"  [norway]="Norway"
    [helluland]="Helluland"  [markland]="Markland"  [vinland]="Vinland"
    [east]="Eastern|Settlement"  [west]="Western|Settlement"
    [banner]="The North Atlantic, AD 1050"
    [to_greenland]="Sailing route to Greenland"  [by_iceland]="Routes by way of Iceland"
    [to_vinland]="Voyages to Vinland"  [settlement]="Norse settlement"
    [camp]="Norse camp in Vinland"
    [legend_width]=2.9
)
declare -A words_da=(
    [ocean]="Atlanterhavet"  [greenland]="GRØNLAND"  [iceland]="Island"
    [faroes]="Færøerne"  [norway]="Norge"
    [helluland]="Helluland"  [markland]="Markland"  [vinland]="Vinland"
    [east]="Østerbygden"  [west]="Vesterbygden"
    [banner]="Nordatlanten, år 1050"
    [to_greenland]="Sejlrute til Grønland"  [by_iceland]="Ruter via Island"
    [to_vinland]="Rejser til Vinland"  [settlement]="Nordbobygd"
    [camp]="Nordbolejr i Vinland"
    [legend_width]=2.41
)
declare -A words_nb=(
    [ocean]="Atlanterhavet"  [greenland]="GRØNLAND"  [iceland]="Island"
    [faroes]="Færøyene"  [norway]="Norge"
    [helluland]="Helluland"  [markland]="Markland"  [vinland]="Vinland"
    [east]="Østerbygden"  [west]="Vesterbygden"
    [banner]="Nord-Atlanteren, år 1050"
    [to_greenland]="Seilrute til Grønland"  [by_iceland]="Ruter via Island"
    [to_vinland]="Ferder til Vinland"  [settlement]="Norrøn bygd"
    [camp]="Norrøn leir i Vinland"
    [legend_width]=2.43
)
declare -A words_sv=(
    [ocean]="Atlanten"  [greenland]="GRÖNLAND"  [iceland]="Island"
    [faroes]="Färöarna"  [norway]="Norge"
    [helluland]="Helluland"  [markland]="Markland"  [vinland]="Vinland"
    [east]="Österbygden"  [west]="Västerbygden"
    [banner]="Nordatlanten år 1050"
    [to_greenland]="Sjövägen till Grönland"  [by_iceland]="Sjövägar via Island"
    [to_vinland]="Färder till Vinland"  [settlement]="Nordbobygd"
    [camp]="Nordboläger i Vinland"
    [legend_width]=2.5
)
# The names the sagas give: Grænland, Eystribyggð and Vestribyggð, Vínland.
declare -A words_is=(
    [ocean]="Atlantshaf"  [greenland]="GRÆNLAND"  [iceland]="Ísland"
    [faroes]="Færeyjar"  [norway]="Noregur"
    [helluland]="Helluland"  [markland]="Markland"  [vinland]="Vínland"
    [east]="Eystribyggð"  [west]="Vestribyggð"
    [banner]="Norður-Atlantshaf árið 1050"
    [to_greenland]="Siglingaleið til Grænlands"  [by_iceland]="Leiðir um Ísland"
    [to_vinland]="Ferðir til Vínlands"  [settlement]="Norræn byggð"
    [camp]="Norrænar búðir á Vínlandi"
    [legend_width]=2.92
)

# A name in one or more lines ("|" between them), centred on its anchor:
# name_lines "Eastern|Settlement" 13 -> "6.5p Eastern" and "-6.5p Settlement".
name_lines() { # name line-spacing-in-pt
    awk -v name="$1" -v gap="$2" 'BEGIN {
        n = split(name, line, "|")
        for (i = 1; i <= n; i++) printf "%gp %s\n", ((n - 1) / 2 - (i - 1)) * gap, line[i]
    }'
}

# Draws the map with one language's words into map<suffix>.png and map<suffix>@2x.png.
draw_map() { # language suffix
    local -n w="words_$1"
    local out="$here/map$2" shift
    # the legend grows or shrinks to the right of where the English one starts
    shift=$(awk -v w="${w[legend_width]}" 'BEGIN {printf "%g", 32.8 + (w - 2.9) * 72 / 2}')
    gmt begin "$tmp/map4x" png E288
      gmt set MAP_FRAME_TYPE plain MAP_GRID_PEN_PRIMARY 0.35p,white@80 PS_CHAR_ENCODING ISOLatin1+
      gmt grdimage "$tmp/near.nc" $R $J -C"$tmp/sea.cpt" -nb -B+n
      gmt coast -Di -G139/142/96 -A100/0/1
      # Greenland's ice sheet: the country outline, clipped to the land, with a
      # strip of bare coast left round its edge
      gmt coast -Di -Gc -A100/0/1
      gmt coast -EGL+g234/241/246
      gmt coast -Di -W3p,150/140/100 -A100/0/1
      gmt coast -Q
      gmt coast -Di -W0.5p,60/66/55 -A100/0/1
      gmt basemap -Bg10 --MAP_FRAME_PEN=0.1p,white@100
      # routes, each on a pale casing so that it reads on sea, land and ice alike
      gmt plot "$tmp/r_east.txt" -W3.2p,255/250/235@35
      gmt plot "$tmp/r_west.txt" -W3.2p,255/250/235@35
      gmt plot "$tmp/r_ice1.txt" -W1.6p,$RED,2_3:0
      gmt plot "$tmp/r_ice2.txt" -W1.6p,$RED,2_3:0
      gmt plot "$tmp/r_east.txt" -W2p,$RED
      gmt plot "$tmp/r_west.txt" -W2p,$RED
      gmt plot "$tmp/r_vin.txt" -W3.2p,255/250/235@35
      gmt plot "$tmp/r_vin.txt" -W2p,$GOLD,6_3:0
      # the two settlements, and the camp at L'Anse aux Meadows
      printf -- '-45.45 60.75\n-51.6 64.15\n' | gmt plot -Sc7p -G$RED -W1.2p,white
      echo "-55.5 51.6" | gmt plot -Sa11p -G240/180/40 -W0.8p,60/40/10
      # names: at least 12.5 pt, so capitals stand 9 pixels tall in map.png
      gmt text -F+f+j <<T
-26.85 59.55 13p,NewCenturySchlbk-Italic,160/195/222 CM ${w[ocean]}
-37.8 69.9 14p,NewCenturySchlbk-Italic,45/70/105 CM ${w[greenland]}
-18.6 66.75 13p,NewCenturySchlbk-Roman,$HALO CB ${w[iceland]}
-6.9 61.35 13p,NewCenturySchlbk-Roman,$HALO CT ${w[faroes]}
9.6 62.1 13p,NewCenturySchlbk-Roman,$HALO CM ${w[norway]}
-68 67.5 13p,NewCenturySchlbk-Italic,$HALO CM ${w[helluland]}
-65.0 54.2 13p,NewCenturySchlbk-Italic,$HALO CM ${w[markland]}
-56.6 48.9 13p,NewCenturySchlbk-Italic,$HALO CM ${w[vinland]}
T
      # the settlements, clear of the Vinland route and the legend. A name in
      # one line is wider than either of two: the eastern one then ends under
      # its settlement, away from the gold route on its left, and the western
      # one runs past the ice onto the sea, so it takes the halo of the names there.
      local line east_x=-4p west_pen=35/35/35
      [[ ${w[east]} == *"|"* ]] || east_x=3p
      [[ ${w[west]} == *"|"* ]] || west_pen=$HALO
      while read -r line; do
        echo "-44.72 58.15 ${line#* }" | gmt text -F+f12.5p,NewCenturySchlbk-Roman,$HALO+jRM -D$east_x/${line%% *}
      done < <(name_lines "${w[east]}" 13)
      while read -r line; do
        echo "-51.0 64.25 ${line#* }" | gmt text -F+f12.5p,NewCenturySchlbk-Roman,$west_pen+jLM -D7p/${line%% *}
      done < <(name_lines "${w[west]}" 14)
      echo "${w[banner]}" |
        gmt text -F+cTR+f17p,Palatino-BoldItalic,90/20/15 -Dj$((HIDDEN_RIGHT + 12))p/8p -G$PAPER -W1p,$INK -C6p/4p+tO
      cat > "$tmp/legend.txt" <<L
S 0.22i - 0.36i - 2p,$RED 0.5i ${w[to_greenland]}
S 0.22i - 0.36i - 1.6p,$RED,2_3:0 0.5i ${w[by_iceland]}
S 0.22i - 0.36i - 2p,$GOLD,6_3:0 0.5i ${w[to_vinland]}
S 0.22i c 7p $RED 1.2p,white 0.5i ${w[settlement]}
S 0.22i a 11p 240/180/40 0.8p,60/40/10 0.5i ${w[camp]}
L
      gmt legend "$tmp/legend.txt" -DjBC+w${w[legend_width]}i+o${shift}p/$((HIDDEN_BOTTOM + 6))p -F+p0.8p,$INK+g$PAPER@10+r4p \
        --FONT_ANNOT_PRIMARY=13p,NewCenturySchlbk-Roman
    gmt end
    # trim the few pixels of frame and edge to exactly 4 x 464:292, then shrink
    $IM "$tmp/map4x.png" -gravity center -crop 1856x1168+0+0 +repage -alpha off "$tmp/map4x-crop.png"
    $IM "$tmp/map4x-crop.png" -filter Lanczos -resize '928x584!' "$tmp/map2x.png"
    $IM "$tmp/map4x-crop.png" -filter Lanczos -resize '464x292!' "$tmp/map1x.png"
    quantise "$tmp/map1x.png" "$out.png"
    quantise "$tmp/map2x.png" "$out@2x.png"
}
draw_map en ""
draw_map da _da
draw_map nb _nb
draw_map is _is
draw_map sv _sv

# ---------------------------------------------------------------- icons
# The scalable icon is the source of every size.
icon="$here/icons/hicolor/scalable/apps/io.github.havlo.Havlo.svg"
for n in 16 22 24 32 48 64 128 256 512; do
    mkdir -p "$here/icons/hicolor/${n}x${n}/apps"
    rsvg-convert -w "$n" -h "$n" "$icon" -o "$tmp/icon.png"
    $IM "$tmp/icon.png" -strip "PNG32:$here/icons/hicolor/${n}x${n}/apps/io.github.havlo.Havlo.png"
done

echo "pictures written to $here"
