// What the browser tests of games 1, 2 and 3 share: a group of eight long names, and pictures
// of a screen at the narrowest and a wide phone width, checked for anything sticking out.

import { screenshot } from './harness.js';
import { assertNoSidewaysOverflow } from './games.js';

export const LONG_NAMES = [
  'Marie-Christine',
  'Jean-Baptiste',
  'Maximilienne',
  'Bartholomew',
  'Anne-Charlotte',
  'Guillaumette',
  'Christopher',
  'Évangéline',
];

/** Screenshots the screen at 320 and 412 px wide, after checking nothing sticks out sideways. */
export async function shootAtPhoneWidths(page, name) {
  const before = page.viewportSize();
  for (const size of [{ width: 320, height: 640 }, { width: 412, height: 915 }]) {
    await page.setViewportSize(size);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await assertNoSidewaysOverflow(page);
    await screenshot(page, `${name}-${size.width}`);
  }
  await page.setViewportSize(before);
}
