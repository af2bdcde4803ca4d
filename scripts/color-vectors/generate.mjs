// Writes tests/data/color_vectors.json: what the Material colour utilities yield for a few seeds, used by
// color_scheme_test as the expected values. Run: npm ci && node generate.mjs
import {readFileSync, writeFileSync} from 'node:fs';
import {
  Hct,
  MaterialDynamicColors,
  SchemeTonalSpot,
  TonalPalette,
} from '@material/material-color-utilities';

const pkg = JSON.parse(readFileSync(
    new URL('node_modules/@material/material-color-utilities/package.json', import.meta.url)));

const hex = (argb) => '0x' + (argb >>> 0).toString(16).toUpperCase().padStart(8, '0');

// The project's seed first, then hues all round the wheel, the extremes of the gamut and greys.
const seeds = [
  0xFF3D5AFE, 0xFF6750A4, 0xFFB3261E, 0xFF00FF00, 0xFF000000, 0xFFFFFFFF, 0xFF0000FF,
  0xFF607D8B, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF, 0xFF808080, 0xFF4285F4, 0xFFE8A33D,
];

const roles = [
  'primary', 'onPrimary', 'primaryContainer', 'onPrimaryContainer',
  'secondary', 'onSecondary', 'secondaryContainer', 'onSecondaryContainer',
  'tertiary', 'onTertiary', 'tertiaryContainer', 'onTertiaryContainer',
  'error', 'onError', 'errorContainer', 'onErrorContainer',
  'surface', 'surfaceDim', 'surfaceBright',
  'surfaceContainerLowest', 'surfaceContainerLow', 'surfaceContainer', 'surfaceContainerHigh',
  'surfaceContainerHighest',
  'onSurface', 'surfaceVariant', 'onSurfaceVariant', 'outline', 'outlineVariant',
  'inverseSurface', 'inverseOnSurface', 'inversePrimary', 'surfaceTint', 'shadow', 'scrim',
];

const schemes = [];
for (const seed of seeds) {
  for (const dark of [false, true]) {
    const scheme = new SchemeTonalSpot(Hct.fromInt(seed), dark, 0.0);
    const colors = {};
    for (const role of roles) colors[role] = hex(MaterialDynamicColors[role].getArgb(scheme));
    schemes.push({seed: hex(seed), dark, colors});
  }
}

// argb -> hue/chroma/tone: the seeds plus colours near the gamut's corners and the hue wrap.
const hctArgbs = [
  ...seeds, 0xFFFF0000, 0xFF010101, 0xFFFEFEFE, 0xFF123456, 0xFFFF0001, 0xFFFF0A00, 0xFF7F0000,
  0xFF00007F, 0xFFC0FFEE,
];
const hct = hctArgbs.map((argb) => {
  const h = Hct.fromInt(argb);
  return {argb: hex(argb), hue: h.hue, chroma: h.chroma, tone: h.tone};
});

// hue/chroma/tone -> argb over the whole wheel: chroma from grey to beyond any gamut, tones 0..100.
const palettes = [];
for (let hue = 0; hue < 360; hue += 15) {
  for (const chroma of [0, 6, 16, 36, 84, 200]) {
    const palette = TonalPalette.fromHueAndChroma(hue + 7.5 * (chroma % 2), chroma);
    const tones = {};
    for (const tone of [0, 4, 10, 17, 22, 30, 40, 50, 60, 70, 80, 87, 90, 95, 98, 100]) {
      tones[tone] = hex(palette.tone(tone));
    }
    palettes.push({hue: palette.hue, chroma: palette.chroma, tones});
  }
}

const out = {
  generator: `${pkg.name}@${pkg.version} SchemeTonalSpot contrast 0`,
  schemes,
  hct,
  palettes,
};
writeFileSync(new URL('../../tests/data/color_vectors.json', import.meta.url),
    JSON.stringify(out, null, 1) + '\n');
